/*
 * Turns a virtual-key code and modifier flags into trigger text. keyName finds the key's name by
 * range or table, and portalTrigger puts the modifiers before it in a fixed order; a key without a
 * name gives empty text whatever its modifiers.
 */
#include "platform/dbus/shortcut_trigger.h"

#include "platform/hotkeys.h"

#include <QStringList>

namespace platform::dbus {

namespace {

// The X keysym name of a virtual-key code: the function keys, letters,
// digits, and the keys a presentation remote sends besides them.
QString keyName(quint16 key)
{
    constexpr quint16 kF1 = 0x70, kF24 = 0x87;
    // F4 is 0x73: 0x73 - 0x70 + 1 = 4.
    if (key >= kF1 && key <= kF24)
        return QStringLiteral("F%1").arg(key - kF1 + 1);
    // These codes equal the ASCII capitals and digits. Lower case gives the keysym name of the
    // unshifted letter, so 0x51 becomes "q"; digits stay as they are.
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return QString(QChar(key)).toLower();
    static const struct
    {
        quint16 key;
        const char *name;
    } named[] = {
        {0x08, "BackSpace"}, {0x09, "Tab"},       {0x0D, "Return"}, {0x1B, "Escape"}, {0x20, "space"},
        {0x21, "Page_Up"},   {0x22, "Page_Down"}, {0x23, "End"},    {0x24, "Home"},   {0x25, "Left"},
        {0x26, "Up"},        {0x27, "Right"},     {0x28, "Down"},   {0x2D, "Insert"}, {0x2E, "Delete"},
    };
    for (const auto &entry : named) {
        if (entry.key == key)
            return QString::fromLatin1(entry.name);
    }
    return {};
}

} // namespace

QString portalTrigger(quint16 modifiers, quint16 key)
{
    const QString name = keyName(key);
    if (name.isEmpty())
        return {};
    QStringList parts;
    // Flags 6 (ModControl 2 + ModShift 4) with key 0x51 give "CTRL+SHIFT+q".
    if (modifiers & ModControl)
        parts << QStringLiteral("CTRL");
    if (modifiers & ModAlt)
        parts << QStringLiteral("ALT");
    if (modifiers & ModShift)
        parts << QStringLiteral("SHIFT");
    parts << name;
    return parts.join(QLatin1Char('+'));
}

} // namespace platform::dbus
