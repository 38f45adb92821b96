/*
 * Plays calls, listings and previews on a main window whose speech service is a recording one,
 * then compares what was spoken, connected, listed and told. A test sets the service up first
 * (capabilities, installed voices, kept listing), starts the window, acts, and lets settle() run
 * the event loop before it reads the recordings, since the voice objects work on threads of their
 * own. Holding the listings stops one midway, which shows what waits for it. The functions that
 * choose among voices are checked by tables without a window.
 */
#include "app/name_label.h"
#include "dialogs/voice_box.h"
#include "speech/speech_messages.h"
#include "speech/voice_cache.h"
#include "speech/voice_choice.h"
#include "speech/voice_list.h"
#include "speech/voice_output.h"
#include "support/main_window_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>

namespace {

// The text after the plus sign makes a variant of a base voice: kPinyinAdam is a variant of
// kPinyin. The tables derive the variant flag from that sign, so a base voice's name must not
// contain one.
constexpr char kPinyin[] = "Chinese (Mandarin, latin as Pinyin)";
constexpr char kPinyinAdam[] = "Chinese (Mandarin, latin as Pinyin)+Adam";
constexpr char kMandarin[] = "Chinese (Mandarin, latin as English)";
// The recording service answers at once; this only bounds a broken test.
constexpr int kSettleMs = 5000;
using Step = RecordingSpeechService::Step;

// Takes the text by the enumerator's value, so the texts must stay in the order of
// RecordingSpeechService::Step, and a step added there needs its text here.
const char *stepName(Step step)
{
    static const char *const names[] = {"None", "Connect", "Voices", "SelectVoice", "Speak"};
    return names[static_cast<int>(step)];
}

// Gives an entry in the form in which the recording service lists what it spoke: the voice, a bar,
// the text. An empty voice stands for the service's default one.
QString spokenWith(const QString &voice, const QString &text)
{
    return voice + u'|' + text;
}

} // namespace

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup, which does not look in there for a type declared elsewhere.
void PrintTo(Step step, std::ostream *os)
{
    *os << stepName(step);
}

namespace {

// Ends the test's name with the step, as in Connect, where GoogleTest would otherwise put a
// running number.
std::string testName(const ::testing::TestParamInfo<Step> &info)
{
    return stepName(info.param);
}

// The rows of the tables below carry their names, for the test names and the
// failure messages.
struct CaseName
{
    // A template, so that one namer serves rows of different types. The name may be a const char *
    // or, as in LookupCase, a std::string; both convert to the result. Names must be unique within
    // a suite and keep to letters, digits and underscores.
    template <typename Case>
    std::string operator()(const ::testing::TestParamInfo<Case> &info) const
    {
        return info.param.name;
    }
};

// Takes part only for types whose `name` converts to std::string, so other types of this namespace
// keep GoogleTest's own printing. Without this overload a failing row would be shown as the bytes
// of its struct.
template <typename Case>
    requires requires(const Case &c)
    {
        std::string(c.name);
    }
void PrintTo(const Case &c, std::ostream *os)
{
    *os << c.name;
}

// A main window with speech on, calling in list order.
class SpeechTest : public MainWindowTest
{
protected:
    // The window's voices as the options dialog works on them: it lists
    // them afresh and tries one out with the previewing voice.
    speech::Speaker &speaker() { return window->optionsDialogContext().speaker; }

    // GoogleTest calls this also after an assertion has ended a test early, so a listing that the
    // test left held is released here in any case.
    void TearDown() override
    {
        // A held listing would keep the voice objects' threads from ending.
        recorded.speech.holdListings(false);
        MainWindowTest::TearDown();
    }

    // The list order makes the called names predictable, and the automatic minimizing lets a test
    // see that a call went through to its end. The window is started but not shown: tests of what
    // happens at the first showing call show() themselves.
    MainWindow &startSpeaking(const QString &voiceName, const QByteArray &names = "张三\n")
    {
        return start(("[set]\ncantts=1\nshunxu=1\ncanautomin=1\nttsname=" + voiceName + "\n").toUtf8(), names);
    }

    // Runs the window's event loop until no voice object has work left.
    void settle()
    {
        // The assertion below ends just this function when the time runs out. Callers therefore
        // wrap it in ASSERT_NO_FATAL_FAILURE, without which they would go on and read recordings
        // that are not complete.
        MainWindow &w = *window;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                // A listing that still waits for the calls to pause does not count as work, so
                // settle() returns before it. Tests that want it call listUnlessListed() and
                // settle again.
                return !w.speaker().voices().isListing() && !w.speaker().speaking() && !speaker().previewVoice().busy();
            },
            kSettleMs));
    }

    // Calls the next name and waits until it has been dealt with.
    void call()
    {
        // callName() shows the name and hands the speaking over; waiting after it keeps the calls
        // apart. Without the wait a later call can take the place of one not yet spoken, which
        // some tests below bring about by calling callName() directly.
        window->callName();
        ASSERT_NO_FATAL_FAILURE(settle());
    }

    // The service's capabilities the window's voice objects are made with.
    void workLike(const platform::SpeechCapabilities &service) { recorded.speech.setCapabilities(service); }

    // Both boxes are compared as 提示, a bar and the text. The text comes from the speech code
    // itself, so these tests check which message is told and MissingVoiceMessage checks its
    // wording.
    QString missingVoiceBox() const { return "提示|" + speech::missingVoiceMessage(); }
    QString previewFailedBox() const { return "提示|" + speech::previewFailedMessage(); }
};

// The same calls with either service's capabilities.
struct ServiceCase
{
    const char *name;
    platform::SpeechCapabilities service;
};

class EachService : public SpeechTest, public ::testing::WithParamInterface<ServiceCase>
{
protected:
    // The capabilities are set before the test's body runs, because they must be there when
    // start() makes the voice objects.
    void SetUp() override { workLike(service()); }
    // Tests ask this for single capabilities, such as listAfterEachCall, so an expectation follows
    // from how a service works and not from its name.
    const platform::SpeechCapabilities &service() const { return GetParam().service; }
};

INSTANTIATE_TEST_SUITE_P(Services, EachService,
                         ::testing::Values(ServiceCase{"SpeechDispatcher", kSpeechDispatcherCapabilities},
                                           ServiceCase{"Sapi", kSapiCapabilities}),
                         CaseName());

struct LookupCase
{
    // A std::string, since lookupCases() puts the service's name in front: "Sapi" and "Exact" give
    // "SapiExact".
    std::string name;
    platform::SpeechCapabilities service;
    QStringList installed;
    QString voiceName;
    QStringList spoken;
};

class SpeakNameLookup : public SpeechTest, public ::testing::WithParamInterface<LookupCase>
{
};

// A voice is found by its name with letter case ignored, and spoken() must show the installed
// spelling. In the rows where nothing is spoken the call still has to go through: the name is
// shown, the window is minimized and speech stays on.
TEST_P(SpeakNameLookup, SpeaksWithTheConfiguredInstalledVoice)
{
    workLike(GetParam().service);
    recorded.speech.install(GetParam().installed);
    MainWindow &w = startSpeaking(GetParam().voiceName);
    ASSERT_NO_FATAL_FAILURE(call());

    EXPECT_EQ(Drive::nameText(w), "张三");
    EXPECT_EQ(recorded.speech.spoken(), GetParam().spoken);
    // Moves the test's clock on by the whole delay, so the minimizing is due now and needs no real
    // waiting.
    clock.advance(w.autoMinimize().delayMs());
    EXPECT_EQ(recorded.application->minimizeCount, 1) << "armed whether or not the name was spoken";
    // An installed voice that is not found is not treated as a failure here: the option, set.ini
    // and the message boxes stay as they were.
    EXPECT_TRUE(w.options().speakNames);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=1"));
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
}

// Four rows for either service and two for SAPI alone make ten cases. In
// FirstOfTwoDifferingInCase, "voice B" equals both installed names when case is ignored, and the
// one listed first is taken.
std::vector<LookupCase> lookupCases()
{
    // Found alike by either service.
    const std::vector<LookupCase> installed{
        LookupCase{"Exact", {}, {"English", kPinyin}, kPinyin, {spokenWith(kPinyin, "张三")}},
        LookupCase{"LetterCaseIgnored",
                   {},
                   {"English", kPinyin},
                   "chinese (MANDARIN, latin as pinyin)",
                   {spokenWith(kPinyin, "张三")}},
        LookupCase{"FirstOfTwoDifferingInCase", {}, {"Voice b", "VOICE B"}, "voice B", {"Voice b|张三"}},
        LookupCase{"Variant",
                   {},
                   {kPinyin, kPinyinAdam},
                   "chinese (mandarin, latin as pinyin)+ADAM",
                   {spokenWith(kPinyinAdam, "张三")}},
    };
    std::vector<LookupCase> cases;
    for (const auto &[prefix, service] :
         {std::pair{"SpeechDispatcher", kSpeechDispatcherCapabilities}, std::pair{"Sapi", kSapiCapabilities}}) {
        // Taken by value, because the name and the service are filled in per service and the row
        // is used again for the next one.
        for (LookupCase c : installed) {
            c.name = prefix + c.name;
            c.service = service;
            cases.push_back(c);
        }
    }
    // Without stand-ins a voice that is not installed speaks no name.
    cases.push_back(
        LookupCase{"SapiNotInstalledIsSilent", kSapiCapabilities, {"English"}, "Microsoft Simplified Chinese", {}});
    cases.push_back(LookupCase{"SapiNoneInstalledIsSilent", kSapiCapabilities, {}, kPinyin, {}});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeakNameLookup, ::testing::ValuesIn(lookupCases()), CaseName());

// No voice set: each name is read by a voice of its letters, whatever the
// interface's language, before the voices are listed (speech-dispatcher's
// choice by language) and after.
struct LettersCase
{
    const char *name;
    QByteArray languageLine;
};

class NoVoiceSet : public SpeechTest, public ::testing::WithParamInterface<LettersCase>
{
};

