/*
 * Drives Behavior::fromRaw and behaviorRawFromBehavior over a table of raw bindings. For each
 * binding it checks the class read, the raw written back, both text forms and how many unknown
 * keycodes were logged. In every case the table writes reserved as zero and zeroes any parameter
 * the type does not use; an unknown type id or command becomes Undefined with an all-zero raw. A
 * key parameter keeps its top byte as modifiers and the rest as usage; an unknown usage is logged
 * and stored as key 0. Further tests check that the table covers every type, the order of log
 * lines, and the default behavior of each type.
 */
#include <gtest/gtest.h>

#include <set>

#include "support/log_capture.h"
#include "model/behavior/behaviors.h"

using namespace korvane;

namespace {

// True when the behavior is a T or derives from one. It is taken by function pointer so a table
// row can name the class it expects.
template <class T>
bool is(const Behavior& behavior)
{
    return dynamic_cast<const T*>(&behavior) != nullptr;
}

// One case: in is what is read, out is what must be written back, and unknownKeyLines is how many
// log lines the read must produce.
struct RoundTrip {
    BehaviorRaw in;
    bool (*isClass)(const Behavior&);
    const char* className;
    BehaviorRaw out;
    const char* stringForm;
    const char* keycapLabel;
    int unknownKeyLines = 0;
};

// Fills two fields at once: the class check, and its name for failure messages.
#define CLASS(T) &is<T>, #T

// A usage the reader knows, printed as key:458756 (0x070004) in string forms.
constexpr std::int64_t kA = 0x070004;
// Lies in the top byte, which string forms print as mods: kShift | kA prints key:458756, mods:0x2.
constexpr std::int64_t kShift = 0x02000000;

// Every type at least once, with the cases that must not come back unchanged.
const RoundTrip kCases[] = {
    {{0, 0, 0, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{0, 3, 5, 6}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{1, 0, 7, 8}, CLASS(BacklightBehavior), {1, 0, 0, 0}, "Backlight", "bl"},
    {{2, 0, 0, 9}, CLASS(BluetoothClearBehavior), {2, 0, 0, 0}, "bt CLR", "bt CLR"},
    {{2, 0, 1, 0}, CLASS(BluetoothNextBehavior), {2, 0, 1, 0}, "bt NXT", "bt NXT"},
    {{2, 0, 2, 0}, CLASS(BluetoothPrevBehavior), {2, 0, 2, 0}, "bt PRV", "bt PRV"},
    {{2, 0, 3, 4}, CLASS(BluetoothSelectBehavior), {2, 0, 3, 4}, "bt SEL 4", "bt SEL(4)"},
    {{2, 0, 4, 3}, CLASS(BluetoothClearAllBehavior), {2, 0, 4, 0}, "bt CLR ALL", "bt CLR ALL"},
    {{2, 0, 5, 2}, CLASS(BluetoothDisconnectBehavior), {2, 0, 5, 2}, "bt DISC 2", "bt DISC(2)"},
    {{2, 0, 9, 1}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{3, 0, 1, 1}, CLASS(CapsWordBehavior), {3, 0, 0, 0}, "caps_word", "caps_word"},
    {{4, 0, 0, 0}, CLASS(ExtPowerBehavior), {4, 0, 0, 0}, "ExtPower", "ext_power"},
    {{5, 0, 0, 0}, CLASS(GraveEscapeBehavior), {5, 0, 0, 0}, "grave_escape", "grave_escape"},
    {{6, 0, kShift | kA, 0}, CLASS(KeyPressBehavior), {6, 0, kShift | kA, 0}, "kp key:458756, mods:0x2", "kp"},
    {{6, 7, kA, 99}, CLASS(KeyPressBehavior), {6, 0, kA, 0}, "kp key:458756, mods:0x0", "kp"},
    {{6, 0, 0xFF0C00E9, 0}, CLASS(KeyPressBehavior), {6, 0, 0xFF0C00E9, 0}, "kp key:786665, mods:0xff", "kp"},
    {{6, 0, 0x02070033, 0}, CLASS(KeyPressBehavior), {6, 0, 0x02070033, 0}, "kp key:458803, mods:0x2", "kp"},
    {{6, 0, 0x0207FFFF, 0}, CLASS(KeyPressBehavior), {6, 0, 0, 0}, "kp key:0, mods:0x0", "kp", 1},
    // The empty key of a step just added: no key, and no unknown one to log.
    {{6, 0, 0, 0}, CLASS(KeyPressBehavior), {6, 0, 0, 0}, "kp key:0, mods:0x0", "kp", 0},
    {{6, 0, 0x100070004, 0}, CLASS(KeyPressBehavior), {6, 0, 0, 0}, "kp key:0, mods:0x0", "kp", 1},
    {{7, 0, 0, 0}, CLASS(KeyRepeatBehavior), {7, 0, 0, 0}, "key_repeat", "key_repeat"},
    {{8, 0, 0x070005, 0}, CLASS(KeyToggleBehavior), {8, 0, 0x070005, 0}, "kt key:458757, mods:0x0", "kt"},
    {{9, 0, 2, kA}, CLASS(LayerTapBehavior), {9, 0, 2, kA}, "lt 2 key:458756, mods:0x0", "lt(2)"},
    {{9, 0, 200, 0x123}, CLASS(LayerTapBehavior), {9, 0, 200, 0}, "lt 200 key:0, mods:0x0", "lt(200)", 1},
    {{10, 0, 3, 0}, CLASS(MacroBehavior), {10, 0, 3, 0}, "Macro:3", "MACRO(3)"},
    {{11, 0, 0x0700E1, kA}, CLASS(ModTapBehavior), {11, 0, 0x0700E1, kA},
        "mt key:458977, mods:0x0 key:458756, mods:0x0", "mt"},
    {{11, 0, 1, 2}, CLASS(ModTapBehavior), {11, 0, 0, 0}, "mt key:0, mods:0x0 key:0, mods:0x0", "mt", 2},
    {{12, 0, 1, 0}, CLASS(MomentaryLayerBehavior), {12, 0, 1, 0}, "mo 1", "mo(1)"},
    {{13, 0, 1, 0}, CLASS(MouseKeyPressBehavior), {13, 0, 1, 0}, "mkp LCLK", "mkp LCLK"},
    {{13, 0, 2, 0}, CLASS(MouseKeyPressBehavior), {13, 0, 2, 0}, "mkp RCLK", "mkp RCLK"},
    {{13, 0, 4, 0}, CLASS(MouseKeyPressBehavior), {13, 0, 4, 0}, "mkp MCLK", "mkp MCLK"},
    {{13, 0, 8, 0}, CLASS(MouseKeyPressBehavior), {13, 0, 8, 0}, "mkp MB4", "mkp MB4"},
    {{13, 0, 16, 5}, CLASS(MouseKeyPressBehavior), {13, 0, 16, 0}, "mkp MB5", "mkp MB5"},
    {{13, 0, 3, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{13, 0, 0, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{14, 0, 0, 0}, CLASS(NoneBehavior), {14, 0, 0, 0}, "none", "-"},
    {{15, 0, 0, 0}, CLASS(OutputsBehavior), {15, 0, 0, 0}, "out TOG", "out TOG"},
    {{15, 0, 1, 0}, CLASS(OutputsBehavior), {15, 0, 1, 0}, "out USB", "out USB"},
    {{15, 0, 2, 0}, CLASS(OutputsBehavior), {15, 0, 2, 0}, "out BLE", "out BLE"},
    {{15, 0, 3, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{16, 0, 0, 0}, CLASS(SysResetBehavior), {16, 0, 0, 0}, "sys_reset", "sys_reset"},
    {{17, 0, 0, 0}, CLASS(BootloaderResetBehavior), {17, 0, 0, 0}, "bootloader", "bootloader"},
    {{18, 0, 0, 0}, CLASS(RgbUnderglowBehavior), {18, 0, 0, 0}, "rgb_ug", "rgb_ug"},
    {{19, 0, 0x0700E0, 0}, CLASS(StickyKeyBehavior), {19, 0, 0x0700E0, 0}, "sk key:458976, mods:0x0", "sk"},
    {{20, 0, 3, 0}, CLASS(StickyLayerBehavior), {20, 0, 3, 0}, "sl 3", "sl(3)"},
    {{21, 0, 4, 0}, CLASS(ToLayerBehavior), {21, 0, 4, 0}, "to 4", "to(4)"},
    {{22, 0, 5, 7}, CLASS(ToggleLayerBehavior), {22, 0, 5, 0}, "tog 5", "tog(5)"},
    {{23, 0, 0, 0}, CLASS(TransparentBehavior), {23, 0, 0, 0}, "transparent", "▽"},
    {{24, 0, 0, 0}, CLASS(MacroTapBehavior), {24, 0, 0, 0}, "macro_tap", "macro_tap"},
    {{25, 0, 0, 0}, CLASS(MacroPressBehavior), {25, 0, 0, 0}, "macro_press", "macro_press"},
    {{26, 0, 0, 0}, CLASS(MacroReleaseBehavior), {26, 0, 0, 0}, "macro_release", "macro_release"},
    {{27, 0, 70000, 0}, CLASS(MacroTapTimeBehavior), {27, 0, 70000, 0}, "macro_tap_time:70000",
        "macro_tap_time(70000)"},
    {{28, 0, 15, 0}, CLASS(MacroWaitTimeBehavior), {28, 0, 15, 0}, "macro_wait_time:15", "macro_wait_time(15)"},
    {{29, 0, 0, 0}, CLASS(MacroPauseForReleaseBehavior), {29, 0, 0, 0}, "macro_pause_for_release",
        "macro_pause_for_release"},
    {{30, 0, 1, 2}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{255, 0, 0, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
    {{-1, 0, 0, 0}, CLASS(UndefinedBehavior), {0, 0, 0, 0}, "Undefined", "Undefined"},
};

} // namespace

TEST(BehaviorRawRoundTrip, EveryCaseReadsAsItsClassAndWritesBack)
{
    for (const auto& c : kCases) {
        // Names the input in any failure, since one test walks every case.
        SCOPED_TRACE(c.in.toString());
        // Installed inside the loop before the read, and its line count is compared with this
        // case's own unknownKeyLines.
        auto& log = testsupport::LogCapture::install();
        BehaviorPtr behavior = Behavior::fromRaw(c.in);
        // Even an unknown id must give an object, UndefinedBehavior, not null.
        ASSERT_NE(behavior, nullptr);
        EXPECT_TRUE(c.isClass(*behavior)) << "expected " << c.className;
        EXPECT_EQ(behaviorRawFromBehavior(*behavior), c.out);
        EXPECT_EQ(behavior->toString(), c.stringForm);
        EXPECT_EQ(behavior->keycapLabel(), c.keycapLabel);
        // For example, {6, 0, 0x0207FFFF, 0} expects one line: usage 0x07FFFF is unknown, so the
        // key is written as 0.
        EXPECT_EQ(log.lines().size(), static_cast<std::size_t>(c.unknownKeyLines));
        // What was written reads back as an equal behavior.
        EXPECT_EQ(*Behavior::fromRaw(behaviorRawFromBehavior(*behavior)), *behavior);
    }
}

TEST(BehaviorRawRoundTrip, CasesCoverEveryType)
{
    std::set<std::int64_t> seen;
    for (const auto& c : kCases) {
        BehaviorPtr behavior = Behavior::fromRaw(c.in);
        // Only cases whose id survives the round trip count. Inputs that collapse to Undefined
        // therefore mark neither their own type nor type 0 as covered.
        if (c.out.id() == c.in.id())
            seen.insert(codeOf(behavior->type()));
    }
    // Each type listed by allBehaviorTypes needs at least one such case.
    for (auto type : allBehaviorTypes())
        EXPECT_TRUE(seen.contains(codeOf(type))) << toString(type);
}

TEST(BehaviorRawRoundTrip, UnknownUsageLogsItOncePerConversion)
{
    auto& log = testsupport::LogCapture::install();
    // Each read holds one unknown usage: the key press's 0x0207FFFF, and the mod-tap's first
    // parameter 0x123, which sits beside the known kA.
    Behavior::fromRaw({6, 0, 0x0207FFFF, 0});
    Behavior::fromRaw({11, 0, 0x123, kA});
    // Exactly two lines: one for each unknown key and none for the known one.
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].level, AppLogger::Level::error);
    EXPECT_EQ(log.lines()[0].message, "Unknown keycode: 524287"); // 0x07FFFF: the modifier byte is cleared
    EXPECT_EQ(log.lines()[1].message, "Unknown keycode: 291");
}

TEST(BehaviorRawRoundTrip, AModTapOfTwoUnknownKeysLogsTheModKeyFirst)
{
    auto& log = testsupport::LogCapture::install();
    // Both parameters are unknown usages. The read still yields a mod-tap and logs parameter1
    // before parameter2.
    BehaviorPtr behavior = Behavior::fromRaw({11, 0, 0x070099, 0x0C0999});
    EXPECT_EQ(behavior->type(), BehaviorType::modTap);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].message, "Unknown keycode: 458905"); // 0x070099, the mod key
    EXPECT_EQ(log.lines()[1].message, "Unknown keycode: 788889"); // 0x0C0999, the tap key
}

TEST(BehaviorRawRoundTrip, DefaultBehaviorsWriteTheirTypeAndReadBack)
{
    // Each default is written, read back, and rebuilt through create with the written parameters;
    // all three raws must match. Mouse key press shows why a default need not be all zero: its
    // default parameter1 is 1, because parameter 0 reads as Undefined.
    for (auto type : allBehaviorTypes()) {
        BehaviorRaw raw = behaviorRawFromBehavior(*defaultBehavior(type));
        // The default must write its own type code, not Undefined's 0.
        EXPECT_EQ(raw.id(), codeOf(type)) << toString(type);
        EXPECT_EQ(behaviorRawFromBehavior(*Behavior::fromRaw(raw)), raw) << toString(type);
        EXPECT_EQ(behaviorRawFromBehavior(*Behavior::create(type, raw.parameter1(), raw.parameter2())), raw)
            << toString(type);
    }
}
