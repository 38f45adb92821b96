#include "platform/desktop_shortcuts.h"
#include "platform/remote_control.h"

// Windows has no session bus: other programs cannot ask for the program's
// actions, and its hotkeys reach it whichever program is in front, so no
// desktop needs to bind them.
namespace platform {

namespace {

class NoRemoteControl final : public RemoteControl
{
public:
    Offer listen() override { return Offer::Unavailable; }
};

class NoDesktopShortcuts final : public DesktopShortcuts
{
public:
    bool needed() const override { return false; }
    void bind(const QList<Shortcut> &) override { emit declined(); }
};

} // namespace

std::unique_ptr<RemoteControl> createRemoteControl()
{
    return std::make_unique<NoRemoteControl>();
}

RemoteReply requestRemoteAction(RemoteAction)
{
    return RemoteReply::Unavailable;
}

std::unique_ptr<DesktopShortcuts> createDesktopShortcuts()
{
    return std::make_unique<NoDesktopShortcuts>();
}

} // namespace platform
