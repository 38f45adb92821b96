// The name-list editor's save path on any text a user could have opened:
// tidying leaves no tab or ideographic space and keeps every other
// character, and the saved bytes read back as exactly the tidied lines.
#include "dialogs/name_list_tidy.h"
#include "rollcall/name_list.h"

#include <cstdlib>

namespace {

qsizetype countOtherCharacters(const QString &text)
{
    qsizetype count = 0;
    for (const QChar c : text)
        count += c != u'\t' && c != QChar(0x3000) && c != u' ' && c != u'\r' && c != u'\n';
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    // The editor shows the list's lines joined by CR LF.
    const QString shown = rollcall::NameList::fromBytes(bytes).toStringList().join(QStringLiteral("\r\n"));
    const QString tidied = dialogs::tidyNameList(shown);
    if (tidied.contains(u'\t') || tidied.contains(QChar(0x3000)))
        std::abort();
    if (countOtherCharacters(tidied) != countOtherCharacters(shown))
        std::abort();

    QStringList lines = tidied.split(QStringLiteral("\r\n"));
    if (lines.size() > 1 && lines.back().isEmpty())
        lines.removeLast(); // a line end at the very end adds no entry
    const QStringList saved = rollcall::NameList::fromBytes(rollcall::encodeNameList(tidied)).toStringList();
    if (!tidied.isEmpty() && saved != lines)
        std::abort();
    return 0;
}
