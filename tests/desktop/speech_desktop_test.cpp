#include "desktop/sink_recorder.h"
#include "shell/name_label.h"
#include "speech/voice_output.h"
#include "support/main_window_fixture.h"

#include <QSet>
#include <QTest>

namespace {

constexpr char kPinyin[] = "Chinese (Mandarin, latin as Pinyin)";
// Listing speech-dispatcher's voices takes seconds, more on a busy machine.
constexpr int kServiceTimeoutMs = 30000;

// Runs against the speech-dispatcher, PulseAudio and null sink that
// scripts/with-desktop.sh starts.
class SpeechDesktopTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs the desktop session of scripts/with-desktop.sh (DISPLAY is unset)";
        recorded.services.speech = platform::createSpeech;
    }
};

TEST_F(SpeechDesktopTest, InstalledVoicesAreListed)
{
    speech::Voice voice(platform::createSpeech);
    const QStringList voices = speech::ListVoices(voice);
    EXPECT_TRUE(voices.contains(kPinyin)) << voices.size() << " voices";
    EXPECT_EQ(QSet<QString>(voices.cbegin(), voices.cend()).size(), voices.size()) << "each description is unique";
}

TEST_F(SpeechDesktopTest, CalledNameIsHeard)
{
    SinkRecorder recording;
    ASSERT_TRUE(recording.start()) << recording.error().toStdString();
    TFrmMain &w = start(QByteArray("[set]\ncantts=1\nttsname=") + kPinyin + "\n", "张三\n");
    w.N11Click();
    EXPECT_EQ(w.Label_tm->text(), "张三") << "shown before it is heard";
    EXPECT_TRUE(recording.sounds().empty());

    QTRY_VERIFY_WITH_TIMEOUT(!recording.sounds().empty(), kServiceTimeoutMs);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    EXPECT_TRUE(w.Settings.cantts);
}

TEST_F(SpeechDesktopTest, SecondCallCutsTheFirstOff)
{
    SinkRecorder recording;
    ASSERT_TRUE(recording.start()) << recording.error().toStdString();
    speech::Voice voice(platform::createSpeech);
    const auto failed = [] { ADD_FAILURE() << "the speech service failed"; };
    QString longText;
    for (int i = 1; i <= 40; ++i)
        longText += QStringLiteral("学生%1，").arg(i); // about half a minute of speech
    speech::SpeakName(voice, longText, kPinyin, failed);
    QTRY_VERIFY_WITH_TIMEOUT(!recording.sounds().empty(), kServiceTimeoutMs);

    const double secondCall = recording.now();
    speech::SpeakName(voice, QStringLiteral("张三"), kPinyin, failed);
    QTRY_VERIFY_WITH_TIMEOUT(recording.sounds().back().start > secondCall + 0.5 && recording.silentFor(1),
                             kServiceTimeoutMs);

    const std::vector<SinkRecorder::Span> sounds = recording.sounds();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_LT(sounds[0].end, secondCall + 1.5) << "the first text stops at the second call";
    EXPECT_LT(sounds[1].end - sounds[1].start, 3) << "then the second one is spoken";
}

// Points the speech client library at another server address while it lives.
struct ScopedSpeechAddress
{
    explicit ScopedSpeechAddress(const QString &address) { qputenv("SPEECHD_ADDRESS", address.toLocal8Bit()); }
    ~ScopedSpeechAddress() { qunsetenv("SPEECHD_ADDRESS"); }
};

TEST_F(SpeechDesktopTest, UnreachableServiceSwitchesSpeechOff)
{
    const ScopedSpeechAddress nowhere("unix_socket:" + dir.file("no-server.sock"));
    TFrmMain &w = start(QByteArray("[set]\ncantts=1\nttsname=") + kPinyin + "\n", "张三\n");
    w.N11Click();
    QTRY_COMPARE_WITH_TIMEOUT(recorded.messages->boxes.size(), 1, kServiceTimeoutMs);

    EXPECT_TRUE(recorded.messages->boxes[0].startsWith("提示|您勾选了“启用语音点名”"));
    EXPECT_FALSE(w.Settings.cantts);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
}

} // namespace
