#include "hotkeys/global_hotkeys.h"

#include <QCoreApplication>

#include <algorithm>

#include <utility>

namespace hotkeys {

namespace {

constexpr const char *kLabels[kHotKeyCount] = {"随机点名全局热键", "显示或隐藏窗体全局热键", "倒计时全局热键"};

} // namespace

QString hotKeyLabel(int n)
{
    return QString::fromUtf8(kLabels[n - 1]);
}

std::optional<int> sharedWithLower(const std::array<HotKey, kHotKeyCount> &hotkeys, int n)
{
    const HotKey &hotkey = hotkeys[std::size_t(n - 1)];
    if (hotkey.key == 0)
        return std::nullopt;
    const auto lower = std::find(hotkeys.begin(), hotkeys.begin() + (n - 1), hotkey);
    if (lower == hotkeys.begin() + (n - 1))
        return std::nullopt;
    return static_cast<int>(lower - hotkeys.begin()) + 1;
}

std::optional<std::pair<int, int>> sharedCombination(const std::array<HotKey, kHotKeyCount> &hotkeys)
{
    for (int second = 2; second <= kHotKeyCount; ++second) {
        if (const std::optional<int> first = sharedWithLower(hotkeys, second))
            return std::pair{*first, second};
    }
    return std::nullopt;
}

quint16 modifierFlags(Qt::KeyboardModifiers shift)
{
    quint16 modifiers = 0;
    if (shift & Qt::ShiftModifier)
        modifiers |= platform::ModShift;
    if (shift & Qt::ControlModifier)
        modifiers |= platform::ModControl;
    if (shift & Qt::AltModifier)
        modifiers |= platform::ModAlt;
    return modifiers;
}

GlobalHotKeys::GlobalHotKeys(HotKeysHost host)
    : m_host(std::move(host))
{
}

void GlobalHotKeys::registerAll()
{
    const QString title = QCoreApplication::applicationName();
    for (int &id : HotKeyId)
        id = m_host.atoms.add(title) - platform::AtomTable::kFirstAtom;
    m_holdsAtoms = true;

    if (!m_host.service.available()) {
        m_host.messages.plainMessage(
            QStringLiteral("当前桌面不支持全局热键：随机点名、显示或隐藏窗体和倒计时热键都不可用，请用右键菜单。"));
        return;
    }
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (const std::optional<int> first = sharedWithLower(m_host.hotkeys, i + 1)) {
            // Registered once, for the lower number, which alone acts on it.
            m_host.messages.plainMessage(QStringLiteral("%1与%2是同一个组合键，只有%2起作用。请在“其它设置”中为%1另选组合键。")
                                             .arg(hotKeyLabel(i + 1), hotKeyLabel(*first)));
            continue;
        }
        if (!registerHotKey(i, m_host.hotkeys[i]))
            m_host.messages.plainMessage(hotKeyLabel(i + 1) + QStringLiteral("被占用"));
    }
}

bool GlobalHotKeys::reregister(int n, HotKey wanted)
{
    const int index = n - 1;
    // Start-up has said that this desktop has no hotkeys; the new
    // combination is kept for a desktop that has them.
    if (!m_host.service.available())
        return true;
    // The replaced combination is given back first, so that it can be
    // chosen again later in the run.
    const std::optional<HotKey> previous = m_registered[index];
    if (previous)
        release(index);
    if (registerHotKey(index, wanted))
        return true;
    // A refused change leaves the working combination working.
    if (previous && !heldByAnother(index, *previous))
        registerHotKey(index, *previous);
    m_host.messages.plainMessage(hotKeyLabel(n) + QStringLiteral("被占用，请重设"));
    return false;
}

void GlobalHotKeys::onHotKey(quint16 modifiers, quint16 key)
{
    const HotKey pressed{key, modifiers};
    const auto match = std::find(m_host.hotkeys.begin(), m_host.hotkeys.end(), pressed);
    switch (match - m_host.hotkeys.begin()) {
    case 0: m_host.clickRollCall(); break;
    case 1:
        if (m_host.application.isMinimized())
            m_host.application.restore();
        else
            m_host.application.minimize();
        break;
    case 2: m_host.clickCountdown(); break;
    default: break; // a combination no hotkey is set to any more
    }
}

void GlobalHotKeys::onLost(quint16 modifiers, quint16 key)
{
    const HotKey lost{key, modifiers};
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (m_registered[i] != lost)
            continue;
        m_registered[i].reset();
        m_host.messages.plainMessage(hotKeyLabel(i + 1) + QStringLiteral("被占用"));
    }
}

void GlobalHotKeys::unregisterAll()
{
    for (int i = 0; i < kHotKeyCount; ++i) {
        if (const std::optional<HotKey> held = std::exchange(m_registered[i], std::nullopt))
            m_host.service.unregisterHotKey(HotKeyId[i], held->modifiers, held->key);
    }
    if (!std::exchange(m_holdsAtoms, false))
        return;
    for (const int id : HotKeyId)
        m_host.atoms.remove(static_cast<platform::AtomTable::Atom>(id + platform::AtomTable::kFirstAtom));
}

bool GlobalHotKeys::registerHotKey(int index, HotKey combination)
{
    if (!m_host.service.registerHotKey(HotKeyId[index], combination.modifiers, combination.key))
        return false;
    m_registered[index] = combination;
    return true;
}

bool GlobalHotKeys::heldByAnother(int index, HotKey combination) const
{
    for (int other = 0; other < kHotKeyCount; ++other) {
        if (other != index && m_registered[other] == combination)
            return true;
    }
    return false;
}

void GlobalHotKeys::release(int index)
{
    const HotKey held = *std::exchange(m_registered[index], std::nullopt);
    // Another hotkey set to the same combination, refused only because this
    // one held it, keeps it in force.
    for (int other = 0; other < kHotKeyCount; ++other) {
        if (other != index && !m_registered[other] && m_host.hotkeys[other] == held) {
            m_registered[other] = held;
            return;
        }
    }
    m_host.service.unregisterHotKey(HotKeyId[index], held.modifiers, held.key);
}

} // namespace hotkeys
