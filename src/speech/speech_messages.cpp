#include "speech/speech_messages.h"

namespace speech {

QString messageCaption()
{
    return QStringLiteral("提示");
}

QString missingVoiceMessage()
{
    return missingVoiceMessage(platform::speechSystem(), QStringLiteral(ROLVEX_SUPPORT_URL));
}

QString missingVoiceMessage(platform::SpeechSystem system, const QString &supportUrl)
{
    if (system == platform::SpeechSystem::Windows) {
        const QString text = QStringLiteral("您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。");
        if (supportUrl.isEmpty())
            return text;
        return text + QStringLiteral("可到官网：") + supportUrl + QStringLiteral("中的“技术支持”中下载语音库。");
    }
    const QString text =
        QStringLiteral("您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。"
                       "请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包"
                       "（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），"
                       "语音库的说明见 Rolvex 的 README 中的“Speech”一节。");
    if (supportUrl.isEmpty())
        return text;
    return text + QStringLiteral("更多帮助见：") + supportUrl;
}

QString standInMessage(const QString &configured, const QString &standIn)
{
    return QStringLiteral("语音库“%1”没有安装，\n现在改用“%2”朗读。").arg(configured, standIn);
}

QString previewFailedMessage()
{
    return QStringLiteral("该语音库不能正常工作！可能该语音库不存在或语音引擎有问题。");
}

} // namespace speech
