#pragma once

#include "platform/atom_table.h"

#include <QHash>

#include <vector>

namespace platform {

// An atom table kept inside this process, for desktops that have none.
class LocalAtomTable final : public AtomTable
{
public:
    Atom add(const QString &name) override;
    bool remove(Atom atom) override;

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
