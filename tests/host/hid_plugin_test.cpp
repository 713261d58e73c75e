/*
 * Tests that registering the HID plugin through a registrar adds its channel to the fixture's
 * messenger, that the channel answers only the platform-version method, and that the anchor
 * function combines the addresses of ten hidapi functions by XOR. SetUp registers anew for each
 * fixture test, so each test starts from a messenger of its own.
 */
#include "korvane_hid_anchor.h"
#include "korvane_hid_plugin.h"

#include <gtest/gtest.h>
#include <hidapi.h>

namespace {

using korvane::host::BinaryMessenger;
using korvane::host::KorvaneHidPlugin;
using korvane::host::PluginRegistrar;

class HidPlugin : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The registrar is a temporary, so the tests depend on the channel staying on the
        // messenger after the registrar has gone out of scope.
        PluginRegistrar registrar(KorvaneHidPlugin::registeredName, messenger);
        KorvaneHidPlugin::registerWithRegistrar(registrar);
    }
    BinaryMessenger messenger;
};

TEST_F(HidPlugin, registersItsChannel)
{
    EXPECT_TRUE(messenger.hasChannel("korvane_hid"));
    EXPECT_STREQ(KorvaneHidPlugin::registeredName, "KorvaneHidPlugin");
}

TEST_F(HidPlugin, answersThePlatformVersion)
{
    const auto result = messenger.invoke("korvane_hid", "getPlatformVersion");
    ASSERT_TRUE(result.value.has_value());
    EXPECT_FALSE(result.notImplemented);
#ifdef Q_OS_MACOS
    const std::string prefix = "macOS ";
#else
    const std::string prefix = "Linux ";
#endif
    // rfind with a start of 0 can only match at position 0, so this is a starts-with test on the
    // answer.
    EXPECT_EQ(result.value->rfind(prefix, 0), 0u) << *result.value;
    // Something must follow the prefix: a bare "Linux " fails.
    EXPECT_GT(result.value->size(), prefix.size());
}

TEST_F(HidPlugin, anyOtherMethodIsNotImplemented)
{
    // Method names must match exactly. The empty name and a lower-case spelling of the real method
    // are refused, just like a name that was never there.
    for (const char* method : {"", "getplatformversion", "listDevices"}) {
        const auto result = messenger.invoke("korvane_hid", method);
        EXPECT_TRUE(result.notImplemented) << method;
        EXPECT_FALSE(result.value.has_value()) << method;
    }
}

TEST(HidAnchor, xorsTheTenAddressesInTableOrder)
{
    std::uintptr_t expected = 0;
    // Each address is folded in once, so leaving one out or adding one twice changes the value
    // that is compared.
    for (void* address : {reinterpret_cast<void*>(&hid_init), reinterpret_cast<void*>(&hid_exit),
             reinterpret_cast<void*>(&hid_enumerate), reinterpret_cast<void*>(&hid_free_enumeration),
             reinterpret_cast<void*>(&hid_open_path), reinterpret_cast<void*>(&hid_close),
             reinterpret_cast<void*>(&hid_read), reinterpret_cast<void*>(&hid_write),
             reinterpret_cast<void*>(&hid_set_nonblocking), reinterpret_cast<void*>(&hid_error)})
        expected ^= reinterpret_cast<std::uintptr_t>(address);
    EXPECT_EQ(korvane_hid_anchor_symbols(), expected);
}

} // namespace
