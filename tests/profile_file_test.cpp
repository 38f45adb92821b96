#include "core/app_error.h"
#include "core/profile_file.h"
#include "core/settings_file.h"
#include "core/system_text.h"
#include "support/system_text.h"
#include "support/temp_dir.h"

#include <QDir>
#include <QStringEncoder>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<QString> readValue(const QByteArray &file, const char *section, const char *key)
{
    TempDir dir;
    dir.write("set.ini", file);
    return ProfileFile(dir.file("set.ini")).read(section, key);
}

} // namespace

TEST(ProfileFile, Reading)
{
    const struct
    {
        QByteArray file;
        const char *key;
        std::optional<QString> value;
    } cases[] = {
        {"[set]\nformwidth=500\n", "formwidth", "500"},
        {"[SET]\r\nFormWidth=500\r\n", "formwidth", "500"},
        {"[ set ]\nformwidth=500", "formwidth", "500"},
        {"[set]\n  formwidth  =  500  \n", "formwidth", "500"},
        {"[set]\nttsname=\"Voice A\"\n", "ttsname", "Voice A"},
        {"[set]\nttsname='Voice A'\n", "ttsname", "Voice A"},
        {"[set]\nttsname=\"\"Voice\"\"\n", "ttsname", "\"Voice\""},
        {"[set]\nttsname=\"Voice\n", "ttsname", "\"Voice"},
        {"[set]\nttsname=\"Voice'\n", "ttsname", "\"Voice'"},
        {"[set]\nkey=a=b\n", "key", "a=b"},
        {"[set]\nkey=\n", "key", ""},
        {"[other]\nformwidth=500\n", "formwidth", std::nullopt},
        {"formwidth=500\n[set]\n", "formwidth", std::nullopt},
        {"[set]\nformwidth=1\n[set]\nformwidth=2\n", "formwidth", "1"},
        {"[set]\nformwidth=1\nformwidth=2\n", "formwidth", "1"},
        {"[set]\nlabelfontname=" + systemText("宋体") + "\n", "labelfontname", "宋体"},
        {"", "formwidth", std::nullopt},
        // A byte-order mark that begins a value is a character of it; one
        // that begins the file is the file's mark.
        {"[set]\nk=\xEF\xBB\xBF"
         "C\n",
         "k", u"\uFEFFC"_s},
        {"[set]\nk=\"\xEF\xBB\xBF\"\n", "k", u"\uFEFF"_s},
        {"[set]\nk=\xEF\xBB\xBF\xEF\xBB\xBF\n", "k", u"\uFEFF\uFEFF"_s},
        {"\xEF\xBB\xBF[set]\r\nk=C\r\n", "k", "C"},
        {"\xEF\xBB\xBF[set]\r\nk=\xEF\xBB\xBF"
         "C\r\n",
         "k", u"\uFEFFC"_s},
#ifndef Q_OS_WIN
        // In GB18030, as a file from elsewhere may hold it, followed by 你
        // (the Windows program reads the ANSI code page, GBK, which has no
        // byte-order mark).
        {"[set]\nk=\x84\x31\x95\x33\xC4\xE3\n", "k", u"\uFEFF你"_s},
#endif
    };
    for (const auto &c : cases)
        EXPECT_EQ(readValue(c.file, "set", c.key), c.value) << c.file.toStdString();
}

TEST(ProfileFile, ValuesAreCutAt2047BytesOnACharacterBoundary)
{
    EXPECT_EQ(readValue("[set]\nk=" + QByteArray(3000, 'a') + "\n", "set", "k")->size(), 2047);
    // Three bytes each in UTF-8 (682 fit), two in the Chinese ANSI code page
    // (1023 fit): the character the limit would cut is left out.
    const QString song(QChar(0x5B8B));
    const QString cut = *readValue("[set]\nk=" + QString(1500, QChar(0x5B8B)).toLocal8Bit() + "\n", "set", "k");
    EXPECT_EQ(cut.size(), ProfileText::kMaxValueBytes / song.toLocal8Bit().size());
    EXPECT_EQ(cut, song.repeated(cut.size()));
}