// Calls the three names twice, first with the service's own choice by language and then with the
// choice from the listing. Both must come to the same voices, so that a listing in the background
// does not change who reads a name.
TEST_P(NoVoiceSet, EachNameIsReadByAVoiceOfItsLetters)
{
    workLike(kSpeechDispatcherCapabilities);
    // The second list gives the language tags of the voices by position, here "en" for English and
    // the pinyin tag for kPinyin.
    recorded.speech.install({"English", kPinyin}, {"en", "cmn-LATN-PINYIN"});
    start("[set]\ncantts=1\nshunxu=1\n" + GetParam().languageLine, "Ann\n张三\n王Amy\n");
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(call());
    // Checked between the two rounds: it shows that the first three names were spoken without a
    // listing.
    EXPECT_EQ(recorded.speech.listings(), 0);
    speaker().voices().listUnlessListed(); // as the calls' pause ends
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_TRUE(speaker().voices().latest().has_value());
    for (int i = 0; i < 3; ++i)
        ASSERT_NO_FATAL_FAILURE(call());
    // 王Amy goes to the Mandarin voice: one Chinese character in the name decides, although the
    // rest is in Latin letters.
    const QStringList round{spokenWith("English", "Ann"), spokenWith(kPinyin, "张三"), spokenWith(kPinyin, "王Amy")};
    // The list has three names and is called in order, so the fourth to sixth calls are the same
    // names again.
    EXPECT_EQ(recorded.speech.spoken(), round + round);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    EXPECT_FALSE(dir.read("set.ini").contains("ttsname")) << "no voice is stored";
}

INSTANTIATE_TEST_SUITE_P(Cases, NoVoiceSet,
                         ::testing::Values(LettersCase{"UnderChinese", ""},
                                           LettersCase{"UnderEnglish", "language=en\n"}),
                         CaseName());

// With speech-dispatcher a name is never left silent without a word: a
// voice that speaks Chinese stands in, and without one speech goes off with
// the missing-voice message.
struct StandInCase
{
    const char *name;
    QStringList installed;
    QStringList languages;
    QByteArray ttsnameLine; // empty: set.ini names no voice
    QString speaker; // empty: nothing can speak
    // Who speaks on a run that has not listed the voices yet: the service's
    // own choice of the named voice or its Mandarin one (empty: its default).
    QString unlistedSpeaker;
};

class SpeakNameStandIn : public SpeechTest, public ::testing::WithParamInterface<StandInCase>
{
};

// Calls two names before the voices are listed and one after. The first two go to unlistedSpeaker
// and the third to speaker, or, where nobody can speak Chinese, the third call is the one that
// tells so and switches speech off.
TEST_P(SpeakNameStandIn, SpeaksWithTheChineseVoiceOrSaysThereIsNone)
{
    const StandInCase &c = GetParam();
    workLike(kSpeechDispatcherCapabilities);
    recorded.speech.install(c.installed, c.languages);
    MainWindow &w = start("[set]\ncantts=1\nshunxu=1\n" + c.ttsnameLine, "张三\n李四\n王五\n");
    ASSERT_NO_FATAL_FAILURE(call());
    ASSERT_NO_FATAL_FAILURE(call());
    // The first run on a machine speaks before it lists, and lists once the
    // calls pause; what the listing shows is told then.
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "nothing is known before the listing";
    // Handed to the service before anything is known about its voices, also in the rows without a
    // Chinese voice; there the service's default voice gets them.
    const QStringList spoken{spokenWith(c.unlistedSpeaker, "张三"), spokenWith(c.unlistedSpeaker, "李四")};
    EXPECT_EQ(recorded.speech.listings(), 0);
    // The listing is due but waits for the calls to pause. The next line stands for the end of
    // that pause, so the test need not wait for it.
    ASSERT_TRUE(w.speaker().voices().waitsForQuiet());
    speaker().voices().listUnlessListed();
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(call());

    EXPECT_EQ(Drive::nameText(w), "王五");
    // Without a voice for Chinese the third name is shown but not spoken. The box comes once, and
    // the switched-off option is written to set.ini as well, so that the next run starts silent.
    if (c.speaker.isEmpty()) {
        EXPECT_EQ(recorded.speech.spoken(), spoken);
        EXPECT_EQ(recorded.messages->boxes, QStringList{missingVoiceBox()});
        EXPECT_FALSE(w.options().speakNames);
        EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
        return;
    }
    EXPECT_EQ(recorded.speech.spoken(), spoken + QStringList{spokenWith(c.speaker, "王五")});
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a stand-in is told in the options dialog, not at a call";
    EXPECT_TRUE(w.options().speakNames);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=1\n"));
}

// A configured voice that is installed reads the Chinese names even if it is an English one:
// "english" gives English, not kPinyin. A Cantonese voice, tagged yue, does not stand in, so
// NotInstalledNoChinese ends with speech off.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakNameStandIn,
    ::testing::Values(
        StandInCase{"NoneConfigured", {"English", kPinyin}, {"en", "cmn-LATN-PINYIN"}, "", kPinyin, kPinyin},
        StandInCase{"ConfiguredNotInstalled",
                    {"English", kPinyin},
                    {"en", "cmn-LATN-PINYIN"},
                    "ttsname=Microsoft Simplified Chinese\n",
                    kPinyin,
                    kPinyin},
        StandInCase{"ConfiguredInstalled",
                    {"English", kPinyin},
                    {"en", "cmn-LATN-PINYIN"},
                    "ttsname=english\n",
                    "English",
                    "English"},
        // A Mandarin voice under another language tag than espeak-ng's is
        // found by the listing only.
        StandInCase{"BlankConfigured", {"Deutsch", "中文"}, {"de", "zh_CN"}, "ttsname= \n", "中文", ""},
        StandInCase{"NotInstalledNoChinese",
                    {"English", "粤语"},
                    {"en", "yue"},
                    "ttsname=Microsoft Simplified Chinese\n",
                    "",
                    ""},
        StandInCase{"NoneConfiguredNoChinese", {"English"}, {"en"}, "", "", ""},
        StandInCase{"NoVoices", {}, {}, "ttsname=Microsoft Simplified Chinese\n", "", ""}),
    CaseName());

struct ChineseVoiceCase
{
    const char *name;
    std::vector<platform::SpeechVoice> voices;
    QString chosen; // empty: none
};

class ChineseVoice : public ::testing::TestWithParam<ChineseVoiceCase>
{
};

TEST_P(ChineseVoice, IsTheOneThatSpeaksMandarinBest)
{
    // The result is null where no voice speaks Mandarin. It becomes an empty string below, so that
    // such rows compare like the others.
    const platform::SpeechVoice *voice = speech::chineseVoice(GetParam().voices);
    EXPECT_EQ(voice ? voice->description : QString(), GetParam().chosen);
}

// A voice as espeak-ng would list it, in the order description, variant, module, name, language.
// The description serves as the name too, and a plus sign in it sets the variant flag.
platform::SpeechVoice espeak(const QString &description, const QString &language)
{
    return {description, description.contains(u'+'), "espeak-ng", description, language};
}

// The order of preference shows in the rows: the pinyin base voice wins although its variant is
// listed before it; another engine's Mandarin voice wins over espeak-ng's plain one; among other
// engines the first in order is taken. The tag decides, not the description: zh-yue is refused
// although it begins with zh, and "Mandarin?" without a tag is refused too.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChineseVoice,
    ::testing::Values(
        ChineseVoiceCase{"EspeakPinyinOverPlainMandarin",
                         {espeak("English", "en"), espeak(kMandarin, "cmn"),
                          espeak(QString(kMandarin) + "+Adam", "cmn"), espeak(kPinyinAdam, "cmn-LATN-PINYIN"),
                          espeak(kPinyin, "cmn-LATN-PINYIN")},
                         kPinyin},
        ChineseVoiceCase{"EspeakPlainMandarinAlone", {espeak("English", "en"), espeak(kMandarin, "cmn")}, kMandarin},
        ChineseVoiceCase{"OtherEnginesMandarinFirstInOrder",
                         {espeak(kMandarin, "cmn"),
                          {"Xiaoyan", false, "rhvoice", "xiaoyan", "zh_CN"},
                          {"Huihui", false, "other", "huihui", "zh-Hans"}},
                         "Xiaoyan"},
        ChineseVoiceCase{
            "VariantWhenNoBaseVoice", {espeak("English", "en"), espeak(kPinyinAdam, "cmn-latn-pinyin")}, kPinyinAdam},
        ChineseVoiceCase{"CantoneseAndOthersAreNotMandarin",
                         {espeak("Cantonese", "yue"), espeak("Chinese (Cantonese)", "zh-yue"), espeak("Hakka", "hak"),
                          espeak("Mandarin?", "")},
                         ""},
        ChineseVoiceCase{"None", {}, ""}),
    CaseName());

// One choice by speech::chooseVoice. The last two fields have defaults, so a row names them just
// where the interface is not Chinese or the English voices are missing.
struct ChooseCase
{
    const char *name;
    QString voiceName;
    bool standIns;
    QString called; // the name to be read
    QString chosen; // empty: none
    // True where another voice reads in place of a configured one that is missing. With no voice
    // configured it stays false: the choice by letters is then the normal case.
    bool standIn;
    Language language = Language::chinese();
    bool englishInstalled = true;
};

class ChooseVoice : public ::testing::TestWithParam<ChooseCase>
{
};

