#include "core/name_search.h"

#include <QString>

#include <vector>

namespace {

// Whether `letters` spell the beginnings of the syllables from `first` on,
// one after the other, through the last syllable when `toTheEnd`. Which
// syllable each letter goes on to is tried both ways ("xian" is xi an or
// xian), once for each place in both, so that any name costs little.
bool spellsSyllables(QStringView letters, const QStringList &syllables, qsizetype first, bool toTheEnd)
{
    const qsizetype rows = letters.size() + 1;
    // tried[at * count + syllable]: the letters from `at` were tried on that syllable
    const auto count = std::size_t(syllables.size() + 1);
    std::vector<bool> tried(std::size_t(rows) * count);
    const auto spells = [&](const auto &self, qsizetype at, qsizetype syllable) -> bool {
        if (at == letters.size())
            return !toTheEnd || syllable == syllables.size();
        if (syllable == syllables.size())
            return false;
        const std::size_t place = std::size_t(at) * count + std::size_t(syllable);
        if (tried[place])
            return false;
        tried[place] = true;
        const QString &spelt = syllables[syllable];
        for (qsizetype length = 1; length <= spelt.size() && at + length <= letters.size(); ++length) {
            const QChar typed = letters[at + length - 1];
            const QChar wanted = spelt[length - 1];
            // ü is typed v, or u as it is often written
            if (typed != wanted && !(wanted == u'v' && typed == u'u'))
                break;
            if (self(self, at + length, syllable + 1))
                return true;
        }
        return false;
    };
    return spells(spells, 0, first);
}

} // namespace

NameMatch matchName(QStringView typed, QStringView name, const QStringList &syllables)
{
    const QStringView wanted = typed.trimmed();
    if (wanted.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
        return NameMatch::Whole;
    if (name.contains(wanted, Qt::CaseInsensitive))
        return NameMatch::Part;
    QString letters;
    for (const QChar c : wanted) {
        if (!c.isSpace())
            letters.append(c.toLower());
    }
    if (letters.isEmpty() || syllables.isEmpty())
        return NameMatch::None;
    if (spellsSyllables(letters, syllables, 0, true))
        return NameMatch::Whole;
    for (qsizetype first = 0; first < syllables.size(); ++first) {
        if (spellsSyllables(letters, syllables, first, false))
            return NameMatch::Part;
    }
    return NameMatch::None;
}
