#include "platform/gbk_text.h"

#include <windows.h>

#include <climits>

namespace platform {

std::optional<QString> decodeGbk(QByteArrayView bytes)
{
    constexpr UINT kGbkCodePage = 936;
    if (bytes.isEmpty())
        return QString();
    if (bytes.size() > INT_MAX)
        return std::nullopt;
    const int size = static_cast<int>(bytes.size());
    // Without MB_ERR_INVALID_CHARS a byte that is no GBK would become a
    // question mark, and a misread file would look read.
    const int length = MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::nullopt;
    QString text(length, Qt::Uninitialized);
    if (MultiByteToWideChar(kGbkCodePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                            reinterpret_cast<wchar_t *>(text.data()), length) != length)
        return std::nullopt;
    return text;
}

} // namespace platform
