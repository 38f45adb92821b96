// The About-text scrambler: any text comes back from scrambling and
// unscrambling unchanged, a scrambled text is one byte longer, and any
// length, also of a text unscrambled that was never scrambled, is handled
// without fault.
#include "about/scramble_text.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray text(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    const QByteArray scrambled = about::scrambleText(text);
    if (scrambled.size() != text.size() + 1 || about::unscrambleText(scrambled) != text)
        std::abort();
    if (about::unscrambleText(text).size() != std::max<qsizetype>(text.size() - 1, 0))
        std::abort();
    return 0;
}