TEST_P(ChooseVoice, ConfiguredOrTheStandInForTheNamesLetters)
{
    std::vector<platform::SpeechVoice> voices{espeak("English", "en"), espeak("English+Adam", "en"),
                                              espeak(kPinyin, "cmn-LATN-PINYIN")};
    // Removes the first two entries, English and its variant, so they must stay at the front of
    // the list above. kPinyin is left alone.
    if (!GetParam().englishInstalled)
        voices.erase(voices.begin(), voices.begin() + 2);
    const speech::VoiceChoice choice =
        speech::chooseVoice(voices, GetParam().voiceName, GetParam().standIns, GetParam().language, GetParam().called);
    EXPECT_EQ(choice.voice ? choice.voice->description : QString(), GetParam().chosen);
    EXPECT_EQ(choice.standIn, GetParam().standIn);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseVoice,
    ::testing::Values(
        // A configured voice reads every name.
        ChooseCase{"Installed", "ENGLISH", true, "张三", "English", false},
        ChooseCase{"InstalledNoStandIns", "english", false, "张三", "English", false},
        ChooseCase{"InstalledEnglish", kPinyin, true, "Ann", kPinyin, false, Language::english()},
        // Otherwise, with stand-ins, the voice for the name's letters, a
        // base voice before its variants.
        ChooseCase{"NotInstalled", "Microsoft Simplified Chinese", true, "张三", kPinyin, true},
        ChooseCase{"NotInstalledLatinName", "Microsoft Simplified Chinese", true, "Ann", "English", true},
        ChooseCase{"NotInstalledNoStandIns", "Microsoft Simplified Chinese", false, "张三", "", false},
        ChooseCase{"NoneConfigured", "", true, "张三", kPinyin, false},
        ChooseCase{"NoneConfiguredLatinName", "", true, "Ann", "English", false},
        ChooseCase{"NoneConfiguredNoStandIns", "", false, "张三", "", false},
        ChooseCase{"NoneConfiguredEnglish", "", true, "Ann", "English", false, Language::english()},
        ChooseCase{"NoneConfiguredEnglishHanName", "", true, "张三", kPinyin, false, Language::english()},
        ChooseCase{"NotInstalledEnglish", "Microsoft Zira", true, "Ann", "English", true, Language::english()},
        ChooseCase{"NoEnglishVoiceEnglish", "", true, "Ann", kPinyin, false, Language::english(), false}),
    CaseName());

// Which voice reads a name where none is chosen, and in which language it
// is asked for before the voices are listed.
struct NameVoiceCase
{
    // A row states two results for the same name: the language asked for while no listing is
    // there, and the voice chosen once there is one.
    const char *name;
    QString called;
    Language language;
    QString reading; // the reading language's code
    QString chosen; // empty: none
    QStringList leftOut = {}; // voices not installed
};

class NameVoice : public ::testing::TestWithParam<NameVoiceCase>
{
};

TEST_P(NameVoice, SpeaksTheNamesLetters)
{
    const NameVoiceCase &c = GetParam();
    speech::VoiceListing voices;
    // As espeak-ng lists them: the Caribbean English voice first, no voice
    // tagged "en" alone.
    for (const platform::SpeechVoice &voice :
         {espeak("English (Caribbean)", "en-029"), espeak("English (Great Britain)", "en-GB"),
          espeak("English (America)+Adam", "en-US"), espeak("English (America)", "en-US"), espeak(kMandarin, "cmn"),
          espeak(kPinyin, "cmn-LATN-PINYIN"), espeak("German", "de"), espeak("Russian", "ru")}) {
        // The voices are dropped by their description, so an entry of leftOut must be spelled as
        // in the list above; a misspelled one would leave its voice installed.
        if (!c.leftOut.contains(voice.description))
            voices.push_back(voice);
    }
    // This takes no voices, so it stays the same where a voice is missing: "Olivia" under German
    // is asked for in "de" even when the German voice is left out and an American one reads it.
    EXPECT_EQ(speech::readingLanguage(c.called, c.language).code(), c.reading);
    const platform::SpeechVoice *voice = speech::nameVoice(voices, c.called, c.language);
    EXPECT_EQ(voice ? voice->description : QString(), c.chosen);
}

// Every English voice of the list in the test above, the variant included. One left out of here
// would still read the name in LatinWithoutEnglish, where the Mandarin voice is expected.
const QStringList kEnglishVoices{"English (Caribbean)", "English (Great Britain)", "English (America)+Adam",
                                 "English (America)"};

// For Latin names the American base voice is chosen, although the Caribbean and British ones and
// its own variant are listed before it. Digits have no letters of their own and follow the
// interface's language. Where no voice fits, the last row stays without one: under Chinese an
// English voice does not read 张三, while under English it does.
INSTANTIATE_TEST_SUITE_P(
    Cases, NameVoice,
    ::testing::Values(
        NameVoiceCase{"HanUnderEnglish", "欧阳明月", Language::english(), "zh", kPinyin},
        NameVoiceCase{"HanUnderChinese", "欧阳明月", Language::chinese(), "zh", kPinyin},
        NameVoiceCase{"HanBeyondTheBasicPlane", "𠀋一", Language::english(), "zh", kPinyin},
        // The Mandarin voice reads the Latin word too; another would say
        // "Chinese letter" for the character.
        NameVoiceCase{"HanAfterLatin", "Amy Wang 王", Language::english(), "zh", kPinyin},
        NameVoiceCase{"HanBeforeLatin", "王Amy", Language::english(), "zh", kPinyin},
        NameVoiceCase{"LatinUnderChinese", "Olivia Brown", Language::chinese(), "en", "English (America)"},
        NameVoiceCase{"LatinUnderEnglish", "Olivia Brown", Language::english(), "en", "English (America)"},
        NameVoiceCase{"LatinWithAccentsUnderEnglish", "Zoë Núñez", Language::english(), "en", "English (America)"},
        NameVoiceCase{"LatinUnderALanguageInLatinLetters", "Olivia", Language("de"), "de", "German"},
        NameVoiceCase{"LatinUnderALanguageInOtherLetters", "Olivia", Language("ru"), "en", "English (America)"},
        NameVoiceCase{"OtherLettersUnderTheirLanguage", "Иван", Language("ru"), "ru", "Russian"},
        NameVoiceCase{"OtherLettersUnderChinese", "Иван", Language::chinese(), "zh", kPinyin},
        NameVoiceCase{"DigitsUnderEnglish", "12", Language::english(), "en", "English (America)"},
        NameVoiceCase{"DigitsUnderChinese", "12", Language::chinese(), "zh", kPinyin},
        NameVoiceCase{"NoNameUnderEnglish", "", Language::english(), "en", "English (America)"},
        // Where no voice speaks the reading language.
        NameVoiceCase{"LatinWithoutItsLanguage", "Olivia", Language("de"), "de", "English (America)", {"German"}},
        NameVoiceCase{"LatinWithoutEnglish", "Olivia", Language::chinese(), "en", kPinyin, kEnglishVoices},
        NameVoiceCase{"HanWithoutMandarinUnderEnglish",
                      "张三",
                      Language::english(),
                      "zh",
                      "English (America)",
                      {kMandarin, kPinyin}},
        NameVoiceCase{"HanWithoutMandarinUnderChinese", "张三", Language::chinese(), "zh", "", {kMandarin, kPinyin}}),
    CaseName());

struct StartCase
{
    const char *name;
    QByteArray setIni;
    bool listed;
};

class StartUpListing : public SpeechTest, public ::testing::WithParamInterface<StartCase>
{
};

// Follows one start from making the voice objects, through the first showing, to the listing in
// the background, with speech on and off. Showing the window just makes the listing due; it begins
// when the quiet period ends.
TEST_P(StartUpListing, ComesOnceTheServiceHasBeenLeftAlone)
{
    recorded.speech.install({kPinyin});
    // Held before the start, so that the listing can be seen while it is under way and so that
    // listUnlessListed() is shown not to wait for it.
    recorded.speech.holdListings(true);
    MainWindow &w = start(GetParam().setIni, "张三\n");
    // Called for its effect alone: the previewing voice object is then there too, and the
    // connection count below speaks for it as well.
    speaker().previewVoice();
    EXPECT_EQ(recorded.speech.connections(), 0) << "creating the voice objects connects nothing";

    w.show();
    EXPECT_EQ(w.speaker().voices().waitsForQuiet(), GetParam().listed);
    if (w.speaker().voices().waitsForQuiet())
        speaker().voices().listUnlessListed(); // the quiet period ends; it returns although the listing is held up
    // The listing begins on the speech thread, when that thread gets to it.
    if (GetParam().listed)
        EXPECT_TRUE(QTest::qWaitFor([this] { return recorded.speech.listings() == 1; }, kSettleMs));
    else
        QTest::qWait(50);
    // With speech off nothing can be waited for, so the test gave an unwanted listing 50 ms to
    // show itself before this count.
    EXPECT_EQ(recorded.speech.listings(), GetParam().listed ? 1 : 0);

    // Must come before settle(), which waits for the listing to end and would run out of time
    // while it is held.
    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(w.speaker().voices().latest().has_value(), GetParam().listed);
}

INSTANTIATE_TEST_SUITE_P(Cases, StartUpListing,
                         ::testing::Values(StartCase{"SpeechOn", "[set]\ncantts=1\n", true},
                                           StartCase{"SpeechOff", "[set]\ncantts=0\n", false}),
                         CaseName());

// As the window first shows, the service loads the voice the first call
// will speak with, without a sound, so that the first name of a freshly
// started service is not held up by it.
struct WarmUpCase
{
    // The rows differ in what is known at start-up. With no listing kept, the name from set.ini
    // goes to the service as it is; with one, it is looked up there, so "english" becomes English
    // and a missing voice becomes kPinyin.
    const char *name;
    QByteArray setIni;
    QStringList cached; // as an earlier run listed them; empty: none kept
    QStringList warmedUp;
};

class WarmUp : public SpeechTest, public ::testing::WithParamInterface<WarmUpCase>
{
};

