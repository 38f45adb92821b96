/*
 * Builds the speech texts shown to the user. The Chinese source text is both the key for looking
 * up a translation and the result when none is found, so changing it here cuts it off from its
 * existing translations. The lookup happens at each call and follows the translators installed at
 * that moment.
 */
#include "speech/speech_messages.h"

#include <QCoreApplication>
#include <QStringList>

namespace speech {

QString messageCaption()
{
    return QCoreApplication::translate("SpeechMessages", "提示");
}

QString missingVoiceMessage()
{
    // The system and the support page are settled here and passed as arguments, so the overload
    // can give the text of either system in any build.
    return missingVoiceMessage(platform::speechSystem(), QStringLiteral(ROLVEX_SUPPORT_URL));
}

QString missingVoiceMessage(platform::SpeechSystem system, const QString &supportUrl)
{
    // Whole texts, one with the support page and one without, as a
    // translation may not simply append a sentence.
    if (system == platform::SpeechSystem::Windows) {
        if (supportUrl.isEmpty())
            return QCoreApplication::translate("SpeechMessages",
                                               "您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。");
        // The address is filled in after the lookup, which needs the unchanged source text; a
        // translation must keep the %1.
        return QCoreApplication::translate("SpeechMessages",
                                           "您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。"
                                           "可到官网：%1中的“技术支持”中下载语音库。")
            .arg(supportUrl);
    }
    if (supportUrl.isEmpty())
        return QCoreApplication::translate(
            "SpeechMessages", "您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。"
                              "请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包"
                              "（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），"
                              "语音库的说明见 Rolvex 的 README 中的“Speech”一节。");
    // Repeats the text above and adds the support page, so a change to the package names or the
    // command belongs in both.
    return QCoreApplication::translate(
               "SpeechMessages", "您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。"
                                 "请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包"
                                 "（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），"
                                 "语音库的说明见 Rolvex 的 README 中的“Speech”一节。更多帮助见：%1")
        .arg(supportUrl);
}

QString serviceSilentMessage()
{
    // The text says that calling by voice has been turned off; nothing here does that, so it is up
    // to the caller.
    return QCoreApplication::translate(
        "SpeechMessages", "您勾选了“启用语音点名”，但语音服务 speech-dispatcher 没有应答（它已经安装，不需要再安装）。"
                          "语音点名已关闭，可以在“其它设置”里重新勾选再试；如果一直这样，请注销后重新登录。");
}

QString automaticVoiceNote(const QString &notInstalled, const QString &hanVoice, const QString &latinVoice)
{
    // Joining the lines at the end leaves no blank line for a part left out: with only the two
    // voices given the note has two lines, and with all three arguments empty it is an empty
    // string.
    QStringList lines;
    if (!notInstalled.isEmpty())
        lines.append(QCoreApplication::translate("SpeechMessages", "语音库“%1”没有安装，现在按名字的文字自动选择。")
                         .arg(notInstalled));
    if (!hanVoice.isEmpty())
        lines.append(QCoreApplication::translate("SpeechMessages", "汉字的名字由“%1”朗读。").arg(hanVoice));
    if (!latinVoice.isEmpty())
        lines.append(QCoreApplication::translate("SpeechMessages", "拉丁字母的名字由“%1”朗读。").arg(latinVoice));
    return lines.join(u'\n');
}

QString previewFailedMessage()
{
    return QCoreApplication::translate("SpeechMessages", "该语音库不能正常工作！可能该语音库不存在或语音引擎有问题。");
}

} // namespace speech
