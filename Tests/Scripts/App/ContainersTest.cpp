/*
 * Checks that Set reports duplicate and unknown elements as errors and keeps the others, and that
 * setting or clearing one bit of a bit array leaves the rest alone.
 */
#include "Scripts/App/Containers/BitArray.h"
#include "Scripts/App/Containers/Set.h"
#include "Tests/Support/TestRun.h"

namespace Lanternfold
{
namespace
{
TEST(Containers, ASetHoldsEachElementOnce)
{
    TestRun run;
    Set<int> bag = IndexSet(4);
    bag.Add(3);
    run.ExpectErrors("Element already exists: 3");
    EXPECT_EQ(bag.Remove(1), 1);
    EXPECT_EQ(bag.Remove(1), -1);
    run.ExpectErrors("Element not found: 1");

    std::multiset<int> drawn;
    while (bag.Count() > 0)
        drawn.insert(bag.ExtractRandom());
    EXPECT_EQ(drawn, (std::multiset{0, 2, 3}));
}

TEST(Containers, BitsLeaveTheirNeighboursAlone)
{
    BitArrayN bits(65);
    for (const int index : {31, 37, 38, 64})
        bits.Set(index, true);
    bits.Set(38, false);
    for (int index = 0; index < bits.Length(); ++index)
        EXPECT_EQ(bits.Get(index), index == 31 || index == 37 || index == 64) << index;
    // Index 33 wraps around to 33 - 32 = 1, and the value 2 has just bit 1 set.
    EXPECT_TRUE(BitArray32(2).Get(33));
}
}
}
