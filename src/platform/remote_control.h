#pragma once

#include <QObject>

#include <memory>

namespace platform {

// The actions other programs may ask the running program for: a script, or
// a keyboard shortcut of the desktop's own that runs `rolvex --call`.
enum class RemoteAction
{
    Call,
    ToggleWindow,
    Countdown,
    // A second start of the program: the window comes forward, restored
    // where it was minimised, with the keyboard.
    ShowWindow,
};

// The running program's side: it takes requests for its actions under one
// name per desktop session.
class RemoteControl : public QObject
{
    Q_OBJECT

public:
    enum class Offer
    {
        Listening,
        NameTaken, // another copy of the program takes the requests
        Unavailable, // no session bus here (or none on this system)
    };

    // Starts taking requests.
    virtual Offer listen() = 0;

signals:
    // A request came. Delivered from the event loop after the requester has
    // its answer, so that a message box the action opens never keeps the
    // requester waiting.
    void requested(platform::RemoteAction action);
};

std::unique_ptr<RemoteControl> createRemoteControl();

// The requesting side (the command line): asks the program running in this
// session for an action and returns at once.
enum class RemoteReply
{
    Done,
    NotRunning,
    NoAnswer, // a program holds the name but did not answer in time
    NoSessionBus,
    Unavailable, // this system offers no way to reach the program
};

RemoteReply requestRemoteAction(RemoteAction action);

} // namespace platform
