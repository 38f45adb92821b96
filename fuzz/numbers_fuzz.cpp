// Integer and colour texts: any text parses or is refused without fault,
// and every colour value survives a trip through its text.
#include "core/color_text.h"
#include "core/int_text.h"

#include <QString>

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    (void)parseIntText(text);
    (void)textToColor(text);

    if (size >= 4) {
        ColorValue value;
        std::memcpy(&value, data, sizeof value);
        if (textToColor(colorToText(value)) != value)
            std::abort();
    }
    return 0;
}