TEST_P(WarmUp, LoadsTheVoiceOfTheFirstCallSilently)
{
    const WarmUpCase &c = GetParam();
    workLike(kSpeechDispatcherCapabilities);
    speech::VoiceListing cached;
    for (const QString &voice : c.cached)
        cached.push_back({voice, false, "recording", voice, voice == kPinyin ? "cmn-LATN-PINYIN" : ""});
    recorded.services.voiceCache = dir.file("cache/voices");
    // With nothing cached no file is written, so the window finds the path empty as on a first
    // run.
    if (!cached.empty())
        speech::writeVoiceCache(recorded.services.voiceCache, cached);
    recorded.speech.install({"English", kPinyin}, {"en", "cmn-LATN-PINYIN"});
    MainWindow &w = start(c.setIni, "张三\n");
    EXPECT_EQ(recorded.speech.connections(), 0) << "not before the window shows";
    w.show();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(recorded.speech.warmedUp(), c.warmedUp);
    // Warming up may connect and load a voice, but it must not count as speaking, nor bring on a
    // listing or a message.
    EXPECT_TRUE(recorded.speech.spoken().isEmpty());
    EXPECT_EQ(recorded.speech.listings(), 0);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());

    ASSERT_NO_FATAL_FAILURE(call());
    // The expected speaker is the voice warmed up: loading another one would leave the first call
    // to wait all the same. With speech off the list is empty, so its first element is not taken.
    const QStringList spoken = c.warmedUp.isEmpty() ? QStringList{} : QStringList{spokenWith(c.warmedUp[0], "张三")};
    EXPECT_EQ(recorded.speech.spoken(), spoken) << "with the voice warmed up";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WarmUp,
    ::testing::Values(WarmUpCase{"NoListingKept", "[set]\ncantts=1\nttsname=English\n", {}, {"English"}},
                      WarmUpCase{
                          "ListingKept", "[set]\ncantts=1\nttsname=english\n", {"English", kPinyin}, {"English"}},
                      WarmUpCase{"StandInForAWindowsVoice",
                                 "[set]\ncantts=1\nttsname=Microsoft Simplified Chinese\n",
                                 {"English", kPinyin},
                                 {kPinyin}},
                      WarmUpCase{"SpeechOff", "[set]\ncantts=0\nttsname=English\n", {"English", kPinyin}, {}}),
    CaseName());

// A call made while the voice is being warmed up is handed over as soon as
// the warm-up's request is: it waits for no sound and no loading.
TEST_F(SpeechTest, CallDuringTheWarmUpIsSpokenRightAfterIt)
{
    workLike(kSpeechDispatcherCapabilities);
    recorded.speech.install({kPinyin}, {"cmn-LATN-PINYIN"});
    MainWindow &w = startSpeaking(kPinyin, "张三\n");
    w.show();
    // No events are processed between showing the window and this call, so the call comes while
    // the warm-up is still pending. Both must go through: the voice is warmed up and the name is
    // spoken, each once.
    w.callName();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(recorded.speech.warmedUp(), QStringList{kPinyin});
    EXPECT_EQ(recorded.speech.spoken(), QStringList{spokenWith(kPinyin, "张三")});
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
}

// The capabilities decide whether there is a warm-up. With SAPI's, showing the window does not
// even connect to the service.
TEST_F(SpeechTest, NoWarmUpWhereTheServiceLoadsAVoiceAtOnce)
{
    workLike(kSapiCapabilities);
    recorded.speech.install({kPinyin}, {"cmn-LATN-PINYIN"});
    MainWindow &w = startSpeaking(kPinyin, "张三\n");
    w.show();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_TRUE(recorded.speech.warmedUp().isEmpty());
    EXPECT_EQ(recorded.speech.connections(), 0);
}

TEST_P(EachService, LaterCallsSpeakWithoutWaitingForAListing)
{
    // speech-dispatcher answers no other client while it lists its voices,
    // so there later calls list nothing; SAPI lists after each call.
    recorded.speech.install({kPinyin});
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    ASSERT_NO_FATAL_FAILURE(call());
    speaker().voices().listUnlessListed(); // as once the calls pause, where the first call has not listed
    ASSERT_NO_FATAL_FAILURE(settle());
    // Both services have listed once by now, though at different moments, so the counts below
    // start from the same number.
    EXPECT_EQ(recorded.speech.listings(), 1) << "the first call, or the pause after it, lists";

    recorded.speech.holdListings(true); // a listing would hold the calls up
    w.callName();
    // Waits for the recorded name and not with settle(): with SAPI a listing follows the name and
    // is held, so settle() would not return in time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.speech.spoken().size() == 2; }, kSettleMs));
    w.callName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.speech.spoken().size() == 3; }, kSettleMs));

    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(recorded.speech.spoken(),
              (QStringList{spokenWith(kPinyin, "张三"), spokenWith(kPinyin, "李四"), spokenWith(kPinyin, "王五")}));
    // SAPI adds a listing after the second and the third call to the first one: 1 + 2 = 3.
    // speech-dispatcher stays at the one from before.
    EXPECT_EQ(recorded.speech.listings(), service().listAfterEachCall ? 3 : 1);
    EXPECT_FALSE(w.speaker().voices().isListing());
}

// The first run on a machine has no listing kept from an earlier one: the
// service chooses the voice by its name, or its Mandarin one, and the
// voices are listed once the calls pause, for the later calls and the
// next run.
TEST_F(SpeechTest, FirstRunSpeaksAtOnceAndListsOnceTheCallsPause)
{
    workLike(kSpeechDispatcherCapabilities);
    // The path is set but nothing is written there, so the window starts without a kept listing;
    // the first listing then creates the file that is read at the end.
    recorded.services.voiceCache = dir.file("cache/voices");
    recorded.speech.install({"English", kPinyin}, {"en", "cmn-LATN-PINYIN"});
    recorded.speech.holdListings(true); // a listing would hold the calls up
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    w.show();
    w.callName();
    // The first name is spoken although a listing would be held up, which shows that it did not
    // wait for one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.speech.spoken().size() == 1; }, kSettleMs));
    w.callName();
    ASSERT_TRUE(QTest::qWaitFor([&] { return recorded.speech.spoken().size() == 2; }, kSettleMs));
    EXPECT_EQ(recorded.speech.listings(), 0);
    EXPECT_TRUE(w.speaker().voices().waitsForQuiet());

    speaker().voices().listUnlessListed(); // the calls pause
    // Released only after the listing has been asked for. settle() then waits for its end, so that
    // the third call finds it.
    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(call());
    EXPECT_EQ(recorded.speech.spoken(),
              (QStringList{spokenWith(kPinyin, "张三"), spokenWith(kPinyin, "李四"), spokenWith(kPinyin, "王五")}));
    EXPECT_EQ(recorded.speech.listings(), 1);
    EXPECT_EQ(recorded.speech.unlistedChoices(), 3) << "the warm-up and two calls; the third chose from the listing";
    EXPECT_FALSE(w.speaker().voices().waitsForQuiet());
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    // Reads the file itself, since the next run has nothing else to go by. Both installed voices
    // must be in it.
    const std::optional<speech::VoiceListing> kept = speech::readVoiceCache(recorded.services.voiceCache);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->size(), 2u) << "for the next run";
}

// speech-dispatcher answers no one while it lists its voices, for seconds
// under load: a call made meanwhile would count as failed. It speaks once
// the listing has ended, with the voice the listing gives.
TEST_F(SpeechTest, CallsWhileListingSpeakOnceListed)
{
    workLike(kSpeechDispatcherCapabilities);
    recorded.speech.install({"English", kPinyin}, {"en", "cmn-LATN-PINYIN"});
    // Holds the listing that refresh() starts below, so that both calls fall into it.
    recorded.speech.holdListings(true);
    MainWindow &w = startSpeaking("Microsoft Simplified Chinese", "张三\n李四\n");
    speaker().voices().refresh(); // as when the options dialog opens
    w.callName();
    w.callName();
    // Gives the calls time to speak or to connect if they did not wait. The next two checks would
    // pass too early without it.
    QTest::qWait(50);
    EXPECT_TRUE(recorded.speech.spoken().isEmpty());
    EXPECT_EQ(recorded.speech.connections(), 1) << "only the listing's";

    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(Drive::nameText(w), "李四");
    // Both calls waited for the listing. The second took the place of the first, so 张三 is dropped
    // and 李四, the name on screen, is spoken.
    EXPECT_EQ(recorded.speech.spoken(), QStringList{spokenWith(kPinyin, "李四")}) << "only the name on screen";
    // Zero, because the two calls were held back until the listing could choose; the service was
    // not asked for a voice by name.
    EXPECT_EQ(recorded.speech.unlistedChoices(), 0);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a stand-in is told in the options dialog, not at a call";
    EXPECT_TRUE(w.options().speakNames);
}

// Installs the voice between the first and the second call. The second still goes by the old
// listing; only after refresh() does the third find the new voice.
TEST_P(EachService, AVoiceInstalledMeanwhileIsUsedOnceListedAfresh)
{
    // Where a Chinese voice stands in for a missing one, it is always there.
    const QStringList standIn = service().chineseStandIn ? QStringList{"中文"} : QStringList{};
    const auto installed = [&](const QStringList &voices) { recorded.speech.install(standIn + voices, {"zh"}); };
    const auto standInSays = [&](const char *name) {
        return service().chineseStandIn ? QStringList{spokenWith("中文", name)} : QStringList{};
    };
    installed({});
    MainWindow &w = startSpeaking(kPinyin, "一\n二\n三\n");
    speaker().voices().listUnlessListed(); // this run has listed the voices
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(call()); // not installed
    installed({kPinyin});
    ASSERT_NO_FATAL_FAILURE(call()); // still this run's listing
    speaker().voices().refresh(); // as the options dialog does when it opens
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(call());

    EXPECT_EQ(Drive::nameText(w), "三");
    EXPECT_EQ(recorded.speech.spoken(), standInSays("一") + standInSays("二") + QStringList{spokenWith(kPinyin, "三")});
}

// The listing is kept for the next run, whose first call need not wait: not
// for a listing, nor for a message about the voice. A kept listing without
// the configured voice may predate its installation: the service is asked
// for it by name, and the voices are listed afresh once the calls pause.
struct CacheCase
{
    // A row compares what an earlier run saw with what is installed now. Whether the voices are
    // listed afresh depends on the configured voice being in the kept listing, so the row for a
    // voice that is not installed lists again although nothing has changed.
    const char *name;
    QStringList cached; // as an earlier run listed them
    QStringList installed; // now
    QString voiceName;
    QString spokenBy;
    bool listedAfresh; // once the calls pause
};

class CachedListing : public SpeechTest, public ::testing::WithParamInterface<CacheCase>
{
};

