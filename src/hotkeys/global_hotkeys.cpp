/*
 * Puts the hotkeys in force and turns a press into its action. registerAll() either hands the
 * combinations to the desktop or registers them with the service, and onDesktopDeclined() falls
 * back from the first way to the second. Presses arrive through onHotKey() or onDesktopShortcut()
 * and end in act(). m_combinations holds what each hotkey is set to, m_registered what the service
 * holds for it; the two differ after a refusal or a loss. Hotkey numbers start at 1, array indexes
 * at 0.
 */
#include "hotkeys/global_hotkeys.h"

#include <QCoreApplication>

#include <algorithm>

#include <utility>

namespace hotkeys {

namespace {

// The hotkeys' actions as the desktop lists them among its shortcuts; the
// ids stay as the desktop stores the user's choice under them.
constexpr struct
{
    // Row i belongs to hotkey i + 1, so the rows must keep the order of the cases in act().
    const char *id;
    // Only marked for translation here; registerAll() translates it when it builds the list.
    const char *description;
} kDesktopShortcuts[kHotKeyCount] = {
    {"call", QT_TRANSLATE_NOOP("GlobalHotkeys", "随机点名")},
    {"toggle-window", QT_TRANSLATE_NOOP("GlobalHotkeys", "显示或隐藏窗体")},
    {"countdown", QT_TRANSLATE_NOOP("GlobalHotkeys", "倒计时")},
    {"pick", QT_TRANSLATE_NOOP("GlobalHotkeys", "抽取多人")},
    {"undo", QT_TRANSLATE_NOOP("GlobalHotkeys", "撤销点名")},
};

QString takenMessage(int n)
{
    return QCoreApplication::translate("GlobalHotkeys", "%1被占用").arg(hotKeyLabel(n));
}

} // namespace

GlobalHotKeys::GlobalHotKeys(HotKeysHost host)
    : m_host(std::move(host))
{
}

void GlobalHotKeys::registerAll(const HotKeyCombinations &combinations)
{
    m_combinations = combinations;
    const QString title = QCoreApplication::applicationName();
    // The ids are atoms counted from kFirstAtom; unregisterAll() adds it back to remove them.
    for (int &id : m_ids)
        id = m_host.atoms.add(title) - platform::AtomTable::kFirstAtom;
    m_holdsAtoms = true;

    if (m_host.desktopShortcuts.needed()) {
        QList<platform::DesktopShortcuts::Shortcut> shortcuts;
        for (int i = 0; i < kHotKeyCount; ++i)
            shortcuts.append({QString::fromLatin1(kDesktopShortcuts[i].id),
                              QCoreApplication::translate("GlobalHotkeys", kDesktopShortcuts[i].description),
                              m_combinations[i].modifiers, m_combinations[i].key});
        // Set before bind(), so that a refusal reported during that call would find it set.
        m_desktopBinds = true;
        m_host.desktopShortcuts.bind(shortcuts);
        return;
    }
    registerCombinations();
}

void GlobalHotKeys::onDesktopDeclined()
{
    // Clearing the flag makes a second refusal do nothing and lets reregister() use the service
    // from now on.
    if (!std::exchange(m_desktopBinds, false))
        return;
    if (m_host.service.available())
        m_host.messages.plainMessage(QCoreApplication::translate(
            "GlobalHotkeys", "在这个 Wayland 桌面上，全局热键只在 X11 程序位于前台时起作用。\n"
                             "要在任何程序位于前台时都能点名，请在桌面设置中为命令 rolvex --call 设置一个快捷键"
                             "（GNOME：设置 → 键盘 → 查看及自定义快捷键 → 自定义快捷键）；"
                             "显示或隐藏窗体用 rolvex --toggle，倒计时用 rolvex --countdown。"));
    registerCombinations();
}

void GlobalHotKeys::onDesktopShortcut(const QString &id)
{
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (id == QLatin1String(kDesktopShortcuts[i].id))
            act(i + 1);
    }
}

void GlobalHotKeys::registerCombinations()
{
    if (!m_host.service.available()) {
        m_host.messages.plainMessage(QCoreApplication::translate(
            "GlobalHotkeys", "当前桌面不支持全局热键：随机点名、显示或隐藏窗体和倒计时热键都不可用，请用右键菜单。"));
        return;
    }
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (const std::optional<int> first = sharedWithLower(m_combinations, i + 1)) {
            // Registered once, for the lower number, which alone acts on it.
            m_host.messages.plainMessage(
                QCoreApplication::translate("GlobalHotkeys",
                                            "%1与%2是同一个组合键，只有%2起作用。请在“其它设置”中为%1另选组合键。")
                    .arg(hotKeyLabel(i + 1), hotKeyLabel(*first)));
            continue;
        }
        // A key of 0 means that no combination is set, which is neither registered nor reported.
        if (m_combinations[i].key != 0 && !registerHotKey(i, m_combinations[i]))
            m_host.messages.plainMessage(takenMessage(i + 1));
    }
}

