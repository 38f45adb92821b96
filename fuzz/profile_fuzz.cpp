// The settings text: reading any bytes, then setting a key, must keep every
// other key's value and read back the value that was set. The value is made
// of raw UTF-16 code units, so that it may begin with a byte-order mark or
// hold half of a surrogate pair, as no decoder would give it.
#include "core/profile_text.h"

#include <QString>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr const char *kKeys[] = {"formwidth", "ttsname", "backcolor", "HotKey_Key", "labelfontname", "x"};

bool readsBackUnchanged(const QString &value)
{
    // Values that reading would trim or unquote, or that hold line ends
    // or a NUL, are not expected back verbatim.
    if (value.isEmpty())
        return true;
    // Half of a surrogate pair is no character and has no bytes to be
    // written as (the class names refuse one at naming).
    if (!value.isValidUtf16())
        return false;
    if (value.contains(u'\n') || value.contains(u'\r') || value.contains(QChar(0)))
        return false;
    const QChar first = value.front();
    const QChar last = value.back();
    if (first == u' ' || first == u'\t' || last == u' ' || last == u'\t')
        return false;
    if (value.size() >= 2 && (first == u'"' || first == u'\'') && first == last)
        return false;
    return value.toUtf8().size() <= ProfileText::kMaxValueBytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::size_t keyIndex = data[0] % std::size(kKeys);
    const std::size_t split = data[1] % (size - 1);
    const QByteArray file(reinterpret_cast<const char *>(data) + 2, static_cast<qsizetype>(size - 2 - split));
    QString value(static_cast<qsizetype>(std::min<std::size_t>(split / 2, 64)), Qt::Uninitialized);
    for (qsizetype i = 0; i < value.size(); ++i) {
        const std::uint8_t *unit = data + size - split + 2 * i;
        value[i] = QChar(char16_t(unit[0] | unit[1] << 8));
    }
    const char *written = kKeys[keyIndex];

    ProfileText text(file);
    std::optional<QString> before[std::size(kKeys)];
    for (std::size_t i = 0; i < std::size(kKeys); ++i)
        before[i] = text.read("set", kKeys[i]);

    text.set("set", written, value);
    const ProfileText reread(text.bytes());
    for (std::size_t i = 0; i < std::size(kKeys); ++i) {
        if (i == keyIndex || QByteArray(kKeys[i]).compare(written, Qt::CaseInsensitive) == 0)
            continue;
        if (reread.read("set", kKeys[i]) != before[i])
            std::abort(); // a write changed another key
    }
    if (readsBackUnchanged(value) && reread.read("set", written) != value)
        std::abort();
    return 0;
}
