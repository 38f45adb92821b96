// Number format codes come from the workbook: any code shows any number as
// some text of bounded length, never a crash or a hang. The first eight
// bytes are the number, the rest the code in UTF-8.
#include "roster/number_format.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);
    const QString code = QString::fromUtf8(reinterpret_cast<const char *>(data) + sizeof value,
                                           static_cast<qsizetype>(size - sizeof value));
    for (const bool date1904 : {false, true}) {
        const QString shown = roster::shownNumber(value, code, date1904);
        // Each piece of the code adds a number's text (@) at most; the
        // number's digits, with separators, a few hundred.
        if (shown.size() > 24 * code.size() + 500)
            std::abort();
    }
    return 0;
}
