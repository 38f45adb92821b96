#include "platform/gbk_text.h"

#include <QStringDecoder>

namespace platform {

std::optional<QString> decodeGbk(QByteArrayView bytes)
{
    // GB18030 reads every GBK text the same and is what ICU names reliably.
    QStringDecoder decoder("GB18030");
    if (!decoder.isValid())
        return std::nullopt;
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace platform
