/*
 * Keeps reference-counted names in numbered slots, where an atom is kFirstAtom plus the slot's
 * index; remove therefore only lowers the count and never erases a slot, which would renumber the
 * atoms after it.
 */
#include "platform/atom_table.h"

namespace platform {

namespace {

constexpr std::size_t kCapacity = 0x10000 - AtomTable::kFirstAtom;

} // namespace

AtomTable::Atom AtomTable::add(const QString &name)
{
    if (name.isEmpty() || name.size() > kMaxNameLength)
        return 0;
    std::size_t freeSlot = m_entries.size();
    for (std::size_t i = 0; i < m_entries.size(); ++i) {
        Entry &entry = m_entries[i];
        if (entry.references > 0 && entry.name.compare(name, Qt::CaseInsensitive) == 0) {
            ++entry.references;
            return static_cast<Atom>(kFirstAtom + i);
        }
        // The first free slot is only remembered: the name may still be in use further on, and
        // stopping here would give it a second atom.
        if (entry.references == 0 && freeSlot == m_entries.size())
            freeSlot = i;
    }
    if (freeSlot == m_entries.size()) {
        if (m_entries.size() == kCapacity)
            return 0;
        m_entries.emplace_back();
    }
    m_entries[freeSlot] = {name, 1};
    return static_cast<Atom>(kFirstAtom + freeSlot);
}

bool AtomTable::remove(Atom atom)
{
    if (atom < kFirstAtom)
        return false;
    const std::size_t index = atom - kFirstAtom;
    if (index >= m_entries.size() || m_entries[index].references == 0)
        return false;
    --m_entries[index].references;
    return true;
}

} // namespace platform