// Changes hotkey n, counted from 1, while the program runs. m_combinations takes the new value
// only on success, so after a refusal onHotKey() still answers to the old one.
bool GlobalHotKeys::reregister(int n, KeyCombination wanted)
{
    const int index = n - 1;
    // Start-up has said that this desktop has no hotkeys, or the desktop
    // binds them; the new combination is kept for a later start.
    if (!m_host.service.available() || m_desktopBinds) {
        m_combinations[std::size_t(index)] = wanted;
        return true;
    }
    // The replaced combination is given back first, so that it can be
    // chosen again later in the run.
    const std::optional<KeyCombination> previous = m_registered[index];
    if (previous)
        release(index);
    if (wanted.key == 0 || registerHotKey(index, wanted)) {
        m_combinations[std::size_t(index)] = wanted;
        return true;
    }
    // A refused change leaves the working combination working.
    if (previous && !heldByAnother(index, *previous))
        registerHotKey(index, *previous);
    m_host.messages.plainMessage(QCoreApplication::translate("GlobalHotkeys", "%1被占用，请重设").arg(hotKeyLabel(n)));
    return false;
}

// Applies all changes or none: at the first refusal the hotkeys already changed are set back.
bool GlobalHotKeys::reregisterAll(const HotKeyCombinations &wanted)
{
    const HotKeyCombinations previous = m_combinations;
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (wanted[i] == previous[i] || reregister(i + 1, wanted[i]))
            continue;
        // Backwards, because a later hotkey may have taken what an earlier one gave up. If 1 went
        // from A to C and 2 from B to A before 3 was refused, 2 must leave A before 1 can have it
        // again.
        for (int back = i - 1; back >= 0; --back) {
            if (wanted[back] != previous[back])
                reregister(back + 1, previous[back]);
        }
        return false;
    }
    return true;
}

void GlobalHotKeys::onHotKey(quint16 modifiers, quint16 key)
{
    const KeyCombination pressed{key, modifiers};
    // The first match wins, so a combination shared by hotkeys 2 and 4 is found at index 1 and
    // runs action 2 alone.
    const auto match = std::find(m_combinations.begin(), m_combinations.end(), pressed);
    // A combination no hotkey is set to any more does nothing.
    if (match != m_combinations.end())
        act(int(match - m_combinations.begin()) + 1);
}

int hotKeyOf(platform::RemoteAction action)
{
    switch (action) {
    case platform::RemoteAction::Call:
        return 1;
    case platform::RemoteAction::ToggleWindow:
        return 2;
    case platform::RemoteAction::Countdown:
        return 3;
    case platform::RemoteAction::ShowWindow:
        break; // the window's own, no hotkey's
    }
    return 0; // no hotkey: act() does nothing
}

// Takes the hotkey number from 1 to 5; other numbers, such as the 0 from hotKeyOf(), do nothing.
void GlobalHotKeys::act(int n)
{
    switch (n) {
    case 1:
        m_host.clickRollCall();
        break;
    case 2:
        if (m_host.application.isMinimized())
            m_host.application.restore();
        else
            m_host.application.minimize();
        break;
    case 3:
        m_host.clickCountdown();
        break;
    case 4:
        m_host.pickAgain();
        break;
    case 5:
        m_host.clickUndo();
        break;
    default:
        break;
    }
}

void GlobalHotKeys::onLost(quint16 modifiers, quint16 key)
{
    const KeyCombination lost{key, modifiers};
    for (int i = 0; i < kHotKeyCount; ++i) {
        // An empty entry differs from any combination, so hotkeys that hold nothing are passed
        // over.
        if (m_registered[i] != lost)
            continue;
        // Forgotten here, so that neither release() nor unregisterAll() gives back what is no
        // longer held; the setting in m_combinations stays.
        m_registered[i].reset();
        m_host.messages.plainMessage(takenMessage(i + 1));
    }
}

// Gives back the combinations first and the atoms last, since the ids come from the atoms. Both
// exchanges leave the state empty, so a second call does nothing.
void GlobalHotKeys::unregisterAll()
{
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (const std::optional<KeyCombination> held = std::exchange(m_registered[i], std::nullopt))
            m_host.service.unregisterHotKey(m_ids[i], held->modifiers, held->key);
    }
    if (!std::exchange(m_holdsAtoms, false))
        return;
    for (const int id : m_ids)
        m_host.atoms.remove(static_cast<platform::AtomTable::Atom>(id + platform::AtomTable::kFirstAtom));
}

bool GlobalHotKeys::registerHotKey(int index, KeyCombination combination)
{
    if (!m_host.service.registerHotKey(m_ids[index], combination.modifiers, combination.key))
        return false;
    // Recorded only after the service agreed, so an entry in m_registered stands for a combination
    // that was granted.
    m_registered[index] = combination;
    return true;
}

// Asked before a refused change is undone: release() may have passed the old combination to
// another hotkey, which then keeps it.
bool GlobalHotKeys::heldByAnother(int index, KeyCombination combination) const
{
    for (int other = 0; other < kHotKeyCount; ++other) {
        if (other != index && m_registered[other] == combination)
            return true;
    }
    return false;
}

// Precondition: the hotkey holds a combination, as the optional is dereferenced without a test.
void GlobalHotKeys::release(int index)
{
    const KeyCombination held = *std::exchange(m_registered[index], std::nullopt);
    // Another hotkey set to the same combination, refused only because this
    // one held it, keeps it in force.
    for (int other = 0; other < kHotKeyCount; ++other) {
        if (other != index && !m_registered[other] && m_combinations[other] == held) {
            m_registered[other] = held;
            return;
        }
    }
    m_host.service.unregisterHotKey(m_ids[index], held.modifiers, held.key);
}

} // namespace hotkeys
