#include "app/command_line.h"
#include "support/remote_window_fixture.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = CommandLine::Kind;
using platform::RemoteAction;

class CommandLineTest : public RemoteWindowTest
{
};

} // namespace

TEST(CommandLine, OptionsOfItsOwnDecideAndQtsOwnAreLeftToQt)
{
    const struct
    {
        QStringList arguments;
        Kind kind;
        RemoteAction action;
    } cases[] = {
        {{"rolvex"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-platform", "xcb"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-display", ":0", "names"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "--call"}, Kind::Request, RemoteAction::Call},
        {{"rolvex", "--toggle"}, Kind::Request, RemoteAction::ToggleWindow},
        {{"rolvex", "--countdown"}, Kind::Request, RemoteAction::Countdown},
        {{"rolvex", "--help"}, Kind::Help, RemoteAction::Call},
        {{"rolvex", "-h"}, Kind::Help, RemoteAction::Call},
        {{"rolvex", "--call", "--toggle"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--call", "now"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--call", "--bogus"}, Kind::Error, RemoteAction::Call},
    };
    for (const auto &c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.kind, c.kind) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.error.isEmpty(), c.kind != Kind::Error) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CommandLineTest, EachOptionReachesTheRunningProgramAndExitsAtOnce)
{
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    const struct
    {
        const char *option;
        std::function<bool()> done;
    } cases[] = {
        {"--call", [&] { return Drive::nameText(w) == "first"; }},
        {"--toggle", [&] { return recorded.services.application->isMinimized(); }},
        {"--toggle", [&] { return !recorded.services.application->isMinimized(); }},
        {"--countdown", [&] { return Drive::countdown(w).secondsLeft() == 60; }},
    };
    for (const auto &c : cases) {
        const RolvexRun run = rolvex({c.option});
        EXPECT_EQ(run.status, 0) << c.option << run.err.toStdString();
        EXPECT_EQ(run.out + run.err, "") << c.option;
        EXPECT_TRUE(QTest::qWaitFor(c.done)) << c.option;
    }
}

TEST_F(CommandLineTest, WithNoProgramRunningSaysSoInOneLine)
{
    const RolvexRun run = rolvex({"--call"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, remoteReplyText(platform::RemoteReply::NotRunning));
    EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
}

TEST_F(CommandLineTest, HelpListsTheOptions)
{
    const RolvexRun run = rolvex({"--help"});
    EXPECT_EQ(run.status, 0);
    for (const char *option : {"--call", "--toggle", "--countdown", "--help"})
        EXPECT_TRUE(run.out.contains(option)) << option;
}

TEST_F(CommandLineTest, MisuseIsToldInOneLineWithAStatusOfItsOwn)
{
    for (const QStringList &arguments : {QStringList{"--call", "--countdown"}, QStringList{"--toggle", "now"}}) {
        const RolvexRun run = rolvex(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("rolvex --help"));
    }
}
