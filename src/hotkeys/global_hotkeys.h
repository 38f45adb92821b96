#pragma once

#include "hotkeys/hot_key.h"
#include "platform/application_window.h"
#include "platform/atom_table.h"
#include "platform/desktop_shortcuts.h"
#include "platform/hotkeys.h"
#include "platform/messages.h"
#include "platform/remote_control.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace hotkeys {

// What the hotkeys act on: the platform's hotkey service, the desktop's
// shortcuts, atom table, message dialog and application window, and the
// menu commands they click.
struct HotKeysHost
{
    platform::HotKeys &service;
    platform::DesktopShortcuts &desktopShortcuts;
    platform::AtomTable &atoms;
    platform::Messages &messages;
    platform::ApplicationWindow &application;
    std::function<void()> clickRollCall; // "点名"
    std::function<void()> clickCountdown; // "倒计时"
    std::function<void()> pickAgain; // as many names at once as 抽取多人 last called
    std::function<void()> clickUndo; // "撤销点名"
};

// The hotkey (1 to kHotKeyCount) whose action another program's request
// asks for.
int hotKeyOf(platform::RemoteAction action);

// The system-wide hotkeys and the combinations in force. They are told apart by their
// combination, never by identifier.
class GlobalHotKeys
{
public:
    explicit GlobalHotKeys(HotKeysHost host);

    // The combinations in force: those start-up was given, each changed by a
    // successful reregister.
    const HotKeyCombinations &combinations() const { return m_combinations; }
    // The identifier each hotkey is registered under.
    const std::array<int, kHotKeyCount> &ids() const { return m_ids; }

    // Start-up, with the stored combinations: takes the identifiers and
    // registers each hotkey; each refusal is told and the next one is tried; one without a key
    // is off and registers nothing. A hotkey set to the same
    // combination as a lower-numbered one is not registered again; which one
    // shares it is told. On a desktop without system-wide hotkeys that is
    // told once instead. Where the desktop's shortcuts are needed (Wayland),
    // the desktop is asked to bind them all instead, proposing the stored
    // combinations; registering waits for its answer.
    void registerAll(const HotKeyCombinations &combinations);
    // The desktop binds no shortcuts: the combinations are registered as
    // at start-up, after a word on what they reach there and on the
    // desktop's own shortcuts to `rolvex --call`.
    void onDesktopDeclined();
    // A shortcut the desktop bound was pressed.
    void onDesktopShortcut(const QString &id);
    // Hotkey n (1 to kHotKeyCount) is to become the wanted combination: gives back the
    // combination it replaces and registers the new one. A refusal is told
    // ("…请重设") and returned as false, and the replaced combination is
    // taken again and stays in force. The settings file is the caller's to
    // change once this has succeeded. Where the desktop binds the keys, its
    // settings change them; the combination is kept for a later start.
    bool reregister(int n, KeyCombination wanted);
    // Every hotkey whose combination differs becomes the wanted one, in
    // turn, as reregister does. At the first refusal (told) the ones changed
    // before it go back to their previous combinations and false is
    // returned: all change, or none.
    bool reregisterAll(const HotKeyCombinations &wanted);
    // A pressed combination: the lowest-numbered hotkey set to it acts.
    void onHotKey(quint16 modifiers, quint16 key);
    // Runs hotkey n's action (1 to kHotKeyCount), as the hotkey does;
    // requests from other programs run them too (see hotKeyOf).
    void act(int n);
    // A combination the desktop could not keep after the keyboard changed:
    // told as a taken one, for each hotkey it was in force for.
    void onLost(quint16 modifiers, quint16 key);
    // Shutdown: gives back the combinations and the atom references.
    void unregisterAll();

private:
    void registerCombinations();
    bool registerHotKey(int index, KeyCombination combination);
    void release(int index);
    bool heldByAnother(int index, KeyCombination combination) const;

    HotKeysHost m_host;
    HotKeyCombinations m_combinations{};
    // One per hotkey: the atom of the application title less 0xC000. All
    // are equal; each holds one reference to the atom.
    std::array<int, kHotKeyCount> m_ids{};
    std::array<std::optional<KeyCombination>, kHotKeyCount> m_registered; // in force for each hotkey
    bool m_holdsAtoms = false;
    bool m_desktopBinds = false; // asked to, and has not declined
};

} // namespace hotkeys
