/*
 * Tests product profile data. It covers the model codes and USB ids, the KorvaneSpec shared by the
 * US and JIS products, the spec's derived layer and macro behaviour lists, string forms and
 * equality. It also tests KeyboardModelList, which stays empty until fill(). After that, find
 * looks models up by product code, jis first, and throws KeyboardError of type
 * unknownKeyboardModel for any other code.
 */
#include "model/keyboard_error.h"
#include "model/layout/korvane_layout_ui_config.h"
#include "model/profile/keyboard_model.h"
#include "model/profile/korvane_product_profile.h"

#include <gtest/gtest.h>

#include <vector>

namespace korvane {
namespace {

using T = BehaviorType;

TEST(KorvaneModelType, CodesAreProductCodes)
{
    EXPECT_EQ(codeOf(KorvaneModelType::jis), 1);
    EXPECT_EQ(codeOf(KorvaneModelType::us), 2);
    EXPECT_EQ(modelTypeFromCode(1), KorvaneModelType::jis);
    EXPECT_EQ(modelTypeFromCode(2), KorvaneModelType::us);
    // Codes other than 1 and 2, including 0 and negatives, map to no model.
    EXPECT_EQ(modelTypeFromCode(0), std::nullopt);
    EXPECT_EQ(modelTypeFromCode(-1), std::nullopt);
    EXPECT_EQ(toString(KorvaneModelType::jis), "KorvaneModelType.jis");
    EXPECT_EQ(toString(KorvaneModelType::us), "KorvaneModelType.us");
}

TEST(UsbHid, ValuesAndStringForm)
{
    EXPECT_EQ(usProductProfile().usbHid(), UsbHid(0x37B3, 0xE6BC));
    EXPECT_EQ(jisProductProfile().usbHid(), UsbHid(0x37B3, 0xE6BA));
    // toString prints vid and pid in decimal, not hex.
    EXPECT_EQ(usProductProfile().usbHid().toString(), "UsbHid(vid: 14259, pid: 59068)");
    EXPECT_EQ(jisProductProfile().usbHid().toString(), "UsbHid(vid: 14259, pid: 59066)");
    EXPECT_NE(UsbHid(1, 2).hash(), UsbHid(2, 1).hash());
}

const std::vector<BehaviorType> supported{T::bluetooth, T::capsWord, T::graveEscape, T::keyPress, T::keyRepeat,
    T::keyToggle, T::layerTap, T::macro, T::modTap, T::momentaryLayer, T::mouseKeyPress, T::none, T::outputs,
    T::transparent, T::toLayer, T::toggleLayer, T::undefined};

TEST(KorvaneSpec, BothProductsShareOneSpec)
{
    for (const KorvaneProductProfile* profile : {&usProductProfile(), &jisProductProfile()}) {
        const KorvaneSpec& spec = profile->spec();
        EXPECT_EQ(spec.keymapLength(), 108);
        EXPECT_EQ(spec.layerCount(), 8);
        EXPECT_EQ(spec.macroCount(), 8);
        EXPECT_EQ(spec.comboCount(), 0);
        EXPECT_EQ(spec.macroBindingsMax(), 32);
        EXPECT_EQ(spec.comboBindingsMax(), 0);
        EXPECT_EQ(spec.bleProfileCount(), 5);
        // The lists are copied into vectors so order is compared element by element; the layer
        // list equals the full supported list, and the macro list holds only keyPress and
        // undefined.
        EXPECT_EQ(std::vector<BehaviorType>(spec.behaviorsSupported().begin(), spec.behaviorsSupported().end()),
            supported);
        EXPECT_EQ(std::vector<BehaviorType>(
                      spec.supportedBehaviorOnLayer().begin(), spec.supportedBehaviorOnLayer().end()),
            supported);
        EXPECT_EQ(std::vector<BehaviorType>(
                      spec.supportedBehaviorOnMacro().begin(), spec.supportedBehaviorOnMacro().end()),
            (std::vector<BehaviorType>{T::keyPress, T::undefined}));
    }
    EXPECT_EQ(usProductProfile().spec(), jisProductProfile().spec());
    EXPECT_EQ(usProductProfile().spec().hash(), jisProductProfile().spec().hash());
    EXPECT_NE(usProductProfile(), jisProductProfile());
    EXPECT_EQ(usProductProfile().modelType(), KorvaneModelType::us);
    EXPECT_EQ(jisProductProfile().modelType(), KorvaneModelType::jis);
}

TEST(KorvaneSpec, DerivedListsFilterTheSupportedTypesInOrder)
{
    // From this input the layer list drops macroWaitTime, macroTap and macroPauseForRelease, the
    // macro list drops stickyKey and transparent, and both keep the input order.
    KorvaneSpec spec = KorvaneSpec::withDerivedLists(108, 8, 8, 0, 32, 0, 5,
        {T::macroWaitTime, T::stickyKey, T::keyPress, T::macroTap, T::transparent, T::undefined, T::macroPauseForRelease});
    EXPECT_EQ(std::vector<BehaviorType>(spec.supportedBehaviorOnLayer().begin(), spec.supportedBehaviorOnLayer().end()),
        (std::vector<BehaviorType>{T::stickyKey, T::keyPress, T::transparent, T::undefined}));
    EXPECT_EQ(std::vector<BehaviorType>(spec.supportedBehaviorOnMacro().begin(), spec.supportedBehaviorOnMacro().end()),
        (std::vector<BehaviorType>{T::macroWaitTime, T::keyPress, T::macroTap, T::undefined, T::macroPauseForRelease}));
    EXPECT_TRUE(spec.supportsOnLayer(T::stickyKey));
    EXPECT_FALSE(spec.supportsOnMacro(T::stickyKey));
}

TEST(KorvaneSpec, StringForm)
{
    // The constructor takes the seven counts and then the three lists, in the order toString
    // prints them.
    KorvaneSpec spec(1, 2, 3, 4, 5, 6, 7, {T::keyPress, T::macroTap}, {T::keyPress}, {});
    EXPECT_EQ(spec.toString(),
        "KorvaneSpec(keymapLength: 1, layerCount: 2, macroCount: 3, comboCount: 4, macroBindingsMax: 5, "
        "comboBindingsMax: 6, bleProfileCount: 7, behaviorsSupported: [BehaviorType.keyPress, BehaviorType.macroTap], "
        "supportedBehaviorOnLayer: [BehaviorType.keyPress], supportedBehaviorOnMacro: [])");
    const std::string profile = usProductProfile().toString();
    // rfind with position 0 equal to 0 is a prefix check.
    EXPECT_EQ(profile.rfind("KorvaneProductProfile(modelType: KorvaneModelType.us, usbHid: UsbHid(vid: 14259, pid: "
                            "59068), spec: KorvaneSpec(keymapLength: 108, layerCount: 8, ",
                  0),
        0u);
    EXPECT_NE(profile.find("supportedBehaviorOnMacro: [BehaviorType.keyPress, BehaviorType.undefined]))"),
        std::string::npos);
}

TEST(KorvaneSpec, EqualityComparesListsElementByElement)
{
    KorvaneSpec a(1, 2, 3, 4, 5, 6, 7, {T::keyPress, T::none}, {}, {});
    // The same types in another order give an unequal spec with a different hash.
    KorvaneSpec swapped(1, 2, 3, 4, 5, 6, 7, {T::none, T::keyPress}, {}, {});
    KorvaneSpec same(1, 2, 3, 4, 5, 6, 7, {T::keyPress, T::none}, {}, {});
    EXPECT_NE(a, swapped);
    EXPECT_NE(a.hash(), swapped.hash());
    EXPECT_EQ(a, same);
    EXPECT_EQ(a.hash(), same.hash());
}

// find must throw a KeyboardError of type unknownKeyboardModel whose detail text is the code in
// decimal; if find returns, a failure is recorded.
void expectUnknownModel(const KeyboardModelList& list, std::int64_t code)
{
    try {
        list.find(code);
        ADD_FAILURE() << "no error for product code " << code;
    } catch (const KeyboardError& error) {
        EXPECT_EQ(error.type(), KeyboardErrorType::unknownKeyboardModel);
        EXPECT_EQ(error.detailText(), std::to_string(code));
    }
}

TEST(KeyboardModelList, EmptyUntilFilledThenJisBeforeUs)
{
    KeyboardModelList list;
    EXPECT_TRUE(list.models().empty());
    expectUnknownModel(list, 1);
    expectUnknownModel(list, 2);

    list.fill();
    list.fill(); // only the first fill counts
    ASSERT_EQ(list.models().size(), 2u);
    // After filling, JIS (code 1) comes before US (code 2).
    EXPECT_EQ(list.models()[0].profile, jisProductProfile());
    EXPECT_EQ(list.models()[1].profile, usProductProfile());

    EXPECT_EQ(list.find(1).profile.modelType(), KorvaneModelType::jis);
    EXPECT_EQ(list.find(1).layoutUiConfig, jisLayoutUiConfig());
    EXPECT_EQ(list.find(2).profile.modelType(), KorvaneModelType::us);
    EXPECT_EQ(list.find(2).layoutUiConfig, usLayoutUiConfig());
    // Codes around the two valid ones: negative, zero and one past the last.
    for (std::int64_t code : {-1, 0, 3}) {
        expectUnknownModel(list, code);
    }
}

TEST(KeyboardModelList, ProcessWideListServesTheLookup)
{
    // The process-wide list may already be filled by other tests; since a second fill has no
    // effect, calling it here is harmless.
    keyboardModelList().fill();
    EXPECT_EQ(keyboardModels().size(), 2u);
    // findKeyboardModel returns a reference into the shared list, so its address equals the US
    // entry at position 1.
    EXPECT_EQ(&findKeyboardModel(2), &keyboardModels()[1]);
    EXPECT_THROW(findKeyboardModel(-1), KeyboardError);
}

} // namespace
} // namespace korvane
