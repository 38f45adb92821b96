// Class names and file names: any name the editor takes becomes a file name
// that Linux and Windows accept and that gives the name back, and comes back
// from the real files after a restart, as a further class (its file) or as
// the first class (set.ini); any file name reads as some name without
// failing. Names are made of raw UTF-16 code units, as a text field can hold
// them: byte-order marks and halves of surrogate pairs included.
#include "classes/class_file_name.h"
#include "classes/class_list.h"

#include <QDir>
#include <QStringList>
#include <QTemporaryDir>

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

// The name as typed, from little-endian code units; not through a decoder,
// which would drop a leading byte-order mark and mend lone surrogates.
QString codeUnits(QByteArrayView bytes)
{
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(char16_t(std::uint8_t(bytes[2 * i]) | std::uint8_t(bytes[2 * i + 1]) << 8));
    return text;
}

// Names the list holds after a restart of the program in this folder.
QStringList namesAfterRestart(const QString &directory)
{
    classes::ClassList list(directory);
    list.read();
    return list.names();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const bool asFirstClass = (data[0] & 1) != 0;
    const QString typed = codeUnits(bytes.sliced(1));
    const QTemporaryDir directory;
    classes::ClassList list(directory.path());
    list.read();
    if (list.refusal(typed).isEmpty()) {
        const QString name = typed.trimmed();
        const QString base = classes::fileBaseName(name);
        if (classes::classNameOf(base) != name || !windowsAccepts(base) || classes::isSideFileBase(base))
            std::abort();
        if (asFirstClass)
            list.rename(list.names().first(), typed);
        else
            list.add(typed);
        if (!namesAfterRestart(directory.path()).contains(name))
            std::abort(); // a name taken, lost on disk
    }
    // Any file in the classes folder: read, and taken only in its own spelling.
    const QString name = classes::classNameOf(codeUnits(bytes));
    classes::isSideFileBase(name);
    classes::fileBaseName(name);
    return 0;
}
