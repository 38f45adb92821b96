/*
 * Checks the command line at two levels. parseCommandLine is called directly with argument lists
 * to see how they are sorted into start, request, help and error. The fixture's rolvex() then runs
 * the program with options, and the tests compare its exit status and its two output streams.
 * Where a request has to reach a running program, start() must come first, and the effect is then
 * looked for in that program's window. The exit statuses seen are 0 for success, 1 for no program
 * to reach and 2 for misuse.
 */
#include "app/command_line.h"
#include "support/remote_window_fixture.h"

#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Kind = CommandLine::Kind;
using platform::RemoteAction;

// Adds nothing to its base, but gives the TEST_F cases a suite name of their own. GoogleTest does
// not let TEST and TEST_F share a suite, so this name has to differ from the plain CommandLine
// suite.
class CommandLineTest : public RemoteWindowTest
{
};

} // namespace

TEST(CommandLine, OptionsOfItsOwnDecideQtsOwnAreLeftToQtAndOthersAreRefused)
{
    // The action counts only for Kind::Request; the other rows expect Call, the value it holds
    // when nothing was requested. Qt's options pass with one dash or two and with their value
    // after a space or an equals sign. In "-display :0 names" the :0 is taken as the value, so
    // names is left over and makes the line an error. Abbreviations such as --cal are refused, not
    // completed.
    const struct
    {
        QStringList arguments;
        Kind kind;
        RemoteAction action;
    } cases[] = {
        {{"rolvex"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-platform", "xcb"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "--platform", "xcb", "-display", ":0"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-session", "10a1b2_42", "-name", "rolvex"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-style=Fusion", "-reverse"}, Kind::Start, RemoteAction::Call},
        {{"rolvex", "-display", ":0", "names"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--cal"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--countdwon"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "-x"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "-platform"}, Kind::Error, RemoteAction::Call}, // without its value
        {{"rolvex", "-call"}, Kind::Request, RemoteAction::Call},
        {{"rolvex", "--call"}, Kind::Request, RemoteAction::Call},
        {{"rolvex", "--toggle"}, Kind::Request, RemoteAction::ToggleWindow},
        {{"rolvex", "--countdown"}, Kind::Request, RemoteAction::Countdown},
        {{"rolvex", "--help"}, Kind::Help, RemoteAction::Call},
        {{"rolvex", "-h"}, Kind::Help, RemoteAction::Call},
        {{"rolvex", "--help-all"}, Kind::HelpAll, RemoteAction::Call},
        {{"rolvex", "--call", "--toggle"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--call", "now"}, Kind::Error, RemoteAction::Call},
        {{"rolvex", "--call", "--bogus"}, Kind::Error, RemoteAction::Call},
    };
    for (const auto &c : cases) {
        const CommandLine parsed = parseCommandLine(c.arguments);
        EXPECT_EQ(parsed.kind, c.kind) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(parsed.action, c.action) << c.arguments.join(' ').toStdString();
        // Ties the message to the kind in both directions: an error must bring a text, and the
        // other kinds must leave it empty.
        EXPECT_EQ(parsed.error.isEmpty(), c.kind != Kind::Error) << c.arguments.join(' ').toStdString();
    }
}

TEST_F(CommandLineTest, EachOptionReachesTheRunningProgramAndExitsAtOnce)
{
    // With shunxu=1 names are called in list order, so the call below must show "first"; otherwise
    // the expected name could not be fixed in advance.
    MainWindow &w = start("[set]\nshunxu=1\n", "first\nsecond\n");
    // The rows share one window and depend on their order: the first --toggle minimises it, and
    // the second finds it minimised and brings it back.
    const struct
    {
        const char *option;
        std::function<bool()> done;
    } cases[] = {
        {"--call", [&] { return Drive::nameText(w) == "first"; }},
        {"--toggle", [&] { return recorded.services.application->isMinimized(); }},
        {"--toggle", [&] { return !recorded.services.application->isMinimized(); }},
        {"--countdown", [&] { return w.countdown().secondsLeft() == 60; }},
    };
    for (const auto &c : cases) {
        const RolvexRun run = rolvex({c.option});
        EXPECT_EQ(run.status, 0) << c.option << run.err.toStdString();
        EXPECT_EQ(run.out + run.err, "") << c.option;
        // The command may exit before the window has acted on the request, so the effect is waited
        // for with the event loop running. A plain check here could come too early.
        EXPECT_TRUE(QTest::qWaitFor(c.done)) << c.option;
    }
}

TEST_F(CommandLineTest, WithNoProgramRunningSaysSoInOneLine)
{
    // start() is not called in this test, so there is no program for the request to reach. The
    // failure has status 1, which a script can tell from the 2 given for misuse.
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
    for (const char *option : {"--call", "--toggle", "--countdown", "--help", "--help-all"})
        EXPECT_TRUE(run.out.contains(option)) << option;
    // The short help keeps to the program's options, so a Qt option in it means the two help texts
    // have been mixed up.
    EXPECT_FALSE(run.out.contains("--platform")) << "Qt's options only with --help-all";
}

// The terminal's language: the system's, Qt's own words of the help too.
TEST_F(CommandLineTest, SpeaksTheSystemsLanguage)
{
    // The C locale names no language and gets the Chinese texts, so Chinese is what the program
    // falls back to. The usage column is checked separately because that word comes from Qt's
    // translation, which can be missing while the program's own is loaded.
    const struct
    {
        const char *lang;
        const char *help; // the program's words
        const char *usage; // Qt's
        const char *error;
    } cases[] = {
        {"zh_CN.UTF-8", "课堂点名。不带选项时启动 Rolvex。", "用法：", "只能给出一个"},
        {"C", "课堂点名。不带选项时启动 Rolvex。", "用法：", "只能给出一个"},
        {"en_US.UTF-8", "Classroom roll call. Without options, Rolvex starts.",
         "Usage:", "Give only one of --call, --toggle and --countdown."},
    };
    // Two runs per language, since help goes to standard output and the error to standard error.
    // The expected texts are searched for inside the output, so a row may give just a part of the
    // message.
    for (const auto &c : cases) {
        const QString help = QString::fromLocal8Bit(rolvex({"--help"}, QString::fromLatin1(c.lang)).out);
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.help))) << c.lang << help.toStdString();
        EXPECT_TRUE(help.contains(QString::fromUtf8(c.usage))) << c.lang << help.toStdString();
        const QString error = QString::fromLocal8Bit(rolvex({"--call", "--toggle"}, QString::fromLatin1(c.lang)).err);
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.error))) << c.lang << error.toStdString();
    }
}

