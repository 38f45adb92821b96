/*
 * Judges a key by the text it would type; Delete is tested by key, as it can carry text.
 */
#include "dialogs/digit_keys.h"

#include <QKeyEvent>

bool isDigitFieldKey(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty() || event.key() == Qt::Key_Delete)
        return true;
    if (text.size() != 1)
        return false;
    const QChar c = text.front();
    return (c >= u'0' && c <= u'9') || c == u'\b' || c == u'\r' || c == u'\n';
}
