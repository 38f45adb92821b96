// The round against a plain model of its rule over long random sequences of
// steps (support/round_scenario.h), from a fixed seed; the fuzz target
// fuzz/round_fuzz.cpp plays the same scenario from libFuzzer's inputs.
#include "support/round_scenario.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each step writes files and syncs them: in memory, where the system has a
// folder for that, the steps take no disk time.
std::unique_ptr<QTemporaryDir> directoryInMemory()
{
    if (QDir(QStringLiteral("/dev/shm")).exists())
        return std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/rolvex-XXXXXX"));
    return std::make_unique<QTemporaryDir>();
}

} // namespace

TEST(RoundScenario, LongRandomSequencesKeepTheRule)
{
    constexpr int kSequences = 4;
    constexpr qsizetype kChoices = 3000; // about a thousand steps each
    QRandomGenerator random(20261216);
    for (int sequence = 0; sequence < kSequences; ++sequence) {
        QByteArray choices(kChoices, Qt::Uninitialized);
        for (char &choice : choices)
            choice = static_cast<char>(random.bounded(256));
        const std::unique_ptr<QTemporaryDir> dir = directoryInMemory();
        const QString failure = playRoundScenario(choices, dir->path());
        ASSERT_TRUE(failure.isEmpty()) << "sequence " << sequence << ", " << failure.toStdString();
    }
}
