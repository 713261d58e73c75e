/*
 * Checks a key's string form and its equality and hashing, using catalogue entries and keys built
 * in place.
 */
#include <gtest/gtest.h>

#include "model/keys/key_catalogue.h"

using namespace korvane;

TEST(KeysHidKey, StringFormWritesAnAbsentSublegendAsNull)
{
    const HidKey* colon = hidKeyNamesBase().find(0x02070033);
    ASSERT_NE(colon, nullptr);
    // The code prints in decimal (0x02070033 is 34013235), an absent sublegend prints as null, and
    // the names are joined with ", " inside brackets.
    EXPECT_EQ(colon->toString(),
        "HidKey(code: 34013235, symbol: :, sublegend: null, zmkNames: [COLON], description: : [Colon])");
    const HidKey* one = hidKeyNamesBase().find(0x07001E);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->toString(),
        "HidKey(code: 458782, symbol: 1, sublegend: !, zmkNames: [NUMBER_1, N1], description: 1 and ! [Exclamation])");
}

TEST(KeysHidKey, EqualityIsFieldWiseWithNamesElementByElement)
{
    const HidKey key(0x070004, "A", std::nullopt, {"A", "AA"}, "a and A");
    const HidKey same(0x070004, "A", std::nullopt, {"A", "AA"}, "a and A");
    EXPECT_EQ(key, same);
    EXPECT_EQ(key.hash(), same.hash());
    EXPECT_EQ(std::hash<HidKey>{}(key), std::hash<HidKey>{}(same));

    // Each key changes one field from key; an empty sublegend differs from an absent one, and the
    // same names in reverse order also differ.
    const HidKey differ[] = {
        HidKey(0x070005, "A", std::nullopt, {"A", "AA"}, "a and A"),
        HidKey(0x070004, "B", std::nullopt, {"A", "AA"}, "a and A"),
        HidKey(0x070004, "A", std::string(""), {"A", "AA"}, "a and A"),
        HidKey(0x070004, "A", std::nullopt, {"AA", "A"}, "a and A"),
        HidKey(0x070004, "A", std::nullopt, {"A"}, "a and A"),
        HidKey(0x070004, "A", std::nullopt, {"A", "AA"}, "a and a"),
    };
    for (const auto& other : differ) {
        EXPECT_NE(key, other) << other.toString();
        // These cases must also hash differently.
        EXPECT_NE(key.hash(), other.hash()) << other.toString();
    }
}
