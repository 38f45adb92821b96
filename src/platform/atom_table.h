#pragma once

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace platform {

// String atoms as the Windows global atom table hands them out, kept per
// process: the same name (letter case ignored) gives the same atom, every add
// takes one reference and every remove gives one back; the atom is gone when
// none is left. Hotkey identifiers are made from them.
class AtomTable
{
public:
    using Atom = std::uint16_t;
    static constexpr Atom kFirstAtom = 0xC000;
    static constexpr int kMaxNameLength = 255;

    // The name's atom with one more reference; 0 for an empty or too long
    // name, or when the table is full.
    Atom add(const QString &name);
    // Gives back one reference; false when the atom is not in the table.
    bool remove(Atom atom);

private:
    struct Entry
    {
        QString key; // the case-folded name
        int references = 0; // 0: a free slot
    };
    std::vector<Entry> m_entries; // atom = kFirstAtom + index
    std::vector<std::size_t> m_freeSlots;
    QHash<QString, std::size_t> m_slotOfKey;
};

} // namespace platform
