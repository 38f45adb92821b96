// The options' and the window state's keys in set.ini, read and written
// through OptionsFile against real files: the defaults, malformed values,
// the order of the keys in a new file, and the keys written only once set.
#include "core/options_file.h"
#include "support/system_text.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

// Everything read, in one line, so that a failure shows every difference.
std::string describe(const StoredOptions &stored, int pickCount)
{
    const Options &o = stored.options;
    // Chained arg() calls fill the lowest marker left, so their order must follow the markers'
    // numbers. Flags come out as 0 or 1, as in set.ini.
    QString text = QStringLiteral("cantts=%1 ttsname=%2 shunxu=%3 keepround=%4 savehistory=%5 canrun=%6 "
                                  "canautomin=%7 softautomin=%8 canplaywav=%9 labelfontscale=%10")
                       .arg(o.speakNames)
                       .arg(o.voiceName)
                       .arg(o.listOrder)
                       .arg(o.keepRound)
                       .arg(o.recordHistory)
                       .arg(o.flashBeforeCall)
                       .arg(o.minimizeAfterCall)
                       .arg(o.minimizeAfterStart)
                       .arg(o.countdownEndSound)
                       .arg(o.nameGrowsWithWindow);
    // The delay is shown twice, as the text the file holds and as the number taken from it,
    // because the two can differ: a text of abc gives 'abc'=5.
    text += QStringLiteral(" mintime='%1'=%2 hotkeys=").arg(stored.minimizeSecondsText).arg(stored.minimizeSeconds);
    for (const KeyCombination &hotkey : stored.hotkeys)
        text += QStringLiteral("%1+%2,").arg(hotkey.key).arg(hotkey.modifiers);
    text += QStringLiteral(" pickcount=%1").arg(pickCount);
    return text.toStdString();
}

const QString kDefaultVoice = QString::fromUtf8(key::ttsname.defaultValue);

// The end sound and the growing name are the two flags that are on by default. 115 and 114 are the
// key codes of F4 and F3; hotkeys 4 and 5 are 0+0, which means none.
std::string defaults()
{
    return "cantts=0 ttsname=" + kDefaultVoice.toStdString() +
           " shunxu=0 keepround=0 savehistory=0 canrun=0 canautomin=0 softautomin=0 canplaywav=1"
           " labelfontscale=1 mintime='5'=5 hotkeys=115+0,114+0,117+0,0+0,0+0, pickcount=4";
}

struct ReadCase
{
    // Becomes the last part of the test's name through the lambda that ends the instantiation, so
    // GoogleTest needs it to be unique and made of letters, digits or underscores.
    const char *name;
    QByteArray file; // empty: no set.ini at all
    std::string read;
};

// GoogleTest finds this through the namespace of its argument, so it has to stay beside ReadCase.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const ReadCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionsFileRead : public ::testing::TestWithParam<ReadCase>
{
};

// The case's bytes go into a fresh directory, and what is read from there is compared as one line.
// The pick count has a read of its own and joins the options in describe().
TEST_P(OptionsFileRead, ReadsEachOptionOrItsDefault)
{
    TempDir dir;
    if (!GetParam().file.isEmpty())
        dir.write("set.ini", GetParam().file);
    const OptionsFile file(dir.path());
    EXPECT_EQ(describe(file.read(), file.readPickCount()), GetParam().read);
}

