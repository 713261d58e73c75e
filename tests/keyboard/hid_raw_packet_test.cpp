/*
 * Tests the fixed-size packet type and the command codes. A HidRawPacket holds exactly 64 bytes,
 * zero by default, compares byte for byte and prints every byte; its big-endian writers keep only
 * the low bytes of the value and its readers return unsigned values. packetOf builds a packet from
 * a few leading bytes with the rest zero, and the CommandId table pins each command's wire code
 * and string form.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "keyboard/protocol/command_id.h"
#include "keyboard/protocol/hid_raw_packet.h"
#include "protocol_support.h"

using namespace korvane;
using testprotocol::packetOf;

TEST(HidRawPacket, BuiltWithoutDataIsZero)
{
    const HidRawPacket packet;
    for (auto byte : packet.data())
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(packet, HidRawPacket(std::vector<std::uint8_t>(64, 0)));
}

TEST(HidRawPacket, OnlySixtyFourBytesAreAccepted)
{
    // Every length other than 64, including the empty vector and twice the size, throws
    // invalid_argument with the same message.
    for (std::size_t length : {0, 1, 63, 65, 128}) {
        try {
            HidRawPacket packet(std::vector<std::uint8_t>(length, 1));
            FAIL() << "length " << length << " accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), "data length must be 64");
        }
    }
    std::vector<std::uint8_t> bytes(64);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(i * 3);
    // Byte i is i * 3, so the last byte is 63 * 3 = 189, which still fits in a byte and shows all
    // 64 values were kept in order.
    EXPECT_EQ(HidRawPacket(bytes).data()[63], 189);
}

TEST(HidRawPacket, StringFormListsAllBytes)
{
    std::string expected = "HidRawPacket(data: [32, 1, 255";
    for (int i = 3; i < 64; ++i)
        expected += ", 0";
    expected += "])";
    // Three given bytes followed by 61 zeros: the string form lists every byte in decimal, not
    // just the set ones.
    EXPECT_EQ(packetOf({0x20, 1, 255}).toString(), expected);
}

TEST(HidRawPacket, EqualityComparesEveryByte)
{
    EXPECT_EQ(packetOf({1, 2, 3}), packetOf({1, 2, 3}));
    std::vector<std::uint8_t> last(64, 0);
    last[63] = 1;
    // Only byte 63 differs, so equality must reach the last byte.
    EXPECT_NE(HidRawPacket(last), HidRawPacket());
}

TEST(HidRawPacket, BigEndianFieldsTruncateOnWriteAndZeroExtendOnRead)
{
    HidRawPacket packet;
    // 0x1122334455 needs five bytes; writeUint32 keeps the low four, 22 33 44 55, high byte first
    // at offsets 1 to 4. 70000 is 0x11170, so writeUint16 stores 11 70 at offsets 5 and 6, and -1
    // as one byte becomes 0xFF at offset 7.
    packet.writeUint32(1, 0x1122334455LL);
    packet.writeUint16(5, 70000);
    packet.writeUint8(7, -1);
    EXPECT_EQ(packet, packetOf({0, 0x22, 0x33, 0x44, 0x55, 0x11, 0x70, 0xFF}));
    EXPECT_EQ(packet.readUint32(1), 0x22334455);
    EXPECT_EQ(packet.readUint16(5), 0x1170);
    EXPECT_EQ(packet.readUint8(7), 255);
    // Four 0xFF bytes read back as 4294967295, not -1, because the read zero-extends.
    EXPECT_EQ(packetOf({0, 0xFF, 0xFF, 0xFF, 0xFF}).readUint32(1), 4294967295);
}

TEST(CommandId, CodesAndStringForms)
{
    const std::vector<std::tuple<CommandId, int, const char*>> table{
        {CommandId::getProtocolVersion, 0x01, "CommandId.getProtocolVersion"},
        {CommandId::getKeyboardInfo, 0x02, "CommandId.getKeyboardInfo"},
        {CommandId::getKeymapSettingsStatus, 0x10, "CommandId.getKeymapSettingsStatus"},
        {CommandId::keymapSettingsSave, 0x11, "CommandId.keymapSettingsSave"},
        {CommandId::keymapSettingsDelete, 0x12, "CommandId.keymapSettingsDelete"},
        {CommandId::getLayer, 0x20, "CommandId.getLayer"},
        {CommandId::setLayer, 0x21, "CommandId.setLayer"},
        {CommandId::getMacroConfig, 0x30, "CommandId.getMacroConfig"},
        {CommandId::setMacroConfig, 0x31, "CommandId.setMacroConfig"},
        {CommandId::getMacro, 0x32, "CommandId.getMacro"},
        {CommandId::setMacro, 0x33, "CommandId.setMacro"},
        {CommandId::getDeviceConfig, 0x50, "CommandId.getDeviceConfig"},
        {CommandId::setDeviceConfig, 0x51, "CommandId.setDeviceConfig"},
        {CommandId::getSettingsStatus, 0xB0, "CommandId.getSettingsStatus"},
    };
    for (const auto& [command, code, text] : table) {
        // The streamed text names the command when its code does not match.
        EXPECT_EQ(commandCode(command), code) << text;
        EXPECT_EQ(toString(command), text);
    }
}
