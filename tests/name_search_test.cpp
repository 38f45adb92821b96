// Finding a name by what is typed: its text, or its pinyin and initials.
#include "core/name_search.h"
#include "core/pinyin.h"

#include <gtest/gtest.h>

namespace {

// Gives the result as a word, so a failure prints "part" and not a number.
const char *matchText(NameMatch match)
{
    switch (match) {
    case NameMatch::None:
        return "none";
    case NameMatch::Part:
        return "part";
    case NameMatch::Whole:
        return "whole";
    }
    // Reached for a value that is none of the enumerators.
    return "?";
}

} // namespace

TEST(NameSearchTest, TypedTextFindsByTextAndPinyin)
{
    struct Case
    {
        const char *typed;
        const char *name;
        // The pinyin is handed in by the caller. With none, a name can still be found by its text,
        // as the row with blanks around 王伟 shows.
        QStringList syllables;
        NameMatch match;
    };
    const QStringList zhangSan{"zhang", "san"};
    const QStringList xiAn{"xi", "an"};
    // Typed letters are split into beginnings of neighbouring syllables: zhs is zh + s, zsa is z +
    // sa. Reaching from the first syllable to the last is Whole, a shorter stretch such as san is
    // Part. A start inside a syllable (ang), the wrong order (sz) or a letter left over
    // (zhangsanf) is None. The u in lub is taken for the v of lv.
    const Case cases[] = {
        {"王伟", "王伟", {"wang", "wei"}, NameMatch::Whole},
        {"王伟", "王伟华", {"wang", "wei", "hua"}, NameMatch::Part},
        {" 王伟 ", "王伟", {}, NameMatch::Whole},
        {"anna", "Anna", {"anna"}, NameMatch::Whole},
        {"nn", "Anna", {"anna"}, NameMatch::Part},
        {"", "张三", zhangSan, NameMatch::Part},
        {"zs", "张三", zhangSan, NameMatch::Whole},
        {"zhangsan", "张三", zhangSan, NameMatch::Whole},
        {"zhang s", "张三", zhangSan, NameMatch::Whole},
        {"ZhangSan", "张三", zhangSan, NameMatch::Whole},
        {"zhs", "张三", zhangSan, NameMatch::Whole},
        {"zhang", "张三", zhangSan, NameMatch::Part},
        {"z", "张三", zhangSan, NameMatch::Part},
        {"san", "张三", zhangSan, NameMatch::Part},
        {"s", "张三", zhangSan, NameMatch::Part},
        {"ang", "张三", zhangSan, NameMatch::None},
        {"sz", "张三", zhangSan, NameMatch::None},
        {"zsa", "张三", zhangSan, NameMatch::Whole},
        {"zhangsanf", "张三", zhangSan, NameMatch::None},
        {"xian", "西安", xiAn, NameMatch::Whole}, // xi an, not a syllable xian
        {"xa", "西安", xiAn, NameMatch::Whole},
        {"lv", "吕布", {"lv", "bu"}, NameMatch::Part},
        {"lub", "吕布", {"lv", "bu"}, NameMatch::Whole},
        {"lvb", "吕布", {"lv", "bu"}, NameMatch::Whole},
        {"zs", "张三", {}, NameMatch::None}, // nothing spelt
        {"   ", "张三", zhangSan, NameMatch::Part},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " / " + c.name);
        EXPECT_STREQ(matchText(matchName(QString::fromUtf8(c.typed), QString::fromUtf8(c.name), c.syllables)),
                     matchText(c.match));
    }
}

// A syllable as long as the letters typed, and many of them, cost little:
// each place in the letters is tried once on each syllable.
TEST(NameSearchTest, LongSpellingsAreQuick)
{
    // The syllables hold 40 * 6 = 240 letters, more than the 201 typed, so length does not rule
    // the match out; the final b does. Many splits of the 200 letters lead to the same place, and
    // trying them one by one would grow out of hand.
    const QStringList syllables(40, QStringLiteral("aaaaaa"));
    EXPECT_EQ(matchName(QString(200, u'a') + u'b', QStringLiteral("x"), syllables), NameMatch::None);
}

TEST(PinyinTest, NamesAreSpeltSyllableBySyllable)
{
    if (!pinyin::available())
        GTEST_SKIP() << "this build spells no pinyin";
    struct Case
    {
        const char *name;
        QStringList syllables;
    };
    // Letters that are not Chinese come back in lower case, without accents and in ordinary width;
    // a blank separates syllables and is dropped, and ü is spelt v.
    const Case cases[] = {
        {"张三", {"zhang", "san"}},
        {"欧阳娜娜", {"ou", "yang", "na", "na"}},
        {"曾小贤", {"zeng", "xiao", "xian"}}, // the family name's reading
        {"单田芳", {"shan", "tian", "fang"}},
        {"吕布", {"lv", "bu"}},
        {"女娲", {"nv", "wa"}},
        {"Müller", {"muller"}},
        {"ＡＢ", {"ab"}},
        {"李Anna", {"li", "anna"}},
        {"张 三", {"zhang", "san"}},
        {"Tom Lee", {"tom", "lee"}},
        {"", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pinyin::syllables(QString::fromUtf8(c.name)), c.syllables);
    }
}
