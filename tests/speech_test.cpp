#include "shell/name_label.h"
#include "speech/speech_messages.h"
#include "speech/voice_output.h"
#include "support/main_window_fixture.h"

#include <QSignalSpy>

namespace {

constexpr char kPinyin[] = "Chinese (Mandarin, latin as Pinyin)";
using Step = RecordingSpeechService::Step;

const char *stepName(Step step)
{
    static const char *const names[] = {"None", "Connect", "Voices", "SelectVoice", "Speak"};
    return names[static_cast<int>(step)];
}

} // namespace

void PrintTo(Step step, std::ostream *os)
{
    *os << stepName(step);
}

namespace {

std::string testName(const ::testing::TestParamInfo<Step> &info)
{
    return stepName(info.param);
}

// A main window with speech on, calling in list order.
class SpeechTest : public MainWindowTest
{
protected:
    TFrmMain &startSpeaking(const QString &ttsname, const QByteArray &names = "张三\n")
    {
        return start(("[set]\ncantts=1\nshunxu=1\ncanautomin=1\nttsname=" + ttsname + "\n").toUtf8(), names);
    }

    // Runs the window's event loop until the voice has nothing left to do.
    static void waitUntilIdle(speech::Voice &voice, const std::function<void()> &act)
    {
        QSignalSpy idle(&voice, &speech::Voice::idle);
        act();
        ASSERT_TRUE(idle.wait(5000));
    }

