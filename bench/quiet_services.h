#pragma once

#include "platform/services.h"

// The program's services with its message boxes left out: a benchmark runs
// unattended, and a box (no hotkeys on the offscreen platform, a hotkey
// already taken) would wait for a click that never comes.
inline platform::Services quietServices()
{
    struct QuietMessages final : platform::Messages
    {
        void errorBox(const QString &) override {}
        void plainMessage(const QString &) override {}
        void messageBox(const QString &, const QString &) override {}
        bool question(const QString &, DefaultAnswer) override { return false; }
        SaveChoice askToSave(const QString &) override { return SaveChoice::Cancel; }
    };
    platform::Services services = platform::createServices();
    services.messages = std::make_unique<QuietMessages>();
    return services;
}