TEST_P(CachedListing, ServesTheFirstCallAtOnce)
{
    const CacheCase &c = GetParam();
    workLike(kSpeechDispatcherCapabilities);
    // Both the kept and the installed voices get their language from here, so a voice has the same
    // tag before and after a fresh listing.
    const auto language = [](const QString &voice) { return voice == kPinyin ? "cmn-LATN-PINYIN" : QString(); };
    speech::VoiceListing cached;
    for (const QString &voice : c.cached)
        cached.push_back({voice, false, "recording", voice, language(voice)});
    QStringList languages;
    for (const QString &voice : c.installed)
        languages.append(language(voice));
    recorded.services.voiceCache = dir.file("cache/voices");
    // Written before the window starts, as a file from an earlier run would be.
    speech::writeVoiceCache(recorded.services.voiceCache, cached);
    recorded.speech.install(c.installed, languages);
    recorded.speech.holdListings(true); // a listing before the name would hold it up
    MainWindow &w = startSpeaking(c.voiceName);
    w.show(); // the cached listing stands in for the one after start-up
    ASSERT_NO_FATAL_FAILURE(call());

    EXPECT_EQ(recorded.speech.spoken(), QStringList{spokenWith(c.spokenBy, "张三")});
    // Still none, although the kept listing lacks the voice in two of the rows: the fresh one
    // waits until the calls pause.
    EXPECT_EQ(recorded.speech.listings(), 0);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());

    speaker().voices().listUnlessListed(); // the calls pause
    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    ASSERT_NO_FATAL_FAILURE(call());
    // The list has the single name 张三, so the second call is the same name. Its speaker stays the
    // same after a fresh listing.
    EXPECT_EQ(recorded.speech.spoken(), (QStringList{spokenWith(c.spokenBy, "张三"), spokenWith(c.spokenBy, "张三")}));
    EXPECT_EQ(recorded.speech.listings(), c.listedAfresh ? 1 : 0);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a stand-in is told in the options dialog, not at a call";
    EXPECT_TRUE(w.options().speakNames);
    const std::optional<speech::VoiceListing> kept = speech::readVoiceCache(recorded.services.voiceCache);
    ASSERT_TRUE(kept);
    // A fresh listing replaces the file. In VoiceInstalledSince one voice was kept and three are
    // installed, so three must be in it afterwards; without a fresh listing the file keeps its
    // size.
    EXPECT_EQ(kept->size(), static_cast<std::size_t>(c.listedAfresh ? c.installed.size() : c.cached.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CachedListing,
    ::testing::Values(CacheCase{"VoiceInTheCache", {"English", kPinyin}, {"English", kPinyin}, kPinyin, kPinyin, false},
                      CacheCase{
                          "VoiceInstalledSince", {"English"}, {"English", "Deutsch", kPinyin}, kPinyin, kPinyin, true},
                      // set.ini from the Windows program
                      CacheCase{"StandInForAVoiceNotInstalled",
                                {"English", kPinyin},
                                {"English", kPinyin},
                                "Microsoft Simplified Chinese",
                                kPinyin,
                                true}),
    CaseName());

// Writes a listing and reads it back field by field, then tries what must give no listing: a
// missing file, an empty path and a file of another kind. None of them may be an error, because a
// first run meets the same situation.
TEST(VoiceCache, KeepsEveryFieldAndRejectsWhatIsNotOne)
{
    TempDir dir;
    const speech::VoiceListing voices{{kPinyin, false, "espeak-ng", kPinyin, "cmn-LATN-PINYIN"},
                                      {kPinyinAdam, true, "espeak-ng", kPinyinAdam, "cmn-LATN-PINYIN"},
                                      {"Voice", false, "other", "voice", ""}};
    // The folders a/b are not there yet in the new temporary folder, so writing has to create
    // them.
    speech::writeVoiceCache(dir.file("a/b/voices"), voices);
    const std::optional<speech::VoiceListing> read = speech::readVoiceCache(dir.file("a/b/voices"));
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), voices.size());
    for (std::size_t i = 0; i < voices.size(); ++i) {
        EXPECT_EQ((*read)[i].description, voices[i].description);
        EXPECT_EQ((*read)[i].variant, voices[i].variant);
        EXPECT_EQ((*read)[i].module, voices[i].module);
        EXPECT_EQ((*read)[i].name, voices[i].name);
        EXPECT_EQ((*read)[i].language, voices[i].language);
    }
    EXPECT_FALSE(speech::readVoiceCache(dir.file("none")));
    EXPECT_FALSE(speech::readVoiceCache(QString()));
    dir.write("other", "[set]\nttsname=x\n");
    EXPECT_FALSE(speech::readVoiceCache(dir.file("other")));
}

// Of a large kept listing only what a call or the options dialog can need
// is read: the base voices, the first variant of each language of each
// module (a choice by language takes it where no base voice speaks the
// language) and the configured voice.
struct KeptForCallsCase
{
    const char *name;
    QString voiceName;
    QStringList kept;
};

class VoiceCacheForCalls : public ::testing::TestWithParam<KeptForCallsCase>
{
};

TEST_P(VoiceCacheForCalls, KeepsWhatACallCanNeed)
{
    TempDir dir;
    // Nine voices in which module, language and variant overlap. Klingon has variants but no base
    // voice, and English+Adam comes from two modules.
    const speech::VoiceListing voices{
        {"English", false, "espeak-ng", "en", "en"},
        {"English+Adam", true, "espeak-ng", "en+Adam", "en"},
        {"English+Bob", true, "espeak-ng", "en+Bob", "en"},
        {kPinyin, false, "espeak-ng", "cmn", "cmn-LATN-PINYIN"},
        {kPinyinAdam, true, "espeak-ng", "cmn+Adam", "cmn-LATN-PINYIN"},
        {"Chinese (Mandarin, latin as Pinyin)+Bob", true, "espeak-ng", "cmn+Bob", "cmn-LATN-PINYIN"},
        {"Klingon+Adam", true, "espeak-ng", "tlh+Adam", "tlh"},
        {"Klingon+Bob", true, "espeak-ng", "tlh+Bob", "tlh"},
        {"English+Adam", true, "other", "en+Adam", "en"},
    };
    speech::writeVoiceCache(dir.file("voices"), voices);
    const std::optional<speech::VoiceListing> read =
        speech::readVoiceCacheForCalls(dir.file("voices"), GetParam().voiceName);
    ASSERT_TRUE(read);
    QStringList kept;
    // The module goes in front, because the description alone would not tell the two English+Adam
    // entries apart.
    for (const platform::SpeechVoice &voice : *read)
        kept.append(voice.module + u':' + voice.description);
    EXPECT_EQ(kept, GetParam().kept);
    EXPECT_FALSE(speech::readVoiceCacheForCalls(dir.file("none"), GetParam().voiceName));
}

// Without a configured voice six of the nine are kept: two base voices and the first variant of
// four pairs of module and language. A configured Bob variant comes as the seventh, at its own
// place in the list and found with letter case ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceCacheForCalls,
    ::testing::Values(
        KeptForCallsCase{"NoVoiceConfigured",
                         "",
                         {"espeak-ng:English", "espeak-ng:English+Adam", QString("espeak-ng:") + kPinyin,
                          QString("espeak-ng:") + kPinyinAdam, "espeak-ng:Klingon+Adam", "other:English+Adam"}},
        KeptForCallsCase{"AVariantConfigured",
                         "chinese (mandarin, latin as pinyin)+bob",
                         {"espeak-ng:English", "espeak-ng:English+Adam", QString("espeak-ng:") + kPinyin,
                          QString("espeak-ng:") + kPinyinAdam, "espeak-ng:Chinese (Mandarin, latin as Pinyin)+Bob",
                          "espeak-ng:Klingon+Adam", "other:English+Adam"}}),
    CaseName());

// The listing kept from an earlier run is read once the window shows, off
// its thread. A call that comes before it has been read waits for it and
// speaks with the voice it gives, also a variant chosen in set.ini.
TEST_F(SpeechTest, CallBeforeTheKeptListingIsReadSpeaksWithItsVoice)
{
    workLike(kSpeechDispatcherCapabilities);
    // The second variant of its language and not the first, so a reading that keeps the first
    // variants alone would lose it. It is read because set.ini names it.
    const QString pinyinBob = QStringLiteral("Chinese (Mandarin, latin as Pinyin)+Bob");
    const QStringList installed{kPinyin, kPinyinAdam, pinyinBob, "English"};
    const QStringList languages{"cmn-LATN-PINYIN", "cmn-LATN-PINYIN", "cmn-LATN-PINYIN", "en"};
    speech::VoiceListing cached;
    for (qsizetype i = 0; i < installed.size(); ++i)
        cached.push_back({installed[i], installed[i].contains(u'+'), "recording", installed[i], languages[i]});
    recorded.services.voiceCache = dir.file("cache/voices");
    speech::writeVoiceCache(recorded.services.voiceCache, cached);
    recorded.speech.install(installed, languages);
    recorded.speech.holdListings(true); // a listing would hold the name up
    MainWindow &w = startSpeaking(pinyinBob);
    // Starting must not wait for a file, so the listing is not there until the window has been
    // shown and events have run.
    EXPECT_FALSE(w.speaker().voices().latest()) << "not read at start-up";

    w.show();
    w.callName();
    // No event has been processed since show(), so the call is certain to come before the listing
    // is read, however fast that goes.
    EXPECT_FALSE(w.speaker().voices().latest()) << "the call came before the listing was read";
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(recorded.speech.spoken(), QStringList{spokenWith(pinyinBob, "张三")});
    // The warm-up waited for the kept listing as well and loaded the voice that the call then
    // used.
    EXPECT_EQ(recorded.speech.warmedUp(), QStringList{pinyinBob});
    EXPECT_EQ(recorded.speech.listings(), 0);
    EXPECT_EQ(recorded.speech.unlistedChoices(), 0) << "chosen from the kept listing";
    EXPECT_TRUE(recorded.messages->boxes.isEmpty());
    ASSERT_TRUE(w.speaker().voices().latest());
    QStringList kept;
    for (const platform::SpeechVoice &voice : *w.speaker().voices().latest())
        kept.append(voice.description);
    // The short reading loses nothing here: two base voices, the first variant and the configured
    // one are all four, in the order of the file.
    EXPECT_EQ(kept, (QStringList{kPinyin, kPinyinAdam, pinyinBob, "English"}));
}

