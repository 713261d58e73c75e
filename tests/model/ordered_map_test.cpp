/*
 * Tests OrderedMap with int64 keys. keys() gives insertion order, find returns nullptr for an
 * absent key and at throws std::out_of_range. Equality and hash ignore order but not contents. In
 * an initializer list, a repeated key keeps its first position and takes its last value.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/ordered_map.h"

using namespace korvane;

using Map = OrderedMap<std::int64_t, std::string>;

TEST(OrderedMap, KeepsInsertionOrderAndFindsByKey)
{
    const Map map{{9, "nine"}, {-3, "minus"}, {4, "four"}};
    EXPECT_EQ(map.keys(), (std::vector<std::int64_t>{9, -3, 4}));
    ASSERT_NE(map.find(-3), nullptr);
    EXPECT_EQ(*map.find(-3), "minus");
    EXPECT_EQ(map.find(5), nullptr);
    EXPECT_FALSE(map.contains(0));
    EXPECT_EQ(map.at(4), "four");
    EXPECT_THROW(map.at(1), std::out_of_range);
}

TEST(OrderedMap, EqualityIgnoresOrderButNotContent)
{
    const Map a{{1, "a"}, {2, "b"}};
    EXPECT_EQ(a, (Map{{2, "b"}, {1, "a"}}));
    // Equal hashes for the same pairs in another order show the hash does not depend on insertion
    // order.
    EXPECT_EQ(a.hash(), (Map{{2, "b"}, {1, "a"}}).hash());
    EXPECT_NE(a, (Map{{1, "b"}, {2, "a"}}));
    EXPECT_NE(a, (Map{{1, "a"}}));
    EXPECT_NE(a, (Map{{1, "a"}, {3, "b"}}));
    EXPECT_NE(Map(), a);
    EXPECT_EQ(Map(), Map());
}

TEST(OrderedMap, RepeatedKeysCollapse)
{
    // Key 1 appears three times; it stays first in keys() and holds "e", the last value given.
    const Map map{{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {1, "e"}};
    EXPECT_EQ(map.keys(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(map.at(1), "e");
    EXPECT_EQ(map.at(3), "d");
    EXPECT_EQ(map.size(), 3u);
}
