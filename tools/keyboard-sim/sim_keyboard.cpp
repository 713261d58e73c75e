/*
 * Emulates the keyboard firmware's command handling. answer() reads byte 0 of a 64-byte request as
 * the command, checks the request, then reads or updates the live keymap, the stored copy or the
 * device settings. It builds a 64-byte response whose byte 0 echoes the command. Layer and
 * macro-step transfers go through readBindings and writeBindings, which move up to six 10-byte
 * bindings per report with the wire helpers. Each objection is appended as text to the caller's
 * violations list instead of failing the request. Fault settings are applied last, so they can
 * corrupt an otherwise correct answer.
 */
#include "sim_keyboard.h"

#include "sim_wire.h"

namespace keyboard_sim {

namespace {

constexpr std::uint8_t keyPressId = 6;
constexpr std::uint8_t momentaryLayerId = 12;
constexpr std::uint8_t transparentId = 23;
constexpr std::uint32_t storageSize = 0x8000;
// Bytes a saved keymap takes in storage, at 10 per binding as putBinding encodes one: 8*108*10 =
// 8640 for layers plus 8*(7+32*10) = 2616 for macros, 11256 in all.
constexpr std::uint32_t keymapBytes = layerCount * keymapLength * 10 + macroCount * (7 + macroStepsMax * 10);

// Formats only the low 8 bits as two uppercase digits, e.g. 42 gives "0x2A"; callers pass command
// bytes.
std::string hex(int value)
{
    static const char* digits = "0123456789ABCDEF";
    return std::string("0x") + digits[(value >> 4) & 15] + digits[value & 15];
}

// Bytes the request layout leaves unnamed must be zero; a sloppy encoder shows up here.
void requireZero(const Report& request, int from, std::vector<std::string>& violations)
{
    for (int i = from; i < 64; ++i) {
        if (request[i] != 0) {
            violations.push_back("command " + hex(request[0]) + ": byte " + std::to_string(i) + " is not 0");
            // Stops at the first nonzero byte, so one request adds at most one violation here.
            return;
        }
    }
}

} // namespace

// Starts with the factory map live and nothing stored, so replug() before any save also yields the
// factory map.
SimKeyboard::SimKeyboard(Model model)
    : keymap(factoryKeymap())
    , model_(model)
{
}

// Each identifier getter returns its fault override when one is set and the built-in value
// otherwise.
std::uint16_t SimKeyboard::vendorId() const
{
    return faults.vendorId.value_or(0x37B3);
}
std::uint16_t SimKeyboard::productId() const
{
    return faults.productId.value_or(model_ == Model::us ? 0xE6BC : 0xE6BA);
}
std::uint8_t SimKeyboard::productCode() const
{
    // The productCode fault is an int, so the cast keeps only its low byte, e.g. 258 reports 2.
    return static_cast<std::uint8_t>(faults.productCode.value_or(model_ == Model::us ? 2 : 1));
}

ReportedSpec SimKeyboard::spec() const
{
    // With no spec fault the default ReportedSpec is reported, which matches the simulator's own
    // constants (108 keys, 8 layers, 8 macros, 32 steps).
    return faults.spec.value_or(ReportedSpec{});
}

Keymap SimKeyboard::factoryKeymap()
{
    Keymap map;
    // Every layer starts all transparent; only layer 0 is overwritten afterwards, so layers 1 to 7
    // stay transparent.
    for (auto& layer : map.layers)
        layer.fill(Binding{transparentId, 0, 0, 0});
    // Base layer: letters, digits, enter to space and a few symbols; the last key raises layer 1.
    for (int k = 0; k < keymapLength; ++k)
        map.layers[0][k] = Binding{keyPressId, 0, 0x00070000u | static_cast<std::uint32_t>(4 + k % 45), 0};
    // The loop above gives key k the usage 0x00070000 | (4 + k % 45), so key 0 gets 0x00070004,
    // key 44 gets 0x00070030 and key 45 wraps back to 0x00070004. This line then replaces key 107
    // with a momentary layer binding whose param1 is 1.
    map.layers[0][keymapLength - 1] = Binding{momentaryLayerId, 0, 1, 0};
    return map;
}

void SimKeyboard::replug()
{
    // Restores the saved keymap, or the factory map if none was saved or it was deleted. Settings
    // and counters are left alone, and any pending busy polls are cancelled.
    keymap = stored.value_or(factoryKeymap());
    busyRemaining = 0;
}

void SimKeyboard::readBindings(const Report& request, Report& response, const Binding* first, int size,
    std::vector<std::string>& violations) const
{
    // Byte 1 selects the layer or macro (answer handles it), byte 2 is the first index and byte 3
    // the count; the response keeps answer's echo of these bytes.
    const int offset = request[2];
    const int count = request[3];
    requireZero(request, 4, violations);
    // At most six bindings fit after the 4-byte header (4 + 6*10 = 64). Example: offset 104 with
    // count 6 on a 108-key layer gives 110 > 108 and is refused. Offset and count are single
    // bytes, so their sum cannot overflow an int.
    if (count > 6 || offset + count > size) {
        violations.push_back("command " + hex(request[0]) + ": chunk " + std::to_string(offset) + "+"
            + std::to_string(count) + " out of range");
        // Clears the echoed count so the response carries no bindings.
        response[3] = 0;
        return;
    }
    // Binding j sits at byte 4 + 10*j, e.g. j = 2 fills bytes 24 to 33.
    for (int j = 0; j < count; ++j)
        putBinding(response, 4 + 10 * j, first[offset + j]);
}

bool SimKeyboard::writeBindings(const Report& request, Binding* first, int size, std::vector<std::string>& violations)
{
    const int offset = request[2];
    const int count = request[3];
    // Same range rule as readBindings; a refused chunk changes nothing.
    if (count > 6 || offset + count > size) {
        violations.push_back("command " + hex(request[0]) + ": chunk " + std::to_string(offset) + "+"
            + std::to_string(count) + " out of range");
        return false;
    }
    for (int j = 0; j < count; ++j) {
        // Byte 5 + 10*j is the reserved byte of binding j. It is flagged when nonzero but still
        // stored as sent.
        if (request[5 + 10 * j] != 0)
            violations.push_back("command " + hex(request[0]) + ": reserved byte of binding " + std::to_string(j)
                + " is not 0");
        first[offset + j] = getBinding(request, 4 + 10 * j);
    }
    // Checks only the bytes after the last binding: count 2 checks from byte 24 on, while count 6
    // reaches 64 and checks nothing.
    requireZero(request, 4 + 10 * count, violations);
    return true;
}

Report SimKeyboard::answer(const Report& request, std::vector<std::string>& violations)
{
    Report response{};
    const std::uint8_t command = request[0];
    response[0] = command;
    // Status polls (0x10) are the only command allowed while a save or delete is busy. Other
    // commands are flagged but still carried out.
    if (busyRemaining > 0 && command != 0x10)
        violations.push_back("command " + hex(command) + " sent while storage is busy");

    switch (command) {
    case 0x01:
        requireZero(request, 1, violations);
        // The version is 1 unless a protocolVersion fault replaces it; it is written big-endian
        // into bytes 1 and 2.
        put16(response, 1, faults.protocolVersion.value_or(1));
        break;
    case 0x02: {
        requireZero(request, 2, violations);
        const std::uint8_t sub = request[1];
        response[1] = sub;
        // Variant 0 carries the product code and both app versions, variant 1 the reported spec in
        // bytes 2 to 10, and variant 2 the uptime and both battery levels. An unknown variant
        // leaves the body zero.
        if (sub == 0) {
            response[2] = productCode();
            put32(response, 3, appVersionLeft);
            put32(response, 7, appVersionRight);
        } else if (sub == 1) {
            const ReportedSpec s = spec();
            const std::uint8_t fields[] = {s.rows, s.cols, s.keymapLength, s.layers, s.macros, s.combos,
                s.macroBindingsMax, s.comboBindingsMax, s.bleProfiles};
            for (int i = 0; i < 9; ++i)
                response[2 + i] = fields[i];
        } else if (sub == 2) {
            put32(response, 2, upTimeMs);
            response[6] = batteryLeft;
            response[7] = batteryRight;
        } else {
            violations.push_back("getKeyboardInfo: unknown variant " + std::to_string(sub));
        }
        // wrongSubCode echoes the next variant instead, e.g. 2 becomes 0. It applies to unknown
        // variants too, e.g. 5 becomes 0.
        if (faults.wrongSubCode)
            response[1] = static_cast<std::uint8_t>((sub + 1) % 3);
        break;
    }
    case 0x10:
        requireZero(request, 1, violations);
        // Answers 1 while busy and counts one poll down, so with busyPolls = 2 the first two polls
        // read 1 and the third reads 0.
        response[1] = busyRemaining > 0 ? 1 : 0;
        if (busyRemaining > 0)
            --busyRemaining;
        break;
    case 0x11:
        requireZero(request, 1, violations);
        // Copies the live keymap into storage; later edits stay live only until the next save or
        // replug.
        stored = keymap;
        busyRemaining = faults.busyPolls;
        ++saves;
        break;
    case 0x12:
        requireZero(request, 1, violations);
        stored.reset();
        // Delete drops the stored copy and also resets the live keymap, so a replug afterwards
        // gives the factory map too.
        keymap = factoryKeymap();
        busyRemaining = faults.busyPolls;
        ++deletes;
        break;
    case 0x20:
    case 0x21: {
        const int layer = request[1];
        // Bytes 1 to 3 are echoed before any check, so even a refused request returns the same
        // header, with the count zeroed on error.
        response[1] = request[1];
        response[2] = request[2];
        response[3] = request[3];
        if (layer >= layerCount) {
            violations.push_back("command " + hex(command) + ": layer " + std::to_string(layer) + " out of range");
            response[3] = 0;
        } else if (command == 0x20) {
            readBindings(request, response, keymap.layers[layer].data(), keymapLength, violations);
        } else {
            writeBindings(request, keymap.layers[layer].data(), keymapLength, violations);
        }
        break;
    }
    case 0x30:
    case 0x31: {
        const int index = request[1];
        response[1] = request[1];
        if (index >= macroCount) {
            violations.push_back("command " + hex(command) + ": macro " + std::to_string(index) + " out of range");
            break;
        }
        Macro& macro = keymap.macros[index];
        if (command == 0x30) {
            requireZero(request, 2, violations);
            response[2] = macro.count;
            put16(response, 3, macro.tapMs);
            put16(response, 5, macro.waitMs);
        } else {
            // Bytes 2 to 6 carry the step count and the tap and wait times; every byte after them
            // must be zero.
            requireZero(request, 7, violations);
            // A count over 32 is refused before anything changes, so count never exceeds the steps
            // array.
            if (request[2] > macroStepsMax) {
                violations.push_back("setMacroConfig: " + std::to_string(request[2]) + " steps");
                break;
            }
            macro.count = request[2];
            macro.tapMs = get16(request, 3);
            macro.waitMs = get16(request, 5);
        }
        break;
    }
    case 0x32:
    case 0x33: {
        const int index = request[1];
        response[1] = request[1];
        response[2] = request[2];
        response[3] = request[3];
        if (index >= macroCount) {
            violations.push_back("command " + hex(command) + ": macro " + std::to_string(index) + " out of range");
            response[3] = 0;
        } else if (command == 0x32) {
            // Macro steps use the same chunked transfer as layers, with 32 slots instead of 108.
            readBindings(request, response, keymap.macros[index].steps.data(), macroStepsMax, violations);
        } else {
            writeBindings(request, keymap.macros[index].steps.data(), macroStepsMax, violations);
        }
        break;
    }
    case 0x50:
        requireZero(request, 1, violations);
        put32(response, 2, settings.idleMs);
        put32(response, 6, settings.sleepMs);
        response[10] = settings.sleepOn ? 1 : 0;
        break;
    case 0x51:
        if (request[1] != 0)
            violations.push_back("setDeviceConfig: byte 1 is not 0");
        // The sleep flag is flagged when above 1 but is still stored as true for any nonzero
        // value.
        if (request[10] > 1)
            violations.push_back("setDeviceConfig: sleep flag is " + std::to_string(request[10]));
        requireZero(request, 11, violations);
        settings = DeviceSettings{get32(request, 2), get32(request, 6), request[10] != 0};
        break;
    case 0xB0:
        requireZero(request, 1, violations);
        // Free storage is 0x8000 - 16 = 32752 bytes with nothing stored, and 32752 - 11256 = 21496
        // once a keymap is saved.
        put32(response, 1, storageSize - (stored ? keymapBytes : 0) - 16);
        break;
    default:
        violations.push_back("unknown command " + hex(command));
        break;
    }

    // The echo fault flips the top bit of byte 0, e.g. 0x20 answers 0xA0.
    if (faults.wrongEchoFor && *faults.wrongEchoFor == command)
        response[0] = static_cast<std::uint8_t>(command ^ 0x80);
    // Adds 1 to byte 3 after any error handling, so a refused chunk reports 1 instead of 0, and
    // 255 wraps to 0.
    if (faults.wrongCountFor && *faults.wrongCountFor == command)
        response[3] = static_cast<std::uint8_t>(response[3] + 1);
    return response;
}

} // namespace keyboard_sim
