#pragma once

#include "platform/remote_control.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// What the command line asks for. Without an option of the program's own
// it starts the program; Qt's own options (-platform, -display …) are Qt's.
// --call, --toggle and --countdown ask the program running in this session
// for a hotkey's action and exit, with no display needed.
struct CommandLine
{
    enum class Kind
    {
        Start,
        Help,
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
