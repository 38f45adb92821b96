#include "app/name_label.h"
#include "desktop/fresh_speech_service.h"
#include "desktop/sink_recorder.h"
#include "dialogs/options_dialog.h"
#include "dialogs/voice_box.h"
#include "speech/speech_messages.h"
#include "speech/voice_choice.h"
#include "support/find_widget.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace {

constexpr char kPinyin[] = "Chinese (Mandarin, latin as Pinyin)";
constexpr char kAutomatic[] = "自动（按名字的文字选择）";
// Which voices the automatic entry says it reads with.
const QString kAutomaticNote =
    QStringLiteral("汉字的名字由“%1”朗读。\n拉丁字母的名字由“English (America)”朗读。").arg(kPinyin);
// Bounds for what the service does, never expected to be reached: listing
// speech-dispatcher's voices takes seconds, many more on a loaded machine and
// with the sanitizers.
constexpr int kServiceMs = 180000;
// A pause this long ends what was spoken.
constexpr double kSpokenToTheEndS = 1.0;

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

    MainWindow &startSpeaking(const QByteArray &names)
    {
        return start(QByteArray("[set]\ncantts=1\nshunxu=1\nttsname=") + kPinyin + "\n", names);
    }

    // Calls the next name and waits until the voice has handed it to the
    // service.
    void callAndHandOver(MainWindow &w)
    {
        w.callName();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().speaking(); }, kServiceMs));
        ASSERT_TRUE(recorded.messages->boxes.isEmpty()) << recorded.messages->boxes.join(u'\n').toStdString();
    }

    // Calls the next name and returns how long it was heard, from its first
    // sound to its last; negative when it was not. listed tells whether the
    // run had listed the voices, or was listing them, when the name began to
    // be heard.
    double callAndHear(MainWindow &w, bool *listed = nullptr)
    {
        const double called = sink.now();
        w.callName();
        if (!QTest::qWaitFor([&] { return !sink.sounds().empty() && sink.sounds().back().start >= called; },
                             kServiceMs))
            return -1;
        if (listed)
            *listed = w.speaker().voices().latest() || w.speaker().voices().isListing();
        if (!QTest::qWaitFor([&] { return sink.silentFor(kSpokenToTheEndS); }, kServiceMs))
            return -1;
        const std::vector<SinkRecorder::Span> sounds = sink.sounds();
        const auto first = std::find_if(sounds.cbegin(), sounds.cend(),
                                        [called](const SinkRecorder::Span &span) { return span.start >= called; });
        return sounds.back().end - first->start;
    }

    // The stretches of sound, in seconds from a moment of the test.
    std::string describeSounds(double from)
    {
        std::string text = "sounds from the second call on:";
        for (const SinkRecorder::Span &span : sink.sounds())
            text += " " + std::to_string(span.start - from) + " to " + std::to_string(span.end - from);
        return text + ", recorded up to " + std::to_string(sink.now() - from);
    }

    SinkRecorder sink;
};

TEST_F(SpeechDesktopTest, InstalledVoicesAreListedAndTheDialogOffersTheBaseOnes)
{
    QComboBox box;
    QLabel note(&box); // a child, as in the dialog
    VoiceBox &voiceBox = *new VoiceBox(box, note);
    MainWindow &w = start();
    voiceBox.fill(w.optionsDialogContext().speaker.voices(), kPinyin, Language::chinese());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, kServiceMs));
    ASSERT_TRUE(w.speaker().voices().latest());

    const speech::VoiceListing &voices = *w.speaker().voices().latest();
    QSet<QString> descriptions;
    for (const platform::SpeechVoice &voice : voices)
        descriptions.insert(voice.description);
    EXPECT_EQ(descriptions.size(), static_cast<qsizetype>(voices.size())) << "each description is unique";
    const platform::SpeechVoice *pinyin = speech::findVoice(voices, kPinyin);
    ASSERT_TRUE(pinyin);
    EXPECT_FALSE(pinyin->variant);
    EXPECT_TRUE(speech::findVoice(voices, QString(kPinyin) + "+Adam")) << "espeak-ng's variants are listed too";

    const auto bases = std::count_if(voices.cbegin(), voices.cend(), [](const auto &voice) { return !voice.variant; });
    EXPECT_EQ(box.count(), bases + 1) << voices.size() << " voices";
    EXPECT_TRUE(voiceBox.isAutomatic(0));
    EXPECT_LT(box.count() * 10, static_cast<int>(voices.size())) << "the variants stay out of the dialog";
    EXPECT_EQ(box.currentText(), kPinyin);
}