TEST(ProfileFile, WritingKeepsEveryOtherLine)
{
    const struct
    {
        QByteArray before;
        const char *key;
        const char *value;
        QByteArray after;
    } cases[] = {
        {"", "formwidth", "5", systemLineEnds("[set]\nformwidth=5\n")},
        {"; note\r\n[set]\r\nFormWidth = 1\r\nother=x\r\n", "formwidth", "5",
         "; note\r\n[set]\r\nFormWidth =5\r\nother=x\r\n"},
        {"[set]\na=1\n\n[next]\nb=2\n", "c", "3", "[set]\na=1\nc=3\n\n[next]\nb=2\n"},
        {"[next]\nb=2", "c", "3", "[next]\nb=2\n[set]\nc=3\n"},
        {"[set]", "c", "3", systemLineEnds("[set]\nc=3\n")},
        {"garbage line\n[SET]\nc=1\n", "C", "2", "garbage line\n[SET]\nc=2\n"},
        {"[set]\nc=1\n[set]\nc=9\n", "c", "2", "[set]\nc=2\n[set]\nc=9\n"},
        {"[set]\nx=a\r", "c", "3", "[set]\nx=a\r\r\nc=3\n"},
        // A UTF-8 mark before the section: read past, kept, no second section.
        {"\xEF\xBB\xBF[set]\r\nc=1\r\n", "c", "2", "\xEF\xBB\xBF[set]\r\nc=2\r\n"},
        {"\xEF\xBB\xBF[set]\r\n", "c", "2", "\xEF\xBB\xBF[set]\r\nc=2\r\n"},
        // A value set to what it reads as keeps its bytes: GBK, quotes, blanks.
        {"[set]\r\nname=\xCB\xCE\xCC\xE5\r\n", "name", "宋体", "[set]\r\nname=\xCB\xCE\xCC\xE5\r\n"},
        {"[set]\nc=\"2\"\nd= 3 \n", "c", "2", "[set]\nc=\"2\"\nd= 3 \n"},
        // A value that reading would change goes in quotes, which reading drops.
        {"[set]\n", "c", "\"A\"", "[set]\nc=\"\"A\"\"\n"},
        {"[set]\n", "c", "'A'", "[set]\nc=\"'A'\"\n"},
        {"[set]\n", "c", "\"\"", "[set]\nc=\"\"\"\"\n"},
        {"[set]\n", "c", " a\t", "[set]\nc=\" a\t\"\n"},
        {"[set]\n", "c", "\"A", "[set]\nc=\"A\n"},
        {"[set]\n", "c", "a\"b'", "[set]\nc=a\"b'\n"},
        // A value that begins with a byte-order mark keeps it, beside the
        // file's own mark too.
        {"[set]\n", "c",
         "\xEF\xBB\xBF"
         "C",
         "[set]\nc=\xEF\xBB\xBF"
         "C\n"},
        {"", "c", "\xEF\xBB\xBF", systemLineEnds("[set]\nc=\xEF\xBB\xBF\n")},
        {"\xEF\xBB\xBF[set]\r\n", "c",
         "\xEF\xBB\xBF"
         "C",
         "\xEF\xBB\xBF[set]\r\nc=\xEF\xBB\xBF"
         "C\r\n"},
    };
    for (const auto &c : cases) {
        TempDir dir;
        dir.write("set.ini", c.before);
        ProfileFile file(dir.file("set.ini"));
        file.write("set", c.key, decodeUtf8Text(c.value));
        EXPECT_EQ(dir.read("set.ini"), c.after) << c.before.toStdString();
        EXPECT_EQ(ProfileFile(dir.file("set.ini")).read("set", c.key), decodeUtf8Text(c.value));
    }
}

TEST(ProfileFile, ALineEndInAValueCannotAddKeys)
{
    TempDir dir;
    dir.write("set.ini", "[set]\nttsname=a\nformwidth=473\n");
    ProfileFile file(dir.file("set.ini"));
    file.write("set", "ttsname", "evil\r\nformwidth=1\n[x]");
    EXPECT_EQ(dir.read("set.ini"), "[set]\nttsname=evil  formwidth=1 [x]\nformwidth=473\n");
}

TEST(ProfileFile, ARefusedWriteNamesThePathAndChangesNothing)
{
    TempDir dir;
    QDir(dir.path()).mkdir("set.ini"); // a directory where the file should be
    ProfileFile file(dir.file("set.ini"));
    try {
        file.write("set", "formwidth", "5");
        FAIL() << "no error";
    } catch (const AppError &error) {
        EXPECT_EQ(error.text(), "Unable to write to " + QDir::toNativeSeparators(dir.file("set.ini")));
    }
    EXPECT_FALSE(file.read("set", "formwidth"));
}

