// The About-text scrambler: any text comes back from scrambling and
// unscrambling unchanged, a scrambled text is one byte longer, and any
// direction or length is handled without fault.
#include "about/scramble_text.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray text(reinterpret_cast<const char *>(data) + 1, static_cast<qsizetype>(size - 1));
    const QByteArray scrambled = about::scrambleText(text, 1);
    if (scrambled.size() != text.size() + 1 || about::scrambleText(scrambled, 0) != text)
        std::abort();
    // Any direction byte: only 0 and 1 give text.
    const int direction = static_cast<std::int8_t>(data[0]);
    const QByteArray any = about::scrambleText(text, direction);
    if (direction != 0 && direction != 1 && !any.isEmpty())
        std::abort();
    return 0;
}
