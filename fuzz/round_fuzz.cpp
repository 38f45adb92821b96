// The round against a plain model of its rule: any input is a sequence of
// calls, picks, list edits, unreadable lists, option switches, class
// switches, restarts and kills (tests/support/round_scenario.h), played on
// the program's own parts over real files; a step that breaks the rule
// aborts with the steps that led to it.
#include "support/round_scenario.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // The roll call shows its names on a label.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_round";
    static char *argv[] = {name, nullptr};
    static QApplication application(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QTemporaryDir directory;
    const QString failure = playRoundScenario(
        QByteArrayView(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size)), directory.path());
    if (!failure.isEmpty()) {
        std::fprintf(stderr, "%s\n", failure.toUtf8().constData());
        std::abort();
    }
    return 0;
}