    QString missingVoiceBox() const { return "提示|" + speech::missingVoiceMessage(); }
    QString previewFailedBox() const { return "提示|" + speech::previewFailedMessage(); }
};

struct LookupCase
{
    const char *name;
    QStringList installed;
    QString ttsname;
    QStringList spoken;
};

void PrintTo(const LookupCase &c, std::ostream *os)
{
    *os << c.name;
}

class SpeakNameLookup : public SpeechTest, public ::testing::WithParamInterface<LookupCase>
{
};

TEST_P(SpeakNameLookup, SpeaksWithTheConfiguredInstalledVoice)
{
    recorded.speech.install(GetParam().installed);
    TFrmMain &w = startSpeaking(GetParam().ttsname);
    waitUntilIdle(w.MainVoice, [&] { w.N11Click(); });

    EXPECT_EQ(w.Label_tm->text(), "张三");
    EXPECT_EQ(recorded.speech.spoken(), GetParam().spoken);
    EXPECT_TRUE(w.Timer1.Enabled()) << "armed whether or not the name was spoken";
    EXPECT_TRUE(w.Settings.cantts);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=1"));
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakNameLookup,
    ::testing::Values(LookupCase{"Exact", {"English", kPinyin}, kPinyin, {QString(kPinyin) + "|张三"}},
                      LookupCase{"LetterCaseIgnored",
                                 {"English", kPinyin},
                                 "chinese (MANDARIN, latin as pinyin)",
                                 {QString(kPinyin) + "|张三"}},
                      LookupCase{"FirstOfTwoDifferingInCase", {"Voice b", "VOICE B"}, "voice B", {"Voice b|张三"}},
                      LookupCase{"NotInstalledIsSilent", {"English"}, "Microsoft Simplified Chinese", {}},
                      LookupCase{"NoneInstalledIsSilent", {}, kPinyin, {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(SpeechTest, StartingConnectsNothing)
{
    TFrmMain &w = startSpeaking(kPinyin);
    w.previewVoice();
    EXPECT_EQ(recorded.speech.connections(), 0);
}

TEST_F(SpeechTest, EachCallSeesTheVoicesInstalledAtThatMoment)
{
    TFrmMain &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    waitUntilIdle(w.MainVoice, [&] { w.N11Click(); });
    recorded.speech.install({kPinyin});
    waitUntilIdle(w.MainVoice, [&] { w.N11Click(); });
    recorded.speech.install({"English"});
    waitUntilIdle(w.MainVoice, [&] { w.N11Click(); });

    EXPECT_EQ(recorded.speech.spoken(), QStringList{QString(kPinyin) + "|李四"});
    EXPECT_EQ(recorded.speech.connections(), 3) << "a fresh connection for every call";
}

TEST_F(SpeechTest, CallsWhileOneIsInHandCollapseToTheLatest)
{
    recorded.speech.install({kPinyin});
    TFrmMain &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    waitUntilIdle(w.MainVoice, [&] {
        w.N11Click();
        w.N11Click();
        w.N11Click();
    });
    EXPECT_EQ(w.Label_tm->text(), "王五");
    EXPECT_EQ(recorded.speech.spoken(), (QStringList{QString(kPinyin) + "|张三", QString(kPinyin) + "|王五"}));
}

class SpeakNameFailure : public SpeechTest, public ::testing::WithParamInterface<Step>
{
};

TEST_P(SpeakNameFailure, SwitchesSpeechOffAndSaysSoOnce)
{
    recorded.speech.install({kPinyin});
    recorded.speech.failAt(GetParam());
    TFrmMain &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    waitUntilIdle(w.MainVoice, [&] {
        w.N11Click();
        w.N11Click(); // still waiting when the first one fails
    });

    EXPECT_EQ(recorded.messages->boxes, QStringList{missingVoiceBox()});
    EXPECT_FALSE(w.Settings.cantts);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
    EXPECT_TRUE(recorded.speech.spoken().isEmpty());

    const int connections = recorded.speech.connections();
    w.N11Click();
    QCoreApplication::processEvents();
    EXPECT_EQ(w.Label_tm->text(), "王五");
    EXPECT_EQ(recorded.speech.connections(), connections) << "speech stays off";
    EXPECT_EQ(recorded.messages->boxes.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Steps, SpeakNameFailure,
                         ::testing::Values(Step::Connect, Step::Voices, Step::SelectVoice, Step::Speak), testName);

TEST_F(SpeechTest, MissingVoiceMessageNamesTheSupportPage)
{
    EXPECT_EQ(speech::missingVoiceMessage(),
              "您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。可到官网：" ROLVEX_SUPPORT_URL
              "中的“技术支持”中下载语音库。");
}

TEST_F(SpeechTest, VoiceListForTheSettingsDialog)
{
    recorded.speech.install({"English", kPinyin});
    TFrmMain &w = start();
    EXPECT_EQ(speech::ListVoices(w.previewVoice()), (QStringList{"English", kPinyin}));

    recorded.speech.failAt(Step::Voices);
    EXPECT_TRUE(speech::ListVoices(w.previewVoice()).isEmpty());
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a failed list is not reported";
}

TEST_F(SpeechTest, PreviewSpeaksWithThePickedVoice)
{
    recorded.speech.install({"English", kPinyin});
    TFrmMain &w = start();
    waitUntilIdle(w.previewVoice(), [&] {
        speech::PreviewVoiceAt(w.previewVoice(), 1, kPinyin, *recorded.messages);
    });
    EXPECT_EQ(recorded.speech.spoken(), QStringList{QString(kPinyin) + "|语音库"});
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
}

TEST_F(SpeechTest, PreviewNeedsAPickedEntry)
{
    recorded.speech.install({"English", kPinyin});
    TFrmMain &w = start();
    speech::PreviewVoiceAt(w.previewVoice(), -1, "", *recorded.messages);
    speech::PreviewVoiceAt(w.previewVoice(), 1, " ", *recorded.messages);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorded.speech.connections(), 0);
}

class PreviewFailure : public SpeechTest, public ::testing::WithParamInterface<Step>
{
};

TEST_P(PreviewFailure, IsToldAndChangesNothing)
{
    const QByteArray setIni = "[set]\ncantts=1\nttsname=English\n";
    recorded.speech.install({"English", kPinyin});
    recorded.speech.failAt(GetParam());
    TFrmMain &w = start(setIni, "张三\n");
    waitUntilIdle(w.previewVoice(), [&] {
        speech::PreviewVoiceAt(w.previewVoice(), 1, kPinyin, *recorded.messages);
    });

    EXPECT_EQ(recorded.messages->boxes, QStringList{previewFailedBox()});
    EXPECT_EQ(dir.read("set.ini"), setIni);
    EXPECT_TRUE(w.Settings.cantts);
    EXPECT_EQ(w.Settings.ttsname, "English");
}

INSTANTIATE_TEST_SUITE_P(Steps, PreviewFailure,
                         ::testing::Values(Step::Connect, Step::Voices, Step::SelectVoice, Step::Speak), testName);

TEST_F(SpeechTest, PreviewPastTheEndOfTheListFails)
{
    recorded.speech.install({"English"});
    TFrmMain &w = start();
    waitUntilIdle(w.previewVoice(), [&] {
        speech::PreviewVoiceAt(w.previewVoice(), 1, kPinyin, *recorded.messages);
    });
    EXPECT_EQ(recorded.messages->boxes, QStringList{previewFailedBox()});
}

} // namespace
