// The program killed while it saves: set.ini and data.bak are each either a
// version it wrote before or the one it was writing, never a mix, a
// truncated or an empty file.
#include "core/atomic_write.h"
#include "core/profile_text.h"
#include "core/settings_file.h"
#include "rollcall/name_list.h"
#include "support/temp_dir.h"

#include <QCoreApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>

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

} // namespace