TEST_F(SpeechDesktopTest, CalledNameIsHeard)
{
    ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    MainWindow &w = startSpeaking("张三\n李四\n");
    w.callName();
    EXPECT_EQ(Drive::nameText(w), "张三") << "shown before it is heard";
    EXPECT_TRUE(sink.sounds().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.sounds().empty(); }, kServiceMs));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.silentFor(kSpokenToTheEndS); }, kServiceMs));

    // A later call. The recording may lag behind, so a sound can start right
    // at the moment read here.
    const double secondCall = sink.now();
    ASSERT_NO_FATAL_FAILURE(callAndHandOver(w));
    EXPECT_EQ(Drive::nameText(w), "李四");
    ASSERT_TRUE(QTest::qWaitFor([&] { return sink.sounds().back().start >= secondCall; }, kServiceMs))
        << describeSounds(secondCall);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    EXPECT_TRUE(w.options().speakNames);
}

TEST_F(SpeechDesktopTest, SecondCallCutsTheFirstOff)
{
    ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    QString longName;
    for (int i = 1; i <= 120; ++i)
        longName += QStringLiteral("学生%1，").arg(i); // well over a minute of speech
    MainWindow &w = startSpeaking(longName.toUtf8() + "\n第二个名字比较长\n");
    ASSERT_NO_FATAL_FAILURE(callAndHandOver(w));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sink.sounds().empty(); }, kServiceMs));

    const double secondCall = sink.now();
    ASSERT_NO_FATAL_FAILURE(callAndHandOver(w));
    // The first name would go on for a minute; the second one takes about
    // two seconds and starts once the first has stopped.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return sink.sounds().back().end > secondCall + 1.5 && sink.silentFor(kSpokenToTheEndS); }, 30000))
        << describeSounds(secondCall);
}

// The first run on a fresh Debian desktop, with no listing of the voices
// kept: set.ini names the Pinyin voice, none, or the Windows default that no
// Linux system has. The name is heard before any listing, in the voice the
// listing made once the calls pause chooses: the voice that speaks Chinese
// best, by its language. A name read by another voice lasts another time:
// espeak-ng reads 欧阳明月 in 1.3 s with its Pinyin voice, in 0.9 s with its
// plain Mandarin one and in 2.1 s with its default English one (measured on
// an idle machine; under load playback stretches a reading by up to 0.2 s).
struct FirstRunCase
{
    const char *name;
    QByteArray ttsnameLine;
    QString selected; // what the options dialog shows selected
    QString note; // and under the voice list
};

void PrintTo(const FirstRunCase &c, std::ostream *os)
{
    *os << c.name;
}

class FirstRun : public SpeechDesktopTest, public ::testing::WithParamInterface<FirstRunCase>
{
};

