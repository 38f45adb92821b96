// The program killed while it saves: set.ini and data.bak are each either a
// version it wrote before or the one it was writing, never a mix, a
// truncated or an empty file; and with the round kept, a name never comes
// twice in a round however often the program is killed between calls and
// undos.
#include "core/atomic_write.h"
#include "core/options.h"
#include "core/profile_text.h"
#include "core/settings_file.h"
#include "rollcall/name_list.h"
#include "rollcall/roll_call.h"
#include "rollcall/round_keeper.h"
#include "support/manual_clock.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace {

constexpr int kNamesPerVersion = 2000; // about 30 KB, many write calls
constexpr int kKills = 40;

QString voiceOfVersion(int version)
{
    return QStringLiteral("v%1;").arg(version).repeated(100);
}

QString listOfVersion(int version)
{
    QStringList names;
    for (int i = 0; i < kNamesPerVersion; ++i)
        names.append(QStringLiteral("名字 %1 %2").arg(version).arg(i));
    return names.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

const char kKept[] = "; kept\r\n";

// The settings file holds whole values: the comment, a window width and a
// whole voice of a version not after the width's (the two are separate
// writes, and a kill may fall between them).
void expectWholeSettings(const QByteArray &bytes)
{
    ASSERT_TRUE(bytes.startsWith(kKept)) << bytes.left(200).toStdString();
    const ProfileText text(bytes);
    const std::optional<QString> width = text.read("set", "formwidth");
    const std::optional<QString> voice = text.read("set", "ttsname");
    ASSERT_TRUE(width && voice) << bytes.toStdString();
    const int voiceVersion = voice->section(u';', 0, 0).mid(1).toInt();
    EXPECT_EQ(*voice, voiceOfVersion(voiceVersion));
    EXPECT_LE(voiceVersion, width->toInt());
}

void expectWholeList(const QByteArray &bytes)
{
    const QStringList names = rollcall::NameList::fromBytes(bytes).toStringList();
    ASSERT_EQ(names.size(), kNamesPerVersion) << "a truncated or empty list";
    const int version = names[0].section(u' ', 1, 1).toInt();
    EXPECT_EQ(rollcall::decodeNameList(bytes), listOfVersion(version));
}

// Runs in a child process that the test below kills: saves both files in
// turn, each time a new version, until it is killed.
TEST(CrashSafetyChild, SavesUntilKilled)
{
    const QString directory = qEnvironmentVariable("ROLVEX_CRASH_DIR");
    if (directory.isEmpty())
        GTEST_SKIP() << "runs in a child process started by CrashSafety tests";
    const int first = qEnvironmentVariableIntValue("ROLVEX_CRASH_VERSION");
    std::fputs("saving\n", stdout);
    std::fflush(stdout);
    for (int version = first;; ++version) {
        SettingsFile settings = openSettings(directory);
        settings.writeInt("formwidth", version);
        settings.writeText("ttsname", voiceOfVersion(version));
        writeFileAtomically(QDir(directory).filePath(QStringLiteral("data.bak")),
                            rollcall::encodeNameList(listOfVersion(version)));
    }
}

TEST(CrashSafety, KilledWhileSavingLeavesOldOrNewFiles)
{
    TempDir dir;
    dir.write("set.ini", QByteArray(kKept) + "[set]\r\nformwidth=0\r\nttsname=" + voiceOfVersion(0).toUtf8() + "\r\n");
    dir.write("data.bak", rollcall::encodeNameList(listOfVersion(0)));
    QRandomGenerator random(20261215); // the same moments on every run

    int version = 1;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ROLVEX_CRASH_DIR"), dir.path());
        env.insert(QStringLiteral("ROLVEX_CRASH_VERSION"), QString::number(version));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=CrashSafetyChild.SavesUntilKilled"});
        ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child did not start saving";
        QThread::usleep(random.bounded(1, 40000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit) << "killed while it was saving";

        SCOPED_TRACE("kill " + std::to_string(kill));
        expectWholeSettings(dir.read("set.ini"));
        expectWholeList(dir.read("data.bak"));
        version = ProfileText(dir.read("set.ini")).read("set", "formwidth")->toInt() + 1;
    }
    EXPECT_GT(version, 1) << "no kill fell after a save";
}

constexpr int kRoundNames = 12;

// Runs in a child process that the test below kills: goes on with the saved
// round, as the program does at start-up, and calls until it is killed,
// printing where it goes on (0: a new round) and each name with the position
// after the call (0: the round ended with it). Asked to, it also takes calls
// back in a fixed pattern, printing "u" just before each undo.
TEST(RoundCrashChild, CallsUntilKilled)
{
    const QString directory = qEnvironmentVariable("ROLVEX_ROUND_CRASH_DIR");
    if (directory.isEmpty())
        GTEST_SKIP() << "runs in a child process started by CrashSafety tests";
    const QByteArray commands = qgetenv("ROLVEX_ROUND_CRASH_COMMANDS");
    Options options;
    options.keepRound = true;
    ManualClock clock;
    rollcall::RoundKeeper keeper(directory + QStringLiteral("/round.txt"),
                                 directory + QStringLiteral("/round-position.txt"));
    rollcall::RollCall roll({
        .options = options,
        .clock = clock,
        .callStarting = [] {},
        .flashShown = [](const QString &) {},
        .nameShown =
            [&](const QString &name) {
                std::printf("%d %s\n", roll.position(), name.toUtf8().constData());
                std::fflush(stdout);
            },
        .reportEmptyList = [] {},
        .reportAllAbsent = [] {},
        .roundChanged = [&] { keeper.save(roll); },
        .callTakenBack = nullptr,
        .flashCancelled = nullptr,
    });
    roll.load(QDir(directory).filePath(QStringLiteral("data.bak")));
    keeper.resume(roll);
    std::printf("calling from %d\n", roll.position());
    std::fflush(stdout);
    for (qsizetype next = 0;; next = (next + 1) % commands.size()) {
        // Told before the undo is saved: a kill between the two leaves the
        // name called on disk, missed in the round but never called twice.
        if (commands[next] == 'u' && roll.callsToTakeBack() > 0) {
            std::puts("u");
            std::fflush(stdout);
            roll.undo();
        } else if (commands[next] == 'c') {
            roll.call();
        }
    }
}

class RoundCrash : public ::testing::TestWithParam<const char *>
{
};

TEST_P(RoundCrash, KilledBetweenCommandsNeverCallsANameTwiceInARound)
{
    TempDir dir;
    QStringList names;
    for (int i = 0; i < kRoundNames; ++i)
        names.append(QStringLiteral("学生%1").arg(i));
    dir.write("data.bak", names.join('\n').toUtf8() + '\n');
    QRandomGenerator random(20261216);

    struct Run
    {
        int from; // the position the run went on at
        QList<QByteArray> shown; // position and name of each call, "u" for each undo
    };
    QList<Run> runs;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ROLVEX_ROUND_CRASH_DIR"), dir.path());
        env.insert(QStringLiteral("ROLVEX_ROUND_CRASH_COMMANDS"), QString::fromLatin1(GetParam()));
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=RoundCrashChild.CallsUntilKilled"});
        QByteArray output;
        while (!output.contains("calling from ")) {
            ASSERT_TRUE(child.waitForReadyRead(60000)) << "the child did not start calling";
            output += child.readAllStandardOutput();
        }
        QThread::usleep(random.bounded(1, 50000));
        child.kill();
        ASSERT_TRUE(child.waitForFinished(60000));
        output += child.readAllStandardOutput();
        const qsizetype at = output.indexOf("calling from ");
        ASSERT_GE(at, 0);
        QList<QByteArray> lines = output.mid(at).split('\n');
        lines.removeLast(); // cut by the kill, or empty
        ASSERT_FALSE(lines.isEmpty());
        runs.append({lines.takeFirst().mid(13).toInt(), lines});
    }

    // No name twice in a round. A round may miss a name only where a kill
    // fell between saving a call and showing its name, or between telling
    // an undo and saving it, so at most one for each run it spans.
    std::set<QByteArray> round;
    int runsInRound = 0;
    int rounds = 0;
    int undos = 0;
    const auto endRound = [&] {
        EXPECT_GE(int(round.size()), kRoundNames - runsInRound) << "round " << rounds;
        round.clear();
        runsInRound = 0;
        ++rounds;
    };
    // The calls of the run that an undo can take back, the last at the back;
    // for one that ended its round, the round as it ended.
    struct Call
    {
        QByteArray name;
        std::optional<std::pair<std::set<QByteArray>, int>> ended;
    };
    for (const Run &run : runs) {
        ++runsInRound;
        if (run.from == 0 && !round.empty())
            endRound(); // its last call was saved, then the kill came
        std::vector<Call> calls;
        for (const QByteArray &line : run.shown) {
            if (line == "u") {
                ASSERT_FALSE(calls.empty()) << "an undo with no call before it in the run";
                const Call undone = calls.back();
                calls.pop_back();
                if (undone.ended) {
                    // Back into the round it ended.
                    std::tie(round, runsInRound) = *undone.ended;
                    --rounds;
                }
                round.erase(undone.name);
                ++undos;
                continue;
            }
            const QByteArray name = line.mid(line.indexOf(' ') + 1);
            ASSERT_TRUE(names.contains(QString::fromUtf8(name))) << line.toStdString();
            EXPECT_TRUE(round.insert(name).second) << "twice in round " << rounds << ": " << name.toStdString();
            calls.push_back({name, std::nullopt});
            if (line.startsWith("0 ")) {
                calls.back().ended = std::pair{round, runsInRound};
                endRound();
            }
        }
    }
    EXPECT_GT(rounds, 2) << "the kills fell in too few rounds to tell";
    EXPECT_EQ(undos > 0, QByteArray(GetParam()).contains('u'));
}

// Calls only; and calls with undos of one and of two calls, some of them
// of the call that ended a round.
INSTANTIATE_TEST_SUITE_P(Commands, RoundCrash, ::testing::Values("c", "ccucuuccc"),
                         [](const auto &info) { return info.index == 0 ? "Calls" : "CallsAndUndos"; });

} // namespace
