#pragma once

#include "platform/application_window.h"
#include "platform/atom_table.h"
#include "platform/hotkeys.h"
#include "platform/messages.h"
#include "core/settings_file.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace hotkeys {

inline constexpr int kHotKeyCount = 3;

// What the hotkeys act on: the platform's hotkey service, atom table,
// message dialog and application window, the combinations of hotkey 1, 2
// and 3 as the options hold them, and the menu commands they click.
struct HotKeysHost
{
    platform::HotKeys &service;
    platform::AtomTable &atoms;
    platform::Messages &messages;
    platform::ApplicationWindow &application;
    const std::array<HotKey, kHotKeyCount> &hotkeys;
    std::function<void()> clickRollCall;  // callAction "点名"
    std::function<void()> clickCountdown; // countdownAction "倒计时"
};

// The three system-wide hotkeys: 1 calls a name, 2 shows or hides the
// program, 3 starts or extends the countdown. They are told apart by their
// combination, never by identifier.
class GlobalHotKeys
{
public:
    explicit GlobalHotKeys(HotKeysHost host);

    // One per hotkey: the atom of the application title less 0xC000. All
    // three are equal; each holds one reference to the atom.
    std::array<int, kHotKeyCount> HotKeyId{};

    // Start-up: takes the identifiers and registers hotkey 1, 2, 3; each
    // refusal is told and the next one is tried. A hotkey set to the same
    // combination as a lower-numbered one is not registered again; which one
    // shares it is told. On a desktop without system-wide hotkeys that is
    // told once instead.
    void registerAll();
    // Hotkey n (1 to 3) is to become the wanted combination: gives back the
    // combination it replaces and registers the new one. A refusal is told
    // ("…请重设") and returned as false, and the replaced combination is
    // taken again and stays in force. The options are the caller's to change
    // once this has succeeded.
    bool reregister(int n, HotKey wanted);
    // A pressed combination: the lowest-numbered hotkey set to it acts.
    void onHotKey(quint16 modifiers, quint16 key);
    // A combination the desktop could not keep after the keyboard changed:
    // told as a taken one, for each hotkey it was in force for.
    void onLost(quint16 modifiers, quint16 key);
    // Shutdown: gives back the combinations and the atom references.
    void unregisterAll();

private:
    bool registerHotKey(int index, HotKey combination);
    void release(int index);
    bool heldByAnother(int index, HotKey combination) const;

    HotKeysHost m_host;
    std::array<std::optional<HotKey>, kHotKeyCount> m_registered; // in force for each hotkey
    bool m_holdsAtoms = false;
};

// The hotkey's label in the settings dialog, for hotkey n (1 to 3).
QString hotKeyLabel(int n);

// The lowest-numbered hotkey below n (1 to 3) set to the same combination
// as hotkey n; nothing when none is. A hotkey without a key shares nothing.
std::optional<int> sharedWithLower(const std::array<HotKey, kHotKeyCount> &hotkeys, int n);

// The first two hotkeys (1 to 3, the lower first) set to one combination;
// nothing when all three differ.
std::optional<std::pair<int, int>> sharedCombination(const std::array<HotKey, kHotKeyCount> &hotkeys);

// A keyboard modifier state as hotkey modifier flags: Shift gives 4, Ctrl 2,
// Alt 1; nothing else is carried over.
quint16 modifierFlags(Qt::KeyboardModifiers shift);

} // namespace hotkeys