TEST_P(EachService, EachNameIsSpokenOnAFreshConnection)
{
    recorded.speech.install({kPinyin});
    startSpeaking(kPinyin, "张三\n李四\n");
    ASSERT_NO_FATAL_FAILURE(call());
    // Taken as a starting point, since the first call may connect for a listing too. The
    // difference below then belongs to the second call alone.
    const int afterFirst = recorded.speech.connections(); // (listing,) speaking
    ASSERT_NO_FATAL_FAILURE(call());
    EXPECT_EQ(recorded.speech.connections() - afterFirst, service().listAfterEachCall ? 2 : 1)
        << "speaking, and with SAPI listing afresh";
}

// Makes three calls without letting events run, then two more once those are dealt with. What is
// spoken may lag behind the screen, but the name on screen must be spoken in the end.
TEST_P(EachService, CallsBeforeTheVoicesAreListedSpeakOnlyTheNameOnScreen)
{
    recorded.speech.install({kPinyin});
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n王五\n赵六\n钱七\n");
    w.callName();
    w.callName();
    w.callName();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(Drive::nameText(w), "王五");
    // speech-dispatcher has the first name handed over at once, while on
    // screen, and the connection of the third ends it; the second was never
    // spoken.
    const QStringList first = service().speakBeforeListing ? QStringList{spokenWith(kPinyin, "张三")} : QStringList{};
    EXPECT_EQ(recorded.speech.spoken(), first + QStringList{spokenWith(kPinyin, "王五")});

    // Listed: a call in hand speaks, of those waiting for it only the latest.
    w.callName();
    // Made while 赵六 is in hand. 钱七 is the one call waiting, so both are spoken.
    w.callName();
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(recorded.speech.spoken(), first + QStringList({spokenWith(kPinyin, "王五"), spokenWith(kPinyin, "赵六"),
                                                             spokenWith(kPinyin, "钱七")}));
}

// The row names the step at which the service fails and whether that must switch speech off. It
// does where the name itself cannot be spoken, and does not where a listing fails that no name
// waits for.
struct FailureCase
{
    const char *name;
    platform::SpeechCapabilities service;
    Step step;
    bool listedBefore; // a call has already listed the voices
    bool speechOff;
};

class SpeakNameFailure : public SpeechTest, public ::testing::WithParamInterface<FailureCase>
{
};

TEST_P(SpeakNameFailure, SwitchesSpeechOffAndSaysSoOnce)
{
    const FailureCase &c = GetParam();
    workLike(c.service);
    recorded.speech.install({kPinyin});
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n王五\n赵六\n");
    // One complete call, so that the voices are chosen and, with SAPI, listed before the failure.
    // It uses up 张三, which moves the names of the later calls on by one.
    if (c.listedBefore) {
        ASSERT_NO_FATAL_FAILURE(call());
    }
    const QStringList spokenBefore = recorded.speech.spoken();

    // Set after the first call, so that call still succeeds; from here on the service fails at
    // this step.
    recorded.speech.failAt(c.step);
    w.callName();
    // Two calls meet the failure. The single box expected below shows that the second does not
    // report it again.
    w.callName(); // still in hand when the first one fails
    ASSERT_NO_FATAL_FAILURE(settle());

    // The service failed only at listing the voices, so both names were still spoken and speech
    // must stay on. The branch ends the test, since what follows is about speech switched off.
    if (!c.speechOff) {
        EXPECT_EQ(recorded.speech.spoken().size(), spokenBefore.size() + 2) << "the earlier listing serves both";
        speaker().voices().listUnlessListed(); // where the calls have not listed, the pause after them does
        ASSERT_NO_FATAL_FAILURE(settle());
        EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a failed listing in the background is not reported";
        EXPECT_TRUE(w.options().speakNames);
        return;
    }
    EXPECT_EQ(recorded.messages->boxes, QStringList{missingVoiceBox()});
    EXPECT_FALSE(w.options().speakNames);
    EXPECT_TRUE(dir.read("set.ini").contains("cantts=0\n"));
    EXPECT_EQ(recorded.speech.spoken(), spokenBefore);

    // Counted before one more call: the name must still come on screen, but the service must not
    // be asked again and no second box may come.
    const int connections = recorded.speech.connections();
    w.callName();
    QCoreApplication::processEvents();
    // 王五 is the third name. With a call made before the failure this is the fourth call, which
    // gives 赵六.
    EXPECT_EQ(Drive::nameText(w), c.listedBefore ? "赵六" : "王五");
    EXPECT_EQ(recorded.speech.connections(), connections) << "speech stays off";
    EXPECT_EQ(recorded.messages->boxes.size(), 1);
}

// Step::Voices shows the difference between the services. On a first call it leaves
// speech-dispatcher speaking but stops SAPI, which needs the listing for the first name; on a
// later call it stops neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpeakNameFailure,
    ::testing::Values(FailureCase{"FirstCallConnect", kSpeechDispatcherCapabilities, Step::Connect, false, true},
                      // speech-dispatcher speaks before it lists
                      FailureCase{"FirstCallVoices", kSpeechDispatcherCapabilities, Step::Voices, false, false},
                      FailureCase{"FirstCallSelectVoice", kSpeechDispatcherCapabilities, Step::SelectVoice, false,
                                  true},
                      FailureCase{"FirstCallSpeak", kSpeechDispatcherCapabilities, Step::Speak, false, true},
                      FailureCase{"LaterCallConnect", kSpeechDispatcherCapabilities, Step::Connect, true, true},
                      FailureCase{"LaterCallSelectVoice", kSpeechDispatcherCapabilities, Step::SelectVoice, true, true},
                      FailureCase{"LaterCallSpeak", kSpeechDispatcherCapabilities, Step::Speak, true, true},
                      FailureCase{"LaterListingVoices", kSpeechDispatcherCapabilities, Step::Voices, true, false},
                      FailureCase{"SapiFirstCallConnect", kSapiCapabilities, Step::Connect, false, true},
                      // SAPI lists before the first name
                      FailureCase{"SapiFirstCallVoices", kSapiCapabilities, Step::Voices, false, true},
                      FailureCase{"SapiFirstCallSelectVoice", kSapiCapabilities, Step::SelectVoice, false, true},
                      FailureCase{"SapiFirstCallSpeak", kSapiCapabilities, Step::Speak, false, true},
                      FailureCase{"SapiLaterCallConnect", kSapiCapabilities, Step::Connect, true, true},
                      FailureCase{"SapiLaterCallSelectVoice", kSapiCapabilities, Step::SelectVoice, true, true},
                      FailureCase{"SapiLaterCallSpeak", kSapiCapabilities, Step::Speak, true, true},
                      FailureCase{"SapiLaterListingVoices", kSapiCapabilities, Step::Voices, true, false}),
    CaseName());

// Speech fails while set.ini cannot be written: speech goes off all the
// same, the refused write and the missing voice are each told once, and
// later calls are quiet.
TEST_F(SpeechTest, AFailureThatCannotBeSavedIsToldOnce)
{
    recorded.speech.install({kPinyin});
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n王五\n");
    // Puts a folder where the file was. Opening that for writing fails for every user, while
    // taking away the write permission would not stop an administrator's account.
    QFile::remove(dir.file("set.ini"));
    QDir(dir.path()).mkdir("set.ini");

    recorded.speech.failAt(Step::Speak);
    w.callName();
    // The failure has been dealt with completely before the next two calls, so these show that a
    // speech option which could not be saved is still off in memory.
    ASSERT_NO_FATAL_FAILURE(settle());
    w.callName();
    w.callName();
    ASSERT_NO_FATAL_FAILURE(settle());

    EXPECT_FALSE(w.options().speakNames);
    EXPECT_EQ(recorded.messages->boxes, QStringList{missingVoiceBox()});
    ASSERT_EQ(recorded.messages->errors.size(), 1);
    // Just the beginning is compared, since the rest of the text is left open here.
    EXPECT_TRUE(recorded.messages->errors[0].startsWith("Unable to write to"));
}

struct MissingVoiceCase
{
    const char *name;
    // The system is a parameter and not that of the build, so the texts for both are checked
    // wherever the tests run.
    platform::SpeechSystem system;
    QString supportUrl;
    QString text;
};

class MissingVoiceMessage : public ::testing::TestWithParam<MissingVoiceCase>
{
};

// Written out here and not taken from the function, so that a changed wording is noticed. The
// other tests compare with the function's own text and would not see it.
const QString kLinuxMissingVoice =
    QStringLiteral("您勾选了“启用语音点名”，但系统中没有能朗读中文的语音库，或语音服务不能工作。"
                   "请安装 speech-dispatcher 和 speech-dispatcher-espeak-ng 两个软件包"
                   "（在终端中运行：sudo apt install speech-dispatcher speech-dispatcher-espeak-ng），"
                   "语音库的说明见 Rolvex 的 README 中的“Speech”一节。");
const QString kWindowsMissingVoice =
    QStringLiteral("您勾选了“启用语音点名”，但windowns系统没有安装有语音库或语音引擎。");

TEST_P(MissingVoiceMessage, SaysWhatToInstallAndNamesAPageOnlyWhenOneIsSet)
{
    EXPECT_EQ(speech::missingVoiceMessage(GetParam().system, GetParam().supportUrl), GetParam().text);
}

// The page comes in differently: the Linux text gets a short sentence with the page at its end,
// the Windows text a sentence with the page in its middle. Without a page neither sentence may be
// there.
INSTANTIATE_TEST_SUITE_P(
    Cases, MissingVoiceMessage,
    ::testing::Values(MissingVoiceCase{"Linux", platform::SpeechSystem::Linux, "", kLinuxMissingVoice},
                      MissingVoiceCase{"LinuxWithPage", platform::SpeechSystem::Linux, "https://example.org/help",
                                       kLinuxMissingVoice + "更多帮助见：https://example.org/help"},
                      MissingVoiceCase{"Windows", platform::SpeechSystem::Windows, "", kWindowsMissingVoice},
                      MissingVoiceCase{"WindowsWithPage", platform::SpeechSystem::Windows, "https://example.org/help",
                                       kWindowsMissingVoice +
                                           "可到官网：https://example.org/help中的“技术支持”中下载语音库。"}),
    CaseName());

