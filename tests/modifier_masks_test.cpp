/*
 * Checks the masks lockCombinations gives for the mapped locks: each union of their bits once,
 * beginning with 0 for no lock.
 */
#include "platform/x11/modifier_masks.h"

#include <gtest/gtest.h>

using platform::x11::ModifierMasks;

TEST(ModifierMasks, LockCombinationsOfTheMappedLocks)
{
    const struct
    {
        ModifierMasks masks;
        std::vector<std::uint16_t> combinations;
    } cases[] = {
        {{.alt = 0x08}, {0}},
        {{.numLock = 0x10}, {0, 0x10}},
        {{.numLock = 0x10, .capsLock = 0x02}, {0, 0x10, 0x02, 0x12}},
        {{.numLock = 0x10, .capsLock = 0x02, .scrollLock = 0x80}, {0, 0x10, 0x02, 0x12, 0x80, 0x90, 0x82, 0x92}},
        {{.capsLock = 0x02, .scrollLock = 0x20}, {0, 0x02, 0x20, 0x22}},
        {{.numLock = 0x10, .capsLock = 0x10}, {0, 0x10}}, // two locks on one bit
    };
    // The order counts: each further lock repeats the masks so far with its own bit added.
    for (const auto &c : cases)
        EXPECT_EQ(c.masks.lockCombinations(), c.combinations);
}