// In Malformed, shunxu=2 counts as on and comes out as 1. A hotkey's key and modifiers fall back
// separately: HotKey_Key=x gives the default 115, yet its HotKey_Shift=$2 is still read as 2.
// HotKey_Key2=0x73 gives 115 and not that hotkey's default of 114, which shows that it was read.
// AnotherSection shows that keys outside [set] have no effect.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFileRead,
    ::testing::Values(
        ReadCase{"NoFile", "", defaults()}, ReadCase{"EmptySection", "[set]\r\n", defaults()},
        ReadCase{"AnotherSection", "[other]\r\ncantts=1\r\nmintime=9\r\npickcount=7\r\n", defaults()},
        ReadCase{
            "EverySet",
            "[set]\r\ncantts=1\r\nttsname=English\r\nshunxu=1\r\nkeepround=1\r\nsavehistory=1\r\ncanrun=1\r\n"
            "canautomin=1\r\nsoftautomin=1\r\ncanplaywav=0\r\nlabelfontscale=0\r\nmintime=12\r\nHotKey_Key=65\r\nHotKey_Shift=2\r\n"
            "HotKey_Key2=66\r\nHotKey_Shift2=4\r\nHotKey_Key3=0\r\nHotKey_Shift3=0\r\nHotKey_Key4=120\r\n"
            "HotKey_Shift4=1\r\nHotKey_Key5=121\r\nHotKey_Shift5=2\r\npickcount=3\r\n",
            "cantts=1 ttsname=English shunxu=1 keepround=1 savehistory=1 canrun=1 canautomin=1 softautomin=1 "
            "canplaywav=0 labelfontscale=0 mintime='12'=12 hotkeys=65+2,66+4,0+0,120+1,121+2, pickcount=3"},
        // Numbers the way Delphi wrote them are read; anything else is the
        // key's default, and mintime's text is shown as it stands.
        ReadCase{
            "Malformed",
            "[set]\r\ncantts=abc\r\nshunxu=2\r\ncanplaywav=\r\nlabelfontscale=no\r\nmintime= abc \r\nHotKey_Key=x\r\n"
            "HotKey_Shift=$2\r\nHotKey_Key2=0x73\r\npickcount=many\r\n",
            "cantts=0 ttsname=" + kDefaultVoice.toStdString() +
                " shunxu=1 keepround=0 savehistory=0 canrun=0 canautomin=0 softautomin=0 canplaywav=1"
                " labelfontscale=1 mintime='abc'=5 hotkeys=115+2,115+0,117+0,0+0,0+0, pickcount=4"},
        ReadCase{"DelayTooLongForANumber", "[set]\r\nmintime=99999999999\r\n",
                 "cantts=0 ttsname=" + kDefaultVoice.toStdString() +
                     " shunxu=0 keepround=0 savehistory=0 canrun=0 canautomin=0 softautomin=0 canplaywav=1"
                     " labelfontscale=1 mintime='99999999999'=5 hotkeys=115+0,114+0,117+0,0+0,0+0, pickcount=4"}),
    [](const auto &info) { return std::string(info.param.name); });

// The options dialog's change: what the file held, changed as a user would,
// and written.
struct WriteCase
{
    const char *name;
    QByteArray before; // empty: no set.ini at all
    std::function<void(StoredOptions &)> change;
    QByteArray after;
};

void PrintTo(const WriteCase &c, std::ostream *os)
{
    *os << c.name;
}

class OptionsFileWrite : public ::testing::TestWithParam<WriteCase>
{
};

// The result depends on the file as well as on the options: keepround turned off is written as 0
// where the key was stored, and left out where it was not.
TEST_P(OptionsFileWrite, WritesTheChangeByTheRules)
{
    TempDir dir;
    if (!GetParam().before.isEmpty())
        dir.write("set.ini", GetParam().before);
    StoredOptions stored = OptionsFile(dir.path()).read();
    GetParam().change(stored);
    OptionsFile(dir.path()).write(stored);
    EXPECT_EQ(dir.read("set.ini"), GetParam().after);
}

// What is added when the file holds none of these six keys, in the order they are written. A case
// that changes one of the values, such as DelayAsTyped, spells the lines out instead.
const QByteArray kUnset = "cantts=0\r\nmintime=5\r\ncanautomin=0\r\nsoftautomin=0\r\ncanrun=0\r\nshunxu=0\r\n";
// Hotkeys 1 to 3 at their defaults. They are kept apart from kUnset because a new keepround or
// savehistory goes between the two, and a new labelfontscale or hotkey 4 or 5 after them.
const QByteArray kFirstThreeHotKeys =
    "HotKey_Key=115\r\nHotKey_Shift=0\r\nHotKey_Key2=114\r\nHotKey_Shift2=0\r\nHotKey_Key3=117\r\nHotKey_Shift3=0\r\n";

