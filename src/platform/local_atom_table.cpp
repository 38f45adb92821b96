/*
 * Hands out reference-counted atoms for names, ignoring case. Adding a held name raises its count
 * and returns the same atom; when remove brings the count to zero the slot is freed, so its atom
 * may later stand for another name.
 */
#include "platform/local_atom_table.h"

namespace platform {

namespace {

// Makes 0xFFFF the highest atom.
constexpr std::size_t kCapacity = 0x10000 - AtomTable::kFirstAtom;

} // namespace

AtomTable::Atom LocalAtomTable::add(const QString &name)
{
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return 0;
    const QString key = name.toCaseFolded();
    if (const auto found = m_slotOfKey.constFind(key); found != m_slotOfKey.cend()) {
        ++m_entries[*found].references;
        return static_cast<Atom>(kFirstAtom + *found);
    }
    std::size_t slot = m_entries.size();
    // Freed slots are used first, so a table grown to capacity refuses a new name only when none
    // is free.
    if (!m_freeSlots.empty()) {
        slot = m_freeSlots.back();
        m_freeSlots.pop_back();
    } else if (slot == kCapacity) {
        return 0;
    } else {
        m_entries.emplace_back();
    }
    m_entries[slot] = {key, 1};
    m_slotOfKey.insert(key, slot);
    return static_cast<Atom>(kFirstAtom + slot);
}

bool LocalAtomTable::remove(Atom atom)
{
    if (atom < kFirstAtom)
        return false;
    const std::size_t slot = atom - kFirstAtom;
    // A free slot has count 0; without this test its count would fall to -1.
    if (slot >= m_entries.size() || m_entries[slot].references == 0)
        return false;
    if (--m_entries[slot].references == 0) {
        // Dropped from the index so that a later add cannot find the freed slot by its old name.
        m_slotOfKey.remove(m_entries[slot].key);
        m_freeSlots.push_back(slot);
    }
    return true;
}

} // namespace platform
