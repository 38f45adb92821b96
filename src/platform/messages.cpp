/*
 * Prepares message texts for display and shows nothing itself.
 */
#include "platform/messages.h"

namespace platform {

QString errorBoxText(const QString &text)
{
    if (!text.isEmpty() && text.back() > QLatin1Char('.'))
        return text + QLatin1Char('.');
    return text;
}

QString messageLines(QString text)
{
    // CR LF goes first, or each pair would become two LFs.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

} // namespace platform
