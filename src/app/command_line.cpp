#include "app/command_line.h"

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
     "让正在运行的 Rolvex 点名（同随机点名热键）。 Call a name in the running Rolvex."},
    {platform::RemoteAction::ToggleWindow, "toggle",
     "显示或隐藏正在运行的 Rolvex（同显示或隐藏窗体热键）。 Show or hide the running Rolvex."},
    {platform::RemoteAction::Countdown, "countdown",
     "让正在运行的 Rolvex 开始倒计时或加一分钟（同倒计时热键）。 Start or extend the running Rolvex's countdown."},
};

void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("课堂点名。不带选项时启动 Rolvex。 Classroom roll call; without options, Rolvex starts."));
    parser.addHelpOption();
    for (const auto &request : kRequests)
        parser.addOption({QString::fromLatin1(request.name), QString::fromUtf8(request.description)});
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
    const bool help = parser.isSet(QStringLiteral("help"));
    // Anything else belongs to Qt, as before these options existed.
    if (actions.isEmpty() && !help)
        return {};
    if (!parsed)
        return {.kind = CommandLine::Kind::Error, .error = parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {
            .kind = CommandLine::Kind::Error,
            .error =
                QStringLiteral("多余的参数 Unexpected argument: %1").arg(parser.positionalArguments().constFirst())};
    if (help)
        return {.kind = CommandLine::Kind::Help, .error = {}};
    if (actions.size() > 1)
        return {.kind = CommandLine::Kind::Error,
                .error =
                    QStringLiteral("--call、--toggle、--countdown 只能给出一个。 Give only one of --call, --toggle, "
                                   "--countdown.")};
    return {.kind = CommandLine::Kind::Request, .action = actions.constFirst(), .error = {}};
}

QByteArray remoteReplyText(platform::RemoteReply reply)
{
    switch (reply) {
    case platform::RemoteReply::Done:
        return {};
    case platform::RemoteReply::NotRunning:
        return QByteArrayLiteral("没有正在运行的 Rolvex。 No Rolvex is running.\n");
    case platform::RemoteReply::NoAnswer:
        return QByteArrayLiteral("Rolvex 没有回应。 Rolvex did not answer.\n");
    case platform::RemoteReply::NoSessionBus:
        return QByteArrayLiteral("没有 D-Bus 会话总线，无法联系 Rolvex。 No D-Bus session bus to reach Rolvex on.\n");
    case platform::RemoteReply::Unavailable:
        return QByteArrayLiteral("这个系统上没有 --call、--toggle 和 --countdown。"
                                 " --call, --toggle and --countdown are not available on this system.\n");
    }
    return {};
}

std::optional<int> runCommandLine(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const CommandLine command = parseCommandLine(arguments);
    if (command.kind == CommandLine::Kind::Start)
        return std::nullopt;

    const QCoreApplication app(argc, argv);
    switch (command.kind) {
    case CommandLine::Kind::Help: {
        QCommandLineParser parser;
        describe(parser);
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
