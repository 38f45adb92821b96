// The program with its real services (display, hotkeys, speech, sound) opens
// no network socket, only local ones, and writes nothing but its two files.
#include "desktop/sink_recorder.h"
#include "support/main_window_fixture.h"

#include "app/name_label.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

namespace {

constexpr int kServiceMs = 180000; // a bound for the speech service's listing
constexpr double kQuietS = 1.0; // a pause this long ends the name and the end sound

QSet<QByteArray> socketInodes()
{
    QSet<QByteArray> inodes;
    for (const QFileInfo &fd : QDir(QStringLiteral("/proc/self/fd")).entryInfoList(QDir::System)) {
        const QString target = fd.symLinkTarget().isEmpty() ? QFile::symLinkTarget(fd.filePath()) : fd.symLinkTarget();
        const QString name = QFileInfo(target).fileName();
        if (name.startsWith(QLatin1String("socket:[")))
            inodes.insert(name.mid(8).chopped(1).toLatin1());
    }
    return inodes;
}

// The inodes of the IPv4 and IPv6 sockets on this machine.
QSet<QByteArray> networkSocketInodes()
{
    QSet<QByteArray> inodes;
    for (const char *table : {"tcp", "tcp6", "udp", "udp6", "raw", "raw6"}) {
        QFile file(QStringLiteral("/proc/self/net/") + QLatin1String(table));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine(); // the heading
        while (!file.atEnd()) {
            const QList<QByteArray> fields = file.readLine().simplified().split(' ');
            if (fields.size() > 9)
                inodes.insert(fields[9]);
        }
    }
    return inodes;
}

class NoNetworkDesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session of scripts/with-desktop.sh (DISPLAY is unset)";
        ASSERT_TRUE(sink.start()) << sink.error().toStdString();
        recorded.services.speech = platform::createSpeech;
        recorded.services.sound = platform::createSound();
        recorded.services.hotkeys = platform::createHotKeys();
    }

    SinkRecorder sink;
};

TEST_F(NoNetworkDesktopTest, OnlyLocalSocketsAndItsOwnFiles)
{
    MainWindow &w =
        start("[set]\ncantts=1\nshunxu=1\ncanplaywav=1\nttsname=Chinese (Mandarin, latin as Pinyin)\n", "张三\n李四\n");
    w.show();
    w.callName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return w.speaker().voices().latest() && !w.speaker().speaking(); }, kServiceMs));
    w.startOrExtendCountdown();
    clock.advance(countdown::Countdown::kMinute * countdown::Countdown::kTickMs); // the end, with its sound
    // Both were heard and have ended, so the services were really used (and
    // nothing is left playing into the next test).
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.sounds().empty() && sink.silentFor(kQuietS); }, kServiceMs));

    const QSet<QByteArray> own = socketInodes();
    EXPECT_FALSE(own.isEmpty()) << "the display and the services are reached through sockets";
    const QSet<QByteArray> network = networkSocketInodes();
    for (const QByteArray &inode : own)
        EXPECT_FALSE(network.contains(inode)) << "socket " << inode.toStdString() << " is a network socket";

    w.close();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{"data.bak", "set.ini"}));
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << recorded.messages->boxes.join(u'\n').toStdString();
}

} // namespace
