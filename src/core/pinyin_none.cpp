#include "core/pinyin.h"

// A build without ICU: names are found by their text alone.
namespace pinyin {

bool available()
{
    return false;
}

QStringList syllables(QStringView)
{
    return {};
}

} // namespace pinyin
