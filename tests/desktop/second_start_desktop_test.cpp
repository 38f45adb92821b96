/*
 * Starts two copies of the real program and checks that the second ends by itself while the first
 * one's minimised window returns with the keyboard focus. SetUp() puts the binary, its settings
 * and a runtime folder into one temporary folder, and start() gives both copies the same private
 * bus and runtime folder. Window state is read from outside the program, through xprop, xdotool
 * and the X connection. The first copy's window must be found and hidden before the second starts,
 * or its return would prove nothing.
 */
#include "desktop/x_client.h"
#include "support/private_bus.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/prctl.h>

#include <csignal>
#include <optional>

namespace {

// What a tool of the desktop says; nothing when it fails.
std::optional<QByteArray> ask(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // waitForFinished() is also false when the tool could not be started or takes longer than five
    // seconds.
    if (!process.waitForFinished(5000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput().trimmed();
}

bool hidden(xcb_window_t window)
{
    // A failed xprop reads as an empty answer, thus as not hidden.
    return ask(QStringLiteral("xprop"),
               {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")})
        .value_or(QByteArray())
        .contains("_NET_WM_STATE_HIDDEN");
}

// The program started twice, as a teacher starts it from the menu again
// while it runs (minimised, forgotten on the task bar): copies of the real
// program, each keeping its files in the test's folder, on a session bus
// and a runtime folder of the test's own.
class SecondStartDesktopTest : public ::testing::Test
{
protected:
    TempDir dir;
    PrivateBus bus;
    XClient x;
    QProcess first;

    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display: run under scripts/with-desktop.sh";
        ASSERT_TRUE(x.connected());
        ASSERT_TRUE(bus.running()) << "dbus-daemon (package dbus) did not start";
        ASSERT_TRUE(QFile::copy(QStringLiteral(ROLVEX_BINARY), dir.file(QStringLiteral("rolvex"))));
        ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("runtime")));
        // XDG_RUNTIME_DIR has to be accessible to its owner alone.
        QFile::setPermissions(dir.file(QStringLiteral("runtime")),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        dir.write("set.ini", "[set]\nformleft=300\nformtop=250\n");
        dir.write("data.bak", "王伟\n李娜\n");
    }

    void TearDown() override
    {
        // GoogleTest runs this after a skipped or failed SetUp() too; on a process that never
        // started these calls do nothing. Otherwise the program gets five seconds to end on its
        // own before it is killed, and the last wait collects it.
        first.terminate();
        if (!first.waitForFinished(5000))
            first.kill();
        first.waitForFinished();
    }

    void start(QProcess &program)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), bus.address());
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.file(QStringLiteral("runtime")));
        // An inherited value would choose the Qt platform for the copies, which need windows on
        // the X display.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        // A copy is told to end if the test process dies before TearDown().
        program.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
        program.start(dir.file(QStringLiteral("rolvex")));
        ASSERT_TRUE(program.waitForStarted());
    }

    // The program's window once it shows.
    xcb_window_t windowOf(const QProcess &program)
    {
        xcb_window_t window = 0;
        (void)QTest::qWaitFor(
            [&] {
                const std::optional<QByteArray> found =
                    ask(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                    QStringLiteral("--pid"), QString::number(program.processId())});
                // xdotool prints one id a line and the first is taken: "4194311\n4194320" gives
                // 4194311. A failed search or empty output converts to 0, which keeps the wait
                // going and is also what the caller gets after 30 seconds without a window.
                window = static_cast<xcb_window_t>(found.value_or(QByteArray()).split('\n').value(0).toULong());
                return window != 0;
            },
            30000);
        return window;
    }
};

TEST_F(SecondStartDesktopTest, BringsTheRunningWindowForwardAndEndsWithoutABox)
{
    start(first);
    const xcb_window_t window = windowOf(first);
    ASSERT_NE(window, 0u) << "the first copy shows no window";
    // Success is an answer at all, even an empty one: the optional converts to false just when the
    // tool failed.
    ASSERT_TRUE(ask(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QString::number(window)}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return hidden(window); }, 5000));

    QProcess second;
    start(second);
    // A box (a hotkey taken, "already running") would keep it open.
    ASSERT_TRUE(second.waitForFinished(20000)) << "the second copy did not end by itself";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    // As hidden() is also false when xprop fails, the window must be viewable over the X
    // connection as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !hidden(window) && x.viewable(window); }, 5000)) << "restored";
    EXPECT_TRUE(QTest::qWaitFor([&] { return x.activeWindow() == window; }, 5000)) << "with the keyboard";
    // The second copy's exit must not have ended or replaced the first.
    EXPECT_EQ(first.state(), QProcess::Running);
}

} // namespace