// A key the file already holds is changed where it stands, and a new one is added behind the
// others. So KeptRoundUntickedOnceStored has keepround=0 right under [set], while KeptRoundTicked
// has keepround=1 after shunxu. Once stored, such a key is written even at its default, or the old
// value would come back at the next read.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsFileWrite,
    ::testing::Values(
        // A first confirmation without changes: the keys the dialog always
        // writes, in this order; keepround, savehistory and hotkeys 4 and 5 stay
        // out.
        WriteCase{"NewFile", "", [](StoredOptions &) {},
                  systemLineEnds("[set]\ncantts=0\nmintime=5\ncanautomin=0\nsoftautomin=0\ncanrun=0\nshunxu=0\n"
                                 "HotKey_Key=115\nHotKey_Shift=0\nHotKey_Key2=114\nHotKey_Shift2=0\n"
                                 "HotKey_Key3=117\nHotKey_Shift3=0\n")},
        WriteCase{"VoiceFirst", "[set]\r\n", [](StoredOptions &s) { s.options.voiceName = "English"; },
                  "[set]\r\nttsname=English\r\n" + kUnset + kFirstThreeHotKeys},
        // Unchanged, as the dialog hands it on where the user picked none,
        // the voice stays as stored; an empty one, the automatic choice,
        // replaces one stored.
        WriteCase{"UnchangedVoiceStaysAsStored", "[set]\r\nttsname=gone\r\n", [](StoredOptions &) {},
                  "[set]\r\nttsname=gone\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"EmptyVoiceReplacesAStoredOne", "[set]\r\nttsname=English\r\n",
                  [](StoredOptions &s) { s.options.voiceName.clear(); },
                  "[set]\r\nttsname=\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"DelayAsTyped", "[set]\r\n",
                  [](StoredOptions &s) {
                      // The text and the number are set together, as they are one setting. The
                      // file gets the text as typed, 007, where writing the number would give 7.
                      s.minimizeSecondsText = "007";
                      s.minimizeSeconds = 7;
                  },
                  "[set]\r\ncantts=0\r\nmintime=007\r\ncanautomin=0\r\nsoftautomin=0\r\ncanrun=0\r\nshunxu=0\r\n" +
                      kFirstThreeHotKeys},
        WriteCase{"EndSoundIsNotTheDialogs", "[set]\r\n", [](StoredOptions &s) { s.options.countdownEndSound = false; },
                  "[set]\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"KeptRoundTicked", "[set]\r\n", [](StoredOptions &s) { s.options.keepRound = true; },
                  "[set]\r\n" + kUnset + "keepround=1\r\n" + kFirstThreeHotKeys},
        WriteCase{"KeptRoundUntickedOnceStored", "[set]\r\nkeepround=1\r\n",
                  [](StoredOptions &s) { s.options.keepRound = false; },
                  "[set]\r\nkeepround=0\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"HistoryTicked", "[set]\r\n", [](StoredOptions &s) { s.options.recordHistory = true; },
                  "[set]\r\n" + kUnset + "savehistory=1\r\n" + kFirstThreeHotKeys},
        WriteCase{"HistoryUntickedOnceStored", "[set]\r\nsavehistory=1\r\n",
                  [](StoredOptions &s) { s.options.recordHistory = false; },
                  "[set]\r\nsavehistory=0\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"HistoryAndKeptRoundTicked", "[set]\r\n",
                  [](StoredOptions &s) { s.options.recordHistory = s.options.keepRound = true; },
                  "[set]\r\n" + kUnset + "savehistory=1\r\nkeepround=1\r\n" + kFirstThreeHotKeys},
        WriteCase{"PickHotKeySet", "[set]\r\n",
                  [](StoredOptions &s) {
                      // The array counts from 0, so index 3 is hotkey 4, stored as HotKey_Key4 and
                      // HotKey_Shift4. Its default is none, so the pair is added once a key is
                      // set.
                      s.hotkeys[3] = {65, 2};
                  },
                  "[set]\r\n" + kUnset + kFirstThreeHotKeys + "HotKey_Key4=65\r\nHotKey_Shift4=2\r\n"},
        WriteCase{"PickHotKeyClearedOnceStored", "[set]\r\nHotKey_Key4=65\r\nHotKey_Shift4=2\r\n",
                  [](StoredOptions &s) { s.hotkeys[3] = {}; },
                  "[set]\r\nHotKey_Key4=0\r\nHotKey_Shift4=0\r\n" + kUnset + kFirstThreeHotKeys},
        WriteCase{"UndoHotKeySet", "[set]\r\n",
                  [](StoredOptions &s) {
                      s.hotkeys[4] = {90, 2};
                  },
                  "[set]\r\n" + kUnset + kFirstThreeHotKeys + "HotKey_Key5=90\r\nHotKey_Shift5=2\r\n"},
        WriteCase{"UndoHotKeyClearedOnceStored", "[set]\r\nHotKey_Key5=90\r\nHotKey_Shift5=2\r\n",
                  [](StoredOptions &s) { s.hotkeys[4] = {}; },
                  "[set]\r\nHotKey_Key5=0\r\nHotKey_Shift5=0\r\n" + kUnset + kFirstThreeHotKeys},
        // On by default, the name's growing with the window is written once
        // it is turned off, and from then on.
        WriteCase{"NameGrowingTurnedOff", "[set]\r\n", [](StoredOptions &s) { s.options.nameGrowsWithWindow = false; },
                  "[set]\r\n" + kUnset + kFirstThreeHotKeys + "labelfontscale=0\r\n"},
        WriteCase{"NameGrowingOnOnceStored", "[set]\r\nlabelfontscale=0\r\n",
                  [](StoredOptions &s) { s.options.nameGrowsWithWindow = true; },
                  "[set]\r\nlabelfontscale=1\r\n" + kUnset + kFirstThreeHotKeys},
        // Left out, hotkey 1 would come back as F4 at the next start.
        WriteCase{"CallHotKeyClearedIsWrittenAsNone", "[set]\r\n", [](StoredOptions &s) { s.hotkeys[0] = {}; },
                  "[set]\r\n" + kUnset +
                      "HotKey_Key=0\r\nHotKey_Shift=0\r\nHotKey_Key2=114\r\nHotKey_Shift2=0\r\nHotKey_Key3=117\r\n"
                      "HotKey_Shift3=0\r\n"}),
    [](const auto &info) { return std::string(info.param.name); });

