/*
 * Parses text in one left-to-right pass: blanks, sign, base prefix and digits move a shared index
 * along, and a character that is no digit of the base ends it with nullopt. The digits gather in a
 * 64-bit value. It becomes an int only at the end, by wrapping for hexadecimal and after a range
 * check for decimal.
 */
#include "core/int_text.h"

#include <cstdint>

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

} // namespace

std::optional<int> parseIntText(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < text.size() && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
        hex = true;
        ++i;
    } else if (i + 1 < text.size() && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }
    // Text that ends before any digit, such as "-" or "0x", is no number.
    if (i >= text.size())
        return std::nullopt;

    std::uint64_t value = 0;
    int significant = 0;
    for (; i < text.size(); ++i) {
        const int digit =
            hex ? hexDigit(text[i]) : (text[i].isDigit() && text[i].unicode() < 128 ? text[i].unicode() - '0' : -1);
        if (digit < 0)
            return std::nullopt;
        // Leading zeros don't count, so the limit below bounds the value, not the length: ten
        // decimal digits fit easily in 64 bits.
        if (value != 0 || digit != 0)
            ++significant;
        if (hex ? significant > 8 : significant > 10)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    }

    if (hex) {
        const auto pattern = static_cast<std::uint32_t>(value);
        // Unsigned negation wraps: "-$1" gives 0xFFFFFFFF, which is -1.
        const auto result = static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
        return result;
    }
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    if (signedValue < INT32_MIN || signedValue > INT32_MAX)
        return std::nullopt;
    return static_cast<int>(signedValue);
}
