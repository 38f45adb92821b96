#include "speech/speech_messages.h"

namespace speech {

QString messageCaption()
{
    return QStringLiteral("提示");
}

QString missingVoiceMessage()
{
    return QStringLiteral("您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。可到官网：")
        + QStringLiteral(ROLVEX_SUPPORT_URL) + QStringLiteral("中的“技术支持”中下载语音库。");
}

QString previewFailedMessage()
{
    return QStringLiteral("该语音库不能正常工作！可能该语音库不存在或语音引擎有问题。");
}

} // namespace speech
