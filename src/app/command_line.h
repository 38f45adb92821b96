#pragma once

#include "platform/remote_control.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Without an option of the program's own
// it starts the program; Qt's own options for a GUI program (-platform,
// -display, -session …, listed by --help-all) are passed on to Qt. --call,
// --toggle and --countdown ask the program running in this session for a
// hotkey's action and exit, with no display needed. Anything else is an
// error: a mistyped option does not start the program.
struct CommandLine
{
    enum class Kind
    {
        Start,
        Help,
        HelpAll, // the help with Qt's options
        Request,
        Error,
    };
    Kind kind = Kind::Start;
    platform::RemoteAction action = platform::RemoteAction::Call; // for Request
    QString error; // for Error
};

CommandLine parseCommandLine(const QStringList &arguments);

// What the command line says, in one line, for the running program's reply;
// empty when it did what was asked.
QByteArray remoteReplyText(platform::RemoteReply reply);

// Carries out a command line that is not a start, with an application
// object of its own and no display: the help on standard output, anything
// else said on standard error. Returns the exit status, or nothing when the
// program is to start.
std::optional<int> runCommandLine(int argc, char *argv[]);