TEST(SettingsFile, TypedReadsFallBackToTheKeyDefault)
{
    const struct
    {
        QByteArray file;
        int width;
        int hotkey;
        bool canplaywav;
        bool cantts;
        ColorValue back;
    } cases[] = {
        {"", 473, 115, true, false, colors::clBlack},
        {"[set]\nformwidth=abc\nHotKey_Key=0x73\ncanplaywav=0\ncantts=2\nbackcolor=clwhite\n", 473, 115, false, true,
         colors::clWhite},
        {"[set]\nformwidth=$10\nHotKey_Key=x\ncanplaywav=x\ncantts=-1\nbackcolor=nocolour\n", 16, 115, true, true,
         colors::clBlack},
        {"[set]\nformwidth=99999999999\nHotKey_Key=70\ncanplaywav=\ncantts=0\nbackcolor=$00010203\n", 473, 70, true,
         false, 0x00010203},
    };
    for (const auto &c : cases) {
        TempDir dir;
        dir.write("set.ini", c.file);
        const SettingsFile file = openSettings(dir.path());
        EXPECT_EQ(file.readInt(key::formwidth), c.width) << c.file.toStdString();
        EXPECT_EQ(file.readInt(key::HotKey_Key), c.hotkey) << c.file.toStdString();
        EXPECT_EQ(file.readBool(key::canplaywav), c.canplaywav) << c.file.toStdString();
        EXPECT_EQ(file.readBool(key::cantts), c.cantts) << c.file.toStdString();
        EXPECT_EQ(file.readColor(key::backcolor), c.back) << c.file.toStdString();
    }
}

// The call history is off unless set.ini says otherwise; whether the file
// has its key at all decides whether unticking it writes one.
TEST(SettingsFile, CallHistoryOffByDefaultAndHeldWhateverItsValue)
{
    const struct
    {
        QByteArray file;
        bool on;
        bool held;
    } cases[] = {
        {"", false, false},
        {"[set]\nshunxu=1\n", false, false},
        {"[set]\nsavehistory=1\n", true, true},
        {"[set]\nsavehistory=0\n", false, true},
        {"[set]\nsavehistory=\n", false, true},
    };
    for (const auto &c : cases) {
        TempDir dir;
        dir.write("set.ini", c.file);
        const SettingsFile file = openSettings(dir.path());
        EXPECT_EQ(file.readBool(key::savehistory), c.on) << c.file.toStdString();
        EXPECT_EQ(file.holds(key::savehistory), c.held) << c.file.toStdString();
    }
}

TEST(SettingsFile, BooleansAreWrittenAsOneOrZero)
{
    TempDir dir;
    SettingsFile file = openSettings(dir.path());
    file.writeBool("cantts", true);
    file.writeBool("shunxu", false);
    file.writeInt("formleft", -20);
    EXPECT_EQ(dir.read("set.ini"), systemLineEnds("[set]\ncantts=1\nshunxu=0\nformleft=-20\n"));
}

TEST(SettingsFile, ClassKeysAndTheirDefaults)
{
    TempDir dir;
    dir.write("set.ini", "[set]\ncurrentclass=\n");
    const SettingsFile file = openSettings(dir.path());
    EXPECT_EQ(file.readText(key::firstclass), "默认班级");
    EXPECT_FALSE(file.holds(key::firstclass));
    EXPECT_EQ(file.readText(key::currentclass), "");
    EXPECT_TRUE(file.holds(key::currentclass)) << "present, although empty";
}

// What Windows does with its code page, here with GBK: a text is written in
// the code page where those bytes read back as the text, otherwise in UTF-8.
TEST(SystemText, WrittenSoThatItReadsBackExactly)
{
    QStringEncoder gbk("GBK");
    if (!gbk.isValid())
        GTEST_SKIP() << "no GBK converter";
    const struct
    {
        const char *text;
        bool inCodePage;
    } cases[] = {
        {"A", true},         {"宋体", true}, {"\"实验班\"", true}, {"实", false}, // its GBK bytes are valid UTF-8 ("ʵ")
        {"한국어반", false}, // outside the code page
        {"😀班", false},
    };
    for (const auto &c : cases) {
        const QString text = QString::fromUtf8(c.text);
        const QByteArray inGbk = gbk.encode(text);
        const QByteArray written = encodeSystemText(text, inGbk);
        EXPECT_EQ(written, c.inCodePage ? inGbk : text.toUtf8()) << c.text;
        EXPECT_EQ(decodeSystemText(written).text, text) << c.text;
    }
}
