#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace platform {

// String atoms as the Windows global atom table hands them out: the same
// name (letter case ignored) gives the same atom, every add takes one
// reference and every remove gives one back; the atom is gone when none is
// left. Hotkey identifiers are made from them.
class AtomTable
{
public:
    using Atom = std::uint16_t;
    static constexpr Atom kFirstAtom = 0xC000;
    static constexpr int kMaxNameLength = 255;

    virtual ~AtomTable() = default;

    // The name's atom with one more reference; 0 for an empty or too long
    // name, or when the table is full.
    virtual Atom add(const QString &name) = 0;
    // Gives back one reference; false when the atom is not in the table.
    virtual bool remove(Atom atom) = 0;
};

// The system's table on Windows; elsewhere a table of this process's own.
std::unique_ptr<AtomTable> createAtomTable();

} // namespace platform
