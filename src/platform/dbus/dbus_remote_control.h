#pragma once

#include "platform/remote_control.h"

#include <QDBusConnection>

#include <memory>

// The program's actions on the session bus, under the application id of its
// desktop entry. `gdbus call --session --dest org.rolvex.Rolvex
// --object-path /org/rolvex/Rolvex --method org.rolvex.Rolvex.Call` is what
// `rolvex --call` does.
namespace platform::dbus {

inline constexpr char kRemoteService[] = "org.rolvex.Rolvex";
inline constexpr char kRemotePath[] = "/org/rolvex/Rolvex";
inline constexpr char kRemoteInterface[] = "org.rolvex.Rolvex";

// Both sides on the given bus connection (tests pass a private bus).
std::unique_ptr<RemoteControl> createRemoteControl(const QDBusConnection &bus);
RemoteReply requestRemoteAction(const QDBusConnection &bus, RemoteAction action);

} // namespace platform::dbus