TEST_P(FirstRun, SpeaksAtOnceWithTheVoiceTheListingChooses)
{
    constexpr double kSameVoiceS = 0.3;
    ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    MainWindow &w = start("[set]\ncantts=1\nshunxu=1\n" + GetParam().ttsnameLine, "欧阳明月\n");
    w.show();
    bool listedFirst = true;
    const double unlisted = callAndHear(w, &listedFirst);
    ASSERT_GT(unlisted, 0) << describeSounds(0);
    EXPECT_FALSE(listedFirst) << "heard before the voices were listed";

    if (w.speaker().voices().waitsForQuiet())
        w.optionsDialogContext().speaker.voices().listUnlessListed(); // the calls pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, kServiceMs));
    ASSERT_TRUE(w.speaker().voices().latest());
    const platform::SpeechVoice *chinese = speech::chineseVoice(*w.speaker().voices().latest());
    ASSERT_TRUE(chinese);
    EXPECT_EQ(chinese->description, kPinyin) << "chosen by language among " << w.speaker().voices().latest()->size();
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a stand-in is told in the options dialog, not at a call";

    // The same name again, now with the voice chosen from the listing.
    const double listed = callAndHear(w);
    EXPECT_EQ(Drive::nameText(w), "欧阳明月");
    EXPECT_NEAR(unlisted, listed, kSameVoiceS) << "the same voice: " << describeSounds(0);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    EXPECT_TRUE(w.options().speakNames);

    // The options dialog shows the voice, or that names are read by their
    // letters, and which voices read them.
    QComboBox box;
    QLabel note(&box); // a child, as in the dialog
    (new VoiceBox(box, note))
        ->fill(w.optionsDialogContext().speaker.voices(), w.options().voiceName, Language::chinese());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, kServiceMs));
    EXPECT_EQ(box.currentText(), GetParam().selected);
    EXPECT_EQ(note.text(), GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FirstRun,
    ::testing::Values(FirstRunCase{"PinyinConfigured", QByteArray("ttsname=") + kPinyin + "\n", kPinyin, ""},
                      FirstRunCase{"NoneConfigured", "", kAutomatic, kAutomaticNote},
                      FirstRunCase{"WindowsDefaultConfigured", "ttsname=Microsoft Simplified Chinese\n", kAutomatic,
                                   "语音库“Microsoft Simplified Chinese”没有安装，现在按名字的文字自动选择。\n" +
                                       kAutomaticNote}),
    [](const auto &info) { return std::string(info.param.name); });

// Under the English interface with no voice set, each name is read by a
// voice of its letters, before the voices are listed (speech-dispatcher's
// choice by language) and after: espeak-ng's Pinyin voice reads 欧阳明月 in
// 1.2 s, its English voices in 3.0 s ("Chinese letter" four times); its
// English voices read "William White" in 1.1 s, the Pinyin voice in 3.0 s
// (it spells the W in Chinese). Confirming the options dialog then stores
// no voice either.
TEST_F(SpeechDesktopTest, UnderEnglishEachNameIsReadByAVoiceOfItsLetters)
{
    constexpr double kReadInItsLettersS = 2.0;
    ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    MainWindow &w = start("[set]\ncantts=1\nshunxu=1\nlanguage=en\n", "欧阳明月\nWilliam White\n");
    w.show();
    const auto hearBoth = [&](const char *when) {
        const double han = callAndHear(w);
        EXPECT_GT(han, 0) << when << ": " << describeSounds(0);
        EXPECT_LT(han, kReadInItsLettersS) << when << ", 欧阳明月 by the Mandarin voice: " << describeSounds(0);
        const double latin = callAndHear(w);
        EXPECT_GT(latin, 0) << when << ": " << describeSounds(0);
        EXPECT_LT(latin, kReadInItsLettersS) << when << ", William White by an English voice: " << describeSounds(0);
    };
    hearBoth("before the voices are listed");

    if (w.speaker().voices().waitsForQuiet())
        w.optionsDialogContext().speaker.voices().listUnlessListed(); // the calls pause
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, kServiceMs));
    ASSERT_TRUE(w.speaker().voices().latest());
    hearBoth("once listed");
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());

    OptionsDialog dialog(w.optionsDialogContext());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w.speaker().voices().isListing(); }, kServiceMs));
    EXPECT_EQ(findWidget<QComboBox>(dialog, "voice").currentText(),
              QCoreApplication::translate("VoiceBox", kAutomatic)); // in English
    findWidget<QPushButton>(dialog, "ok").click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_FALSE(dir.read("set.ini").contains("ttsname")) << dir.read("set.ini").toStdString();
    EXPECT_EQ(w.options().voiceName, "");
}

