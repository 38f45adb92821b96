#pragma once

#include <QStringList>
#include <QStringView>

// The pinyin of names, for finding a Chinese name by typing Latin letters.
// Linux spells through ICU's Han-to-Latin transliteration; the Windows build
// has no ICU and spells nothing (names are found by their text alone there).
namespace pinyin {

// Whether this build spells names in pinyin.
bool available();

// The syllables of the name's pinyin in lower-case ASCII, without tones
// ("zhang", "san" for 张三), ü written v as pinyin is typed ("lv" for 吕), a
// family name read as one ("zeng" for 曾), the name's other words in
// lower-case ASCII ("li", "anna" for 李Anna).
// Empty where nothing is spelt. The transliteration loads at the first call
// (a tenth of a second), not when the program starts.
QStringList syllables(QStringView name);

} // namespace pinyin