TEST(MissingVoiceMessageOfThisBuild, IsThisSystemsWithTheConfiguredPage)
{
#ifdef Q_OS_WIN
    const platform::SpeechSystem system = platform::SpeechSystem::Windows;
#else
    // Whatever is not Windows counts as Linux here.
    const platform::SpeechSystem system = platform::SpeechSystem::Linux;
    EXPECT_FALSE(speech::missingVoiceMessage().contains("windowns"));
#endif
    // The call without arguments must give the same text as naming the system and the configured
    // page, which ties the tables above to what the program shows.
    EXPECT_EQ(speech::missingVoiceMessage(), speech::missingVoiceMessage(system, ROLVEX_SUPPORT_URL));
}

// The recording service's two ways of working are those of the real services.
TEST(SpeechCapabilities, AreThoseOfThisSystemsService)
{
    // The tables above rest on these two constants. Should the real service of this system come to
    // work differently, this test fails, and the constant has to follow before the other results
    // mean anything.
    const platform::SpeechCapabilities expected =
        platform::speechSystem() == platform::SpeechSystem::Windows ? kSapiCapabilities : kSpeechDispatcherCapabilities;
    EXPECT_TRUE(platform::createSpeech()->capabilities() == expected);
}

struct DialogVoicesCase
{
    const char *name;
    QStringList installed;
    QString selected;
    QStringList offered;
};

class DialogVoices : public ::testing::TestWithParam<DialogVoicesCase>
{
};

// The module and the language are left empty: the choice for the dialog goes by the description
// and the variant flag.
TEST_P(DialogVoices, AreTheBaseVoicesAndTheSelectedOne)
{
    speech::VoiceListing voices;
    for (const QString &voice : GetParam().installed)
        voices.push_back({voice, voice.contains(u'+'), QString(), voice, QString()});
    EXPECT_EQ(speech::dialogVoices(voices, GetParam().selected), GetParam().offered);
}

// The selected variant is found with letter case ignored and offered in its installed spelling, at
// its place in the list and not at the end. One that is not installed is not added.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialogVoices,
    ::testing::Values(DialogVoicesCase{"None", {}, kPinyin, {}},
                      DialogVoicesCase{"VariantsLeftOut",
                                       {"English", "English+Adam", kPinyin, kPinyinAdam},
                                       "",
                                       {"English", kPinyin}},
                      DialogVoicesCase{"SelectedVariantKeptInPlace",
                                       {"English", "English+Adam", kPinyin, kPinyinAdam},
                                       "english+adam",
                                       {"English", "English+Adam", kPinyin}},
                      DialogVoicesCase{"SelectedNotInstalled", {"English", "English+Adam"}, "Other+Adam", {"English"}}),
    CaseName());

// The settings dialog's voice box, filled as the dialog fills it.
class VoiceBoxTest : public SpeechTest
{
protected:
    // The texts in the box's order, so that one comparison covers the number, the order and the
    // spelling of the entries.
    QStringList entries() const
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts.append(box.itemText(i));
        return texts;
    }

    // Declared first and so destroyed last: the label below is its child and the VoiceBox belongs
    // to it.
    QComboBox box;
    // As a member it is destroyed before the box and takes itself out of the box's children.
    // Declared before the box, it would be deleted by the box although it was not created with
    // new.
    QLabel note{&box}; // which voices read the names: a child, as in the dialog
    VoiceBox &voices = *new VoiceBox(box, note); // the box owns it, as in the dialog
};

// Repeated here as the user sees it. The rows compare entries and selections with it, and the test
// expects isAutomatic() to be true for this entry alone.
const QString kAutomatic = QStringLiteral("自动（按名字的文字选择）");

struct VoiceBoxCase
{
    const char *name;
    QStringList installed;
    QStringList languages;
    QString voiceName;
    // Holds the stored voice's name as it is written in set.ini, or the automatic entry where none
    // is stored and the service can choose by letters.
    QStringList shownFirst; // while the voices are listed
    QStringList entries;
    QString selected; // empty: none
    QString note; // empty: none
    platform::SpeechCapabilities service = kSpeechDispatcherCapabilities;
};

class VoiceBoxFill : public VoiceBoxTest, public ::testing::WithParamInterface<VoiceBoxCase>
{
};

TEST_P(VoiceBoxFill, ShowsTheStoredVoiceUntilListedThenTheList)
{
    const VoiceBoxCase &c = GetParam();
    workLike(c.service);
    recorded.speech.install(c.installed, c.languages);
    // Holds the listing so that the box can be read in its first state; otherwise that state might
    // be over before the check.
    recorded.speech.holdListings(true);
    start();
    voices.fill(speaker().voices(), c.voiceName, Language::chinese());
    EXPECT_EQ(entries(), c.shownFirst) << "while the voices are listed";
    // A combo box without entries has the index -1. With one entry, that one is selected.
    EXPECT_EQ(box.currentIndex(), c.shownFirst.isEmpty() ? -1 : 0);

    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(entries(), c.entries);
    EXPECT_EQ(box.currentText(), c.selected);
    // indexOf gives -1 for a text that is not among the entries, which is also the box's index
    // when nothing is selected, so one line covers both kinds of row.
    EXPECT_EQ(box.currentIndex(), static_cast<int>(c.entries.indexOf(c.selected)));
    EXPECT_EQ(voices.isAutomatic(box.currentIndex()), c.selected == kAutomatic);
    EXPECT_EQ(note.text(), c.note);
    // The box may show the installed spelling or the automatic entry, but the stored text stays
    // until the user picks something. Opening and confirming the dialog therefore does not change
    // a voice that is missing on this machine.
    EXPECT_EQ(voices.voiceName(), c.voiceName) << "nothing picked: the stored voice stays";
    EXPECT_TRUE(recorded.speech.spoken().isEmpty()) << "filling the list previews nothing";
}

// Goes by position with the language tags on the next line, so the two lists must be changed
// together.
const QStringList kEspeakVoices{"English (Caribbean)", "English (America)", kPinyin};
const QStringList kEspeakLanguages{"en-029", "en-US", "cmn-LATN-PINYIN"};
// One line for Chinese names and one for Latin ones. English (America) stands in the second
// although the Caribbean voice is listed before it.
const QString kAutomaticNote =
    QStringLiteral("汉字的名字由“%1”朗读。\n拉丁字母的名字由“English (America)”朗读。").arg(kPinyin);

// The automatic entry depends on the languages: rows without tags have none, as no voice could be
// chosen by letters. Its note names just the kinds of letters that some voice reads, so with one
// English voice the Chinese line is missing. A stored voice that is not installed gets a sentence
// in front of the note.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceBoxFill,
    ::testing::Values(VoiceBoxCase{"StoredVoice",
                                   {"English", "English+Adam", kPinyin},
                                   {},
                                   kPinyin,
                                   {kPinyin},
                                   {"English", kPinyin},
                                   kPinyin,
                                   ""},
                      VoiceBoxCase{"LetterCaseIgnored",
                                   {"English", kPinyin},
                                   {},
                                   "chinese (mandarin, latin as pinyin)",
                                   {"chinese (mandarin, latin as pinyin)"},
                                   {"English", kPinyin},
                                   kPinyin,
                                   ""},
                      VoiceBoxCase{"StoredVariant",
                                   {kPinyin, kPinyinAdam, "English", "English+Adam"},
                                   {},
                                   kPinyinAdam,
                                   {kPinyinAdam},
                                   {kPinyin, kPinyinAdam, "English"},
                                   kPinyinAdam,
                                   ""},
                      // No voice reads names by their letters where none has a language.
                      VoiceBoxCase{"StoredVoiceNotInstalled",
                                   {"English", kPinyin},
                                   {},
                                   "Microsoft Simplified Chinese",
                                   {"Microsoft Simplified Chinese"},
                                   {"English", kPinyin},
                                   "",
                                   ""},
                      // The automatic entry, and the voices it reads with.
                      VoiceBoxCase{"NoneStored",
                                   kEspeakVoices,
                                   kEspeakLanguages,
                                   "",
                                   {kAutomatic},
                                   QStringList{kAutomatic} + kEspeakVoices,
                                   kAutomatic,
                                   kAutomaticNote},
                      VoiceBoxCase{"StoredVoiceBesideTheAutomaticEntry",
                                   kEspeakVoices,
                                   kEspeakLanguages,
                                   kPinyin,
                                   {kPinyin},
                                   QStringList{kAutomatic} + kEspeakVoices,
                                   kPinyin,
                                   ""},
                      VoiceBoxCase{"StoredVoiceNotInstalledReadsByTheLetters",
                                   kEspeakVoices,
                                   kEspeakLanguages,
                                   "Microsoft Simplified Chinese",
                                   {"Microsoft Simplified Chinese"},
                                   QStringList{kAutomatic} + kEspeakVoices,
                                   kAutomatic,
                                   "语音库“Microsoft Simplified Chinese”没有安装，现在按名字的文字自动选择。\n" +
                                       kAutomaticNote},
                      VoiceBoxCase{"OnlyLatinLettersRead",
                                   {"English (America)"},
                                   {"en-US"},
                                   "",
                                   {kAutomatic},
                                   {kAutomatic, "English (America)"},
                                   kAutomatic,
                                   "拉丁字母的名字由“English (America)”朗读。"},
                      // SAPI reads with the configured voice alone.
                      VoiceBoxCase{"SapiHasNoAutomaticEntry",
                                   kEspeakVoices,
                                   kEspeakLanguages,
                                   "",
                                   {},
                                   kEspeakVoices,
                                   "",
                                   "",
                                   kSapiCapabilities}),
    CaseName());

// What confirming the dialog stores: the user's pick, or else the stored
// voice as it was.
struct VoicePickCase
{
    const char *name;
    QString voiceName;
    // Counts the automatic entry as 0, so the voices begin at 1: English (America) is 2 and
    // kPinyin is 3.
    int picked; // the entry picked; -1: none
    bool activated; // picked by the user (rather than by the program)
    QString stored;
};

