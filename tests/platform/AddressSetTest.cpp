// The world's check finds faults with this set: an address it lost or kept past a Clear would
// hide a fault or report one that is not there.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/detail/AddressSet.h"

namespace dm {
namespace {

TEST(AddressSetTest, HoldsEachAddressOnceThroughGrowthAndForgetsAllAtClear) {
    std::vector<long> objects(5000);
    AddressSet set;
    EXPECT_FALSE(set.Contains(&objects[0]));
    for (int round = 0; round < 3; ++round) {
        // Fewer each round: a table grown for more holds fewer as well.
        const std::size_t count = objects.size() >> round;
        for (std::size_t i = 0; i < count; i += 2) ASSERT_TRUE(set.Insert(&objects[i])) << i;
        for (std::size_t i = 0; i < count; i += 2) ASSERT_FALSE(set.Insert(&objects[i])) << "a second time: " << i;
        for (std::size_t i = 0; i < count; ++i) ASSERT_EQ(set.Contains(&objects[i]), i % 2 == 0) << i;
        set.Clear();
        for (std::size_t i = 0; i < objects.size(); ++i) ASSERT_FALSE(set.Contains(&objects[i])) << "after a clear: " << i;
    }
    EXPECT_TRUE(set.Insert(&objects[1]));
    EXPECT_TRUE(set.Contains(&objects[1]));
}

}  // namespace
}  // namespace dm
