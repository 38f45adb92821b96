/*
 * Exercises LocalAtomTable through add, which returns 0 for a refused name, and remove, which
 * tells whether the atom was still held. Each test builds its own table, so numbering starts
 * afresh and exact atoms can be expected.
 */
#include "platform/local_atom_table.h"

#include <gtest/gtest.h>

using platform::AtomTable;
using platform::LocalAtomTable;

TEST(LocalAtomTable, SameNameGivesSameAtomWhateverTheCase)
{
    LocalAtomTable atoms;
    const AtomTable::Atom rolvex = atoms.add("Rolvex");
    EXPECT_EQ(rolvex, AtomTable::kFirstAtom);
    EXPECT_EQ(atoms.add("ROLVEX"), rolvex);
    EXPECT_EQ(atoms.add("rolvex"), rolvex);
    EXPECT_EQ(atoms.add("Other"), AtomTable::kFirstAtom + 1);
}

TEST(LocalAtomTable, EveryAddTakesAReferenceAndEveryRemoveGivesOneBack)
{
    LocalAtomTable atoms;
    const AtomTable::Atom atom = atoms.add("Rolvex");
    atoms.add("Rolvex");
    atoms.add("Rolvex");
    EXPECT_TRUE(atoms.remove(atom));
    EXPECT_TRUE(atoms.remove(atom));
    // This check takes a reference itself: 3 - 2 + 1 = 2, so two more removes succeed and the one
    // after them fails.
    EXPECT_EQ(atoms.add("Rolvex"), atom) << "still there with one reference left";
    EXPECT_TRUE(atoms.remove(atom));
    EXPECT_TRUE(atoms.remove(atom));
    EXPECT_FALSE(atoms.remove(atom)) << "gone with its last reference";
}

TEST(LocalAtomTable, AFreedAtomIsHandedOutAgain)
{
    LocalAtomTable atoms;
    const AtomTable::Atom first = atoms.add("first");
    const AtomTable::Atom second = atoms.add("second");
    atoms.remove(first);
    EXPECT_EQ(atoms.add("third"), first);
    EXPECT_EQ(atoms.add("second"), second);
}

TEST(LocalAtomTable, RefusedNamesAndAtoms)
{
    LocalAtomTable atoms;
    EXPECT_EQ(atoms.add(""), 0);
    EXPECT_EQ(atoms.add(QString(AtomTable::kMaxNameLength + 1, u'x')), 0);
    // The two refusals above used up no atom, so this name still gets the first.
    EXPECT_EQ(atoms.add(QString(AtomTable::kMaxNameLength, u'x')), AtomTable::kFirstAtom);
    // The table holds 0xC000 alone here, so the atoms on either side of it are refused too.
    for (const AtomTable::Atom atom : {0, 1, 0xBFFF, 0xC001, 0xFFFF})
        EXPECT_FALSE(atoms.remove(static_cast<AtomTable::Atom>(atom))) << atom;
}

TEST(LocalAtomTable, FullTableRefusesNewNamesOnly)
{
    LocalAtomTable atoms;
    AtomTable::Atom last = 0;
    // The 16384 names "0" to "16383" take one atom each, from 0xC000 to 0xFFFF.
    for (int i = 0; i < 0x4000; ++i)
        last = atoms.add(QString::number(i));
    EXPECT_EQ(last, 0xFFFF);
    EXPECT_EQ(atoms.add("one more"), 0);
    // A name already held needs no free atom, so a full table still answers it.
    EXPECT_EQ(atoms.add("0"), AtomTable::kFirstAtom);
}
