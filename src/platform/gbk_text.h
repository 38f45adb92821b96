#pragma once

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace platform {

// Text in GBK, the encoding Chinese Windows saves plain text and CSV in (code
// page 936); nothing when the bytes are not GBK. Linux decodes through Qt's
// ICU converter; the Windows Qt has none, and Windows' own converter reads it.
std::optional<QString> decodeGbk(QByteArrayView bytes);

} // namespace platform