class VoiceBoxPick : public VoiceBoxTest, public ::testing::WithParamInterface<VoicePickCase>
{
};

TEST_P(VoiceBoxPick, GivesTheUsersPickOrTheStoredVoice)
{
    const VoicePickCase &c = GetParam();
    workLike(kSpeechDispatcherCapabilities);
    recorded.speech.install(kEspeakVoices, kEspeakLanguages);
    start();
    voices.fill(speaker().voices(), c.voiceName, Language::chinese());
    ASSERT_NO_FATAL_FAILURE(settle());
    if (c.picked >= 0) {
        // setCurrentIndex() does not emit activated(), which Qt keeps for the user's own choice.
        // The test emits it by hand where a row stands for a user's pick.
        box.setCurrentIndex(c.picked);
        if (c.activated)
            emit box.activated(c.picked);
    }
    // Also true for the automatic entry and for a stored voice that is gone: there is something to
    // store in all of the rows.
    EXPECT_TRUE(voices.hasVoice());
    EXPECT_EQ(voices.voiceName(), c.stored);
}

// "english (america)" is shown as the installed English (America), yet is stored as it was when
// nothing is picked. Picking the automatic entry clears the stored voice, also where that entry
// was selected already because the voice is missing.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceBoxPick,
    ::testing::Values(VoicePickCase{"NothingPickedNoneStored", "", -1, false, ""},
                      VoicePickCase{"NothingPickedNotInstalled", "gone", -1, false, "gone"},
                      VoicePickCase{"NothingPickedLetterCaseKept", "english (america)", -1, false, "english (america)"},
                      VoicePickCase{"VoicePicked", "", 2, true, "English (America)"},
                      VoicePickCase{"VoiceSelectedByTheProgram", "", 2, false, "English (America)"},
                      VoicePickCase{"AutomaticPickedOverAStoredVoice", kPinyin, 0, true, ""},
                      VoicePickCase{"AutomaticPickedOverOneNotInstalled", "gone", 0, true, ""},
                      VoicePickCase{"StoredVoicePickedAgain", kPinyin, 3, true, kPinyin}),
    CaseName());

TEST_F(VoiceBoxTest, EarlierListingShowsAtOnceAndAPickMadeMeanwhileStays)
{
    recorded.speech.install({"English", kPinyin});
    start();
    // Gives the window an earlier listing, which the box below can show at once.
    speaker().voices().refresh();
    ASSERT_NO_FATAL_FAILURE(settle());

    recorded.speech.install({"Deutsch", "English", kPinyin});
    recorded.speech.holdListings(true);
    voices.fill(speaker().voices(), "English", Language::chinese());
    EXPECT_EQ(entries(), (QStringList{"English", kPinyin}));
    EXPECT_EQ(box.currentText(), "English");
    // Picks kPinyin in the old list. In the new one the index 1 belongs to English, since Deutsch
    // comes in front, so the pick has to be carried over by its name.
    box.setCurrentIndex(1);

    recorded.speech.holdListings(false);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(entries(), (QStringList{"Deutsch", "English", kPinyin}));
    EXPECT_EQ(box.currentText(), kPinyin);
}

TEST_F(VoiceBoxTest, FailedListingKeepsAnEarlierOneOrLeavesTheBoxEmpty)
{
    recorded.speech.install({"English", kPinyin});
    // The first listing fails with none before it: the stored voice shown in the meantime is taken
    // out again and the box ends up empty.
    recorded.speech.failAt(Step::Voices);
    start();
    voices.fill(speaker().voices(), kPinyin, Language::chinese());
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(box.count(), 0);
    EXPECT_EQ(box.currentText(), "");

    recorded.speech.failAt(Step::None);
    // Succeeds, so there is now a listing to fall back on when the next one fails at connecting.
    speaker().voices().refresh();
    ASSERT_NO_FATAL_FAILURE(settle());
    recorded.speech.failAt(Step::Connect);
    voices.fill(speaker().voices(), kPinyin, Language::chinese());
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(entries(), (QStringList{"English", kPinyin}));
    EXPECT_EQ(box.currentText(), kPinyin);
    EXPECT_TRUE(recorded.messages->boxes.isEmpty()) << "a failed list is not reported";
}

// A row gives the entry whose voice is tried out. The languages matter just for the automatic
// entry, which has to choose by them.
struct PreviewCase
{
    const char *name;
    QStringList installed;
    QString entry; // empty: the automatic entry
    QStringList spoken; // empty: the preview fails
    QStringList languages = {};
};

class Preview : public SpeechTest, public ::testing::WithParamInterface<PreviewCase>
{
};

TEST_P(Preview, SpeaksWithThePickedVoiceOrSaysItCannot)
{
    // Kept in a variable, so that the file can be compared with it byte by byte after the preview.
    const QByteArray setIni = "[set]\ncantts=1\nttsname=English\n";
    recorded.speech.install(GetParam().installed, GetParam().languages);
    MainWindow &w = start(setIni, "张三\n");
    // The automatic entry tries out the voice that would read the sample as
    // a name (the tests' sample is in Chinese characters).
    if (GetParam().entry.isEmpty())
        speech::previewAutomaticVoice(speaker().previewVoice(), speaker().voices(), Language::english(),
                                      *recorded.messages);
    else
        speech::previewVoiceAt(speaker().previewVoice(), speaker().voices(), 0, GetParam().entry, *recorded.messages);
    ASSERT_NO_FATAL_FAILURE(settle());

    EXPECT_EQ(recorded.speech.spoken(), GetParam().spoken);
    // Exactly one of two things happens: the sample is spoken, or the box says that it cannot be.
    EXPECT_EQ(recorded.messages->boxes, GetParam().spoken.isEmpty() ? QStringList{previewFailedBox()} : QStringList{});
    EXPECT_EQ(dir.read("set.ini"), setIni);
    // A failed call switches speech off, a failed preview must not; and trying out another voice
    // does not store it.
    EXPECT_TRUE(w.options().speakNames);
    EXPECT_EQ(w.options().voiceName, "English");
}

// The picked text is taken as it stands: "VOICE B" speaks with the second of two voices that
// differ in case, where a voice named in set.ini would go to the first. A German voice alone
// cannot read the Chinese sample, so the automatic preview fails there.
INSTANTIATE_TEST_SUITE_P(
    Cases, Preview,
    ::testing::Values(
        PreviewCase{"Base", {"English", kPinyin}, kPinyin, {spokenWith(kPinyin, "语音库")}},
        PreviewCase{"Variant", {kPinyin, kPinyinAdam}, kPinyinAdam, {spokenWith(kPinyinAdam, "语音库")}},
        PreviewCase{"SecondOfTwoDifferingInCase", {"Voice b", "VOICE B"}, "VOICE B", {"VOICE B|语音库"}},
        PreviewCase{"NoLongerInstalled", {"English"}, kPinyin, {}},
        PreviewCase{"Automatic", {"English", kPinyin}, "", {spokenWith(kPinyin, "语音库")}, {"en", "cmn-LATN-PINYIN"}},
        PreviewCase{"AutomaticWithoutAVoiceOfItsLetters", {"Deutsch"}, "", {}, {"de"}}),
    CaseName());

TEST_F(SpeechTest, PreviewNeedsAPickedEntry)
{
    recorded.speech.install({"English", kPinyin});
    start();
    // Once without a picked entry and once with a blank text. Neither may reach the service, so no
    // connection is made and there is nothing to settle.
    speech::previewVoiceAt(speaker().previewVoice(), speaker().voices(), -1, "", *recorded.messages);
    speech::previewVoiceAt(speaker().previewVoice(), speaker().voices(), 1, " ", *recorded.messages);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorded.speech.connections(), 0);
}

// The parameter is the failing step itself, so there is no row type, and testName() names the
// tests.
class PreviewFailure : public SpeechTest, public ::testing::WithParamInterface<Step>
{
};

TEST_P(PreviewFailure, IsToldAndChangesNothing)
{
    const QByteArray setIni = "[set]\ncantts=1\nttsname=English\n";
    recorded.speech.install({"English", kPinyin});
    // The preview also fails at Step::Voices, so it depends on the service's listing of its voices
    // and not just on the picked name.
    recorded.speech.failAt(GetParam());
    MainWindow &w = start(setIni, "张三\n");
    speech::previewVoiceAt(speaker().previewVoice(), speaker().voices(), 1, kPinyin, *recorded.messages);
    ASSERT_NO_FATAL_FAILURE(settle());

    EXPECT_EQ(recorded.messages->boxes, QStringList{previewFailedBox()});
    EXPECT_EQ(dir.read("set.ini"), setIni);
    EXPECT_TRUE(w.options().speakNames);
    EXPECT_EQ(w.options().voiceName, "English");
}

// Step::None is left out: with it nothing fails and there would be no box to expect.
INSTANTIATE_TEST_SUITE_P(Steps, PreviewFailure,
                         ::testing::Values(Step::Connect, Step::Voices, Step::SelectVoice, Step::Speak), testName);

} // namespace

// 撤销点名 shows the call before again without reading it aloud again.
TEST_F(SpeechTest, ACallTakenBackIsNotReadAgain)
{
    recorded.speech.install({"English", kPinyin});
    MainWindow &w = startSpeaking(kPinyin, "张三\n李四\n");
    ASSERT_NO_FATAL_FAILURE(call());
    ASSERT_NO_FATAL_FAILURE(call());
    const QStringList spoken{spokenWith(kPinyin, "张三"), spokenWith(kPinyin, "李四")};
    // An assertion, because the last check compares with the same list and says something about
    // the undo only if both names have been spoken before it.
    ASSERT_EQ(recorded.speech.spoken(), spoken);
    Drive::action(w, "undo")->trigger();
    // Lets the notice's time run out on the test's clock, so that a reading started at its end
    // would be in the recording too.
    clock.advance(TakenBackNotice::kShownMs);
    ASSERT_NO_FATAL_FAILURE(settle());
    EXPECT_EQ(Drive::nameText(w), "张三");
    EXPECT_EQ(recorded.speech.spoken(), spoken);
}
