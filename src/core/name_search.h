#pragma once

#include <QStringList>
#include <QStringView>

// How text typed to find a name finds it.
enum class NameMatch
{
    None,
    Part, // the name holds it, or it begins some syllables of its pinyin
    Whole, // it is the name, or begins each syllable of its pinyin
};

// Finds the name by what is typed: within its text, case aside, or by its
// pinyin (syllables as pinyin::syllables gives them): each typed letter
// begins or goes on a syllable, the syllables taken one after the other, so
// that "zs", "zhangsan", "zhang s" and "zhangs" find 张三 and "san" finds it
// too, and "lv" or "lu" finds 吕; spaces typed count for nothing there. Blank text finds every name,
// as a part.
NameMatch matchName(QStringView typed, QStringView name, const QStringList &syllables);
