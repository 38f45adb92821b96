// Class names and file names: any name the editor takes becomes a file name
// that Linux and Windows accept and that gives the name back; any file name
// reads as some name without failing.
#include "classes/class_file_name.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace {

bool windowsAccepts(const QString &base)
{
    const QString stem = base.section(u'.', 0, 0).trimmed().toUpper();
    const bool device = QStringList{"CON", "PRN", "AUX", "NUL"}.contains(stem) ||
                        (stem.size() == 4 && (stem.startsWith(u"COM") || stem.startsWith(u"LPT")) && stem[3] >= u'1' &&
                         stem[3] <= u'9');
    const bool refused = std::any_of(base.cbegin(), base.cend(), [](QChar c) {
        return c.unicode() < 0x20 || QStringView(u"<>:\"/\\|?*").contains(c);
    });
    return !device && !refused && !base.isEmpty() && !base.endsWith(u' ') && !base.endsWith(u'.') &&
           !base.startsWith(u' ');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QString typed = QString::fromUtf8(bytes).trimmed();
    if (!typed.isEmpty()) {
        const QString base = classes::fileBaseName(typed);
        if (classes::classNameOf(base) != typed || !windowsAccepts(base) || classes::isSideFileBase(base))
            std::abort();
    }
    // Any file in the classes folder: read, and taken only in its own spelling.
    const QString name = classes::classNameOf(QString::fromUtf8(bytes));
    classes::isSideFileBase(name);
    classes::fileBaseName(name);
    return 0;
}