// After a login speech-dispatcher is started by its first client and loads
// its voice at the first text: the window has it loaded as it shows, so that
// the first name is heard as soon as later ones, and a call made meanwhile
// waits for nothing but the loading. The warm-up itself is never heard.
struct FreshServiceCase
{
    const char *name;
    bool waitForTheWarmUp; // the first call comes once a warm-up would have been heard
};

void PrintTo(const FreshServiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class FreshService : public SpeechDesktopTest, public ::testing::WithParamInterface<FreshServiceCase>
{
};

TEST_P(FreshService, IsWarmedUpSilentlyAsTheWindowShows)
{
    // A name on a loaded voice is heard within 0.1 s (measured); loading
    // Mandarin took 1.4 s, and a warm-up heard would be heard by then.
    constexpr double kLoadS = 1.5;
    constexpr double kSameDelayS = 0.3;
    QString error;
    ASSERT_TRUE(stopSpeechService(&error)) << error.toStdString();
    ASSERT_TRUE(sink.start()) << sink.error().toStdString();
    MainWindow &w = startSpeaking("欧阳明月\n");
    const double shown = sink.now();
    w.show();
    if (GetParam().waitForTheWarmUp) {
        ASSERT_TRUE(
            QTest::qWaitFor([&] { return sink.now() > shown + kLoadS && !w.speaker().speaking(); }, kServiceMs));
    }
    EXPECT_TRUE(sink.sounds().empty()) << describeSounds(shown);

    const double firstCall = sink.now();
    const double firstLength = callAndHear(w);
    ASSERT_GT(firstLength, 0) << describeSounds(shown);
    const double firstDelay = sink.sounds().front().start - firstCall;
    EXPECT_EQ(sink.sounds().size(), 1u) << "the name alone: " << describeSounds(shown);

    const double secondCall = sink.now();
    const double secondLength = callAndHear(w);
    ASSERT_GT(secondLength, 0) << describeSounds(shown);
    const double secondDelay = sink.sounds().back().start - secondCall;
    EXPECT_NEAR(firstLength, secondLength, kSameDelayS) << "read whole both times: " << describeSounds(shown);
    if (GetParam().waitForTheWarmUp) {
        EXPECT_LT(firstDelay, secondDelay + kSameDelayS) << describeSounds(shown);
    }
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, FreshService,
                         ::testing::Values(FreshServiceCase{"CalledOnceWarm", true},
                                           FreshServiceCase{"CalledAsItShows", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// Points the speech client library at another server address while it lives.
struct ScopedSpeechAddress
{
    explicit ScopedSpeechAddress(const QString &address) { qputenv("SPEECHD_ADDRESS", address.toLocal8Bit()); }
    ~ScopedSpeechAddress() { qunsetenv("SPEECHD_ADDRESS"); }
};

// Puts the search path for programs in place while it lives.
struct ScopedPath
{
    explicit ScopedPath(const QByteArray &path)
        : saved(qgetenv("PATH"))
    {
        qputenv("PATH", path);
    }
    ~ScopedPath() { qputenv("PATH", saved); }
    QByteArray saved;
};

// Nothing listens where the client library looks for the service (its
// socket is gone): with speech-dispatcher installed, as it is here, the
// message says that the service does not answer; only where the program
// finds no speech-dispatcher does it say to install it.
TEST_F(SpeechDesktopTest, UnreachableServiceSwitchesSpeechOffAndSaysWhy)
{
    const struct
    {
        const char *what;
        bool installed;
        QString message;
    } cases[] = {
        {"installed", true, speech::serviceSilentMessage()},
        {"not found", false, speech::missingVoiceMessage()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        recorded.messages->boxes.clear();
        const ScopedSpeechAddress nowhere("unix_socket:" + dir.file("no-server.sock"));
        const ScopedPath path(c.installed ? qgetenv("PATH") : dir.path().toLocal8Bit());
        MainWindow &w = startSpeaking("张三\n");
        w.callName();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recorded.messages->boxes.isEmpty(); }, kServiceMs));

        EXPECT_EQ(recorded.messages->boxes, QStringList{"提示|" + c.message});
        EXPECT_FALSE(w.options().speakNames);
        EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
        window.reset();
    }
}

} // namespace
