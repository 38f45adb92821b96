#include "app/command_line.h"

#include "app/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

constexpr struct
{
    platform::RemoteAction action;
    const char *name;
    const char *description;
} kRequests[] = {
    {platform::RemoteAction::Call, "call",
     QT_TRANSLATE_NOOP("CommandLine", "让正在运行的 Rolvex 点名（同随机点名热键）。")},
    {platform::RemoteAction::ToggleWindow, "toggle",
     QT_TRANSLATE_NOOP("CommandLine", "显示或隐藏正在运行的 Rolvex（同显示或隐藏窗体热键）。")},
    {platform::RemoteAction::Countdown, "countdown",
     QT_TRANSLATE_NOOP("CommandLine", "让正在运行的 Rolvex 开始倒计时或加一分钟（同倒计时热键）。")},
};

// The options Qt's application object takes from a GUI program's command
// line, which --help-all lists as Qt's own --help-all does (with -style and
// -stylesheet, which the widgets take too): -platform and -display choose
// the display, -session and -name come back from a session manager's
// restart command. Written with one dash, as Qt's documentation writes
// them, or two. Qt offers their list only from an application object on a
// display, so it is written out here.
constexpr struct
{
    const char *name;
    const char *valueName; // nullptr: takes no value
    const char *description;
} kQtOptions[] = {
    {"platform", "platformName[:options]", "QPA plugin."},
    {"platformpluginpath", "path", "Path to the platform plugins."},
    {"platformtheme", "theme", "Platform theme."},
    {"plugin", "plugin", "Additional plugins to load, can be specified multiple times."},
    {"qwindowgeometry", "geometry", "Window geometry for the main window, using the X11-syntax, like 100x100+50+50."},
    {"qwindowicon", "icon", "Default window icon."},
    {"qwindowtitle", "title", "Title of the first window."},
    {"reverse", nullptr, "Sets the application's layout direction to Qt::RightToLeft (debugging helper)."},
    {"session", "session", "Restores the application from an earlier session."},
    {"style", "style", "Widget style."},
    {"stylesheet", "stylesheet", "Style sheet file."},
#ifndef Q_OS_WIN
    {"display", "display", "Display name, overrides $DISPLAY."},
    {"name", "name", "Instance name according to ICCCM 4.1.2.5."},
    {"nograb", nullptr, "Disable mouse grabbing (useful in debuggers)."},
    {"dograb", nullptr, "Force mouse grabbing (even when running in a debugger)."},
    {"visual", "id", "ID of the X11 Visual to use."},
    {"geometry", "geometry", "Alias for --qwindowgeometry."},
    {"icon", "icon", "Alias for --qwindowicon."},
    {"title", "title", "Alias for --qwindowtitle."},
#endif
};

QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

// The options the program takes; Qt's are listed by --help-all only.
void describe(QCommandLineParser &parser, bool withQtOptions = false)
{
    parser.setApplicationDescription(translated(QT_TRANSLATE_NOOP("CommandLine", "课堂点名。不带选项时启动 Rolvex。")));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    for (const auto &request : kRequests)
        parser.addOption({QString::fromLatin1(request.name), translated(request.description)});
    for (const auto &qtOption : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qtOption.name), QString::fromLatin1(qtOption.description),
                                  QString::fromLatin1(qtOption.valueName));
        if (!withQtOptions)
            option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void write(std::FILE *stream, const QByteArray &text)
{
    std::fwrite(text.constData(), 1, static_cast<std::size_t>(text.size()), stream);
}

} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    const bool parsed = parser.parse(arguments);
    QList<platform::RemoteAction> actions;
    for (const auto &request : kRequests) {
        if (parser.isSet(QString::fromLatin1(request.name)))
            actions.append(request.action);
    }
    // Anything not listed is refused, so that a mistyped option never
    // starts a second copy of the program.
    if (!parsed)
        return {.kind = CommandLine::Kind::Error,
                .error = translated(QT_TRANSLATE_NOOP("CommandLine", "选项有误。%1")).arg(parser.errorText())};
    if (!parser.positionalArguments().isEmpty())
        return {.kind = CommandLine::Kind::Error,
                .error = translated(QT_TRANSLATE_NOOP("CommandLine", "多余的参数：%1"))
                             .arg(parser.positionalArguments().constFirst())};
    if (parser.isSet(QStringLiteral("help-all")))
        return {.kind = CommandLine::Kind::HelpAll, .error = {}};
    if (parser.isSet(QStringLiteral("help")))
        return {.kind = CommandLine::Kind::Help, .error = {}};
    if (actions.isEmpty())
        return {};
    if (actions.size() > 1)
        return {.kind = CommandLine::Kind::Error,
                .error = translated(QT_TRANSLATE_NOOP("CommandLine", "--call、--toggle、--countdown 只能给出一个。"))};
    return {.kind = CommandLine::Kind::Request, .action = actions.constFirst(), .error = {}};
}

QByteArray remoteReplyText(platform::RemoteReply reply)
{
    const char *text = nullptr;
    switch (reply) {
    case platform::RemoteReply::Done:
        return {};
    case platform::RemoteReply::NotRunning:
        text = QT_TRANSLATE_NOOP("CommandLine", "没有正在运行的 Rolvex。");
        break;
    case platform::RemoteReply::NoAnswer:
        text = QT_TRANSLATE_NOOP("CommandLine", "Rolvex 没有回应。");
        break;
    case platform::RemoteReply::NoSessionBus:
        text = QT_TRANSLATE_NOOP("CommandLine", "没有 D-Bus 会话总线，无法联系 Rolvex。");
        break;
    case platform::RemoteReply::Unavailable:
        text = QT_TRANSLATE_NOOP("CommandLine", "这个系统上没有 --call、--toggle 和 --countdown。");
        break;
    }
    return text ? (translated(text) + u'\n').toLocal8Bit() : QByteArray();
}

std::optional<int> runCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    if (parseCommandLine(arguments).kind == CommandLine::Kind::Start)
        return std::nullopt;

    // What it says is in the system's language, as the terminal's other
    // programs speak, Qt's part of the help included.
    const QCoreApplication app(argc, argv);
    installTranslations(systemLanguage());
    const CommandLine command = parseCommandLine(arguments);
    switch (command.kind) {
    case CommandLine::Kind::Help:
    case CommandLine::Kind::HelpAll: {
        QCommandLineParser parser;
        describe(parser, command.kind == CommandLine::Kind::HelpAll);
        write(stdout, parser.helpText().toLocal8Bit());
        return 0;
    }
    case CommandLine::Kind::Error:
        write(stderr, QStringLiteral("rolvex: %1 (rolvex --help)\n").arg(command.error).toLocal8Bit());
        return 2;
    case CommandLine::Kind::Request: {
        const QByteArray text = remoteReplyText(platform::requestRemoteAction(command.action));
        write(stderr, text);
        return text.isEmpty() ? 0 : 1;
    }
    case CommandLine::Kind::Start:
        break;
    }
    return std::nullopt;
}
