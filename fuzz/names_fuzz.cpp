// The name-list reader: any bytes give entries without line ends, never
// more entries than there are line ends plus one.
#include "rollcall/name_list.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QStringList names = rollcall::NameList::fromBytes(bytes).toStringList();
    if (names.size() > bytes.count('\n') + bytes.count('\r') + 1)
        std::abort();
    for (const QString &name : names) {
        if (name.contains(u'\n') || name.contains(u'\r'))
            std::abort();
    }
    return 0;
}