// Every option the help lists is taken: --help-all adds Qt's options for a
// GUI program, and each of them is taken too (a start, which needs a
// display here).
TEST_F(CommandLineTest, EveryListedOptionIsTaken)
{
    const RolvexRun all = rolvex({"--help-all"});
    EXPECT_EQ(all.status, 0) << all.err.toStdString();
    for (const char *option : {"--call", "--help-all", "--platform", "--display", "--session", "--style"})
        EXPECT_TRUE(all.out.contains(option)) << option;
    // Matches a help line that starts with two spaces, then perhaps a short form, the long name,
    // and perhaps a value in angle brackets. For "  -h, --help" group 1 is --help. MultilineOption
    // makes ^ match at each line start; without it only the first line of the output could match.
    static const QRegularExpression listed(QStringLiteral("^  (?:-\\S, )?(--\\S+)(?: <[^>]*>)?"),
                                           QRegularExpression::MultilineOption);
    int count = 0;
    for (const QRegularExpressionMatch &match : listed.globalMatch(QString::fromLocal8Bit(all.out))) {
        QStringList arguments{"rolvex", match.captured(1)};
        // An angle bracket in the whole match means the option needs a value. Left out, the parser
        // would report an error, as it does for a bare -platform.
        if (match.captured(0).contains('<'))
            arguments.append("value");
        ++count;
        const CommandLine parsed = parseCommandLine(arguments);
        EXPECT_NE(parsed.kind, Kind::Error) << arguments.join(' ').toStdString() << ": " << parsed.error.toStdString();
    }
    // Guards the loop above: if the help layout changed and the pattern matched nothing, no option
    // would be checked and the test would pass without this.
    EXPECT_GT(count, 15);
}

TEST_F(CommandLineTest, MisuseIsToldInOneLineWithAStatusOfItsOwn)
{
    // These lists hold only what follows the program name, unlike those given to parseCommandLine.
    // They cover two requests at once, a stray word after an option, two misspelt options and a
    // stray word alone.
    for (const QStringList &arguments : {QStringList{"--call", "--countdown"}, QStringList{"--toggle", "now"},
                                         QStringList{"--cal"}, QStringList{"--countdwon"}, QStringList{"names.txt"}}) {
        const RolvexRun run = rolvex(arguments);
        EXPECT_EQ(run.status, 2) << arguments.join(' ').toStdString();
        // One line break means the message stays a single line, so it also has to hold the pointer
        // to rolvex --help checked next.
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains("rolvex --help"));
    }
}
