#include "dialogs/name_list_tidy.h"

namespace dialogs {

QString tidyNameList(QString text)
{
    // QString::replace resumes after each replacement, which is the one pass
    // the tidy rules ask for.
    text.replace(QChar(0x3000), QStringLiteral("  "));
    text.replace(u'\t', u' ');
    text.replace(QStringLiteral("\r\n\r\n"), QStringLiteral("\r\n"));
    return text;
}

} // namespace dialogs