// The two calls save one key each: cantts is changed on its own line and pickcount, not there yet,
// goes to the end. A full write() would have added the dialog's other keys, from mintime to the
// hotkeys.
TEST(OptionsFile, WhatIsRememberedOutsideTheDialog)
{
    TempDir dir;
    dir.write("set.ini", "[set]\r\ncantts=1\r\nttsname=English\r\n");
    OptionsFile(dir.path()).writePickCount(6);
    OptionsFile(dir.path()).writeSpeechOff();
    EXPECT_EQ(dir.read("set.ini"), "[set]\r\ncantts=0\r\nttsname=English\r\npickcount=6\r\n");
    EXPECT_EQ(OptionsFile(dir.path()).readPickCount(), 6);
    EXPECT_FALSE(OptionsFile(dir.path()).read().options.speakNames);
}

// The window's state: its defaults, and what a malformed value falls back to.
TEST(OptionsFile, ReadsTheWindowStateOrItsDefaults)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        // Empty when neither coordinate can be read. One alone is enough, with 0 for the other:
        // formtop=30 gives (0, 30), but formleft=x without a formtop gives no position.
        std::optional<QPoint> position;
        QSize size;
        // The colour's text, not checked on reading: nocolour comes back unchanged, while the same
        // text for the back colour gives black.
        QString fontColor;
        ColorValue backColor;
        bool borderless;
    };
    // In EverySet, formheight=$C8 is hexadecimal, 12 * 16 + 8 = 200, and formleft=-8 shows that a
    // negative position is kept. In Malformed, yes is not a number, so borderless stays false.
    for (const Case &c : {
             Case{"NoFile", "", std::nullopt, QSize(473, 149), "clLime", colors::clBlack, false},
             Case{"OneCoordinate", "[set]\r\nformtop=30\r\n", QPoint(0, 30), QSize(473, 149), "clLime", colors::clBlack,
                  false},
             Case{"EverySet",
                  "[set]\r\nformleft=-8\r\nformtop=20\r\nformwidth=600\r\nformheight=$C8\r\n"
                  "labelfontcolor=clRed\r\nbackcolor=clWhite\r\nBorderStyleNone=1\r\n",
                  QPoint(-8, 20), QSize(600, 200), "clRed", colors::clWhite, true},
             Case{"Malformed",
                  "[set]\r\nformleft=x\r\nformwidth=abc\r\nlabelfontcolor=nocolour\r\nbackcolor=nocolour\r\n"
                  "BorderStyleNone=yes\r\n",
                  std::nullopt, QSize(473, 149), "nocolour", colors::clBlack, false},
         }) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        if (!c.file.isEmpty())
            dir.write("set.ini", c.file);
        const WindowState state = OptionsFile(dir.path()).readWindowState();
        EXPECT_EQ(state.position, c.position);
        EXPECT_EQ(state.size, c.size);
        // No case stores a font name, a font size or FormTransparent, so the checks of these three
        // hold their defaults whatever else the file says.
        EXPECT_EQ(state.fontName, QString::fromUtf8(key::labelfontname.defaultValue));
        EXPECT_EQ(state.fontSize, 60);
        EXPECT_EQ(state.fontColor, c.fontColor) << "kept as stored";
        EXPECT_EQ(state.backColor, c.backColor);
        EXPECT_EQ(state.borderless, c.borderless);
        EXPECT_FALSE(state.transparent);
    }
}

// The window state does not wait for a change as some options do: FormTransparent=0 is written
// into the new file although it is the default.
TEST(OptionsFile, WritesTheWholeWindowStateAtShutdown)
{
    TempDir dir;
    // The back colour goes out as a dollar sign and eight hexadecimal digits, leading zeros kept;
    // the font colour is text and goes out as it is.
    OptionsFile(dir.path())
        .writeWindowState({
            .position = QPoint(-8, 20),
            .size = QSize(600, 200),
            .fontName = "Serif",
            .fontSize = 0,
            .fontColor = "clRed",
            .backColor = 0x00563412,
            .borderless = true,
            .transparent = false,
        });
    EXPECT_EQ(dir.read("set.ini"),
              systemLineEnds("[set]\nformwidth=600\nformheight=200\nformleft=-8\nformtop=20\nlabelfontsize=0\n"
                             "labelfontname=Serif\nlabelfontcolor=clRed\nbackcolor=$00563412\nBorderStyleNone=1\n"
                             "FormTransparent=0\n"));
}

} // namespace
