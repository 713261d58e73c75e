/*
 * Owns one open HID keyboard connection for a session and turns typed requests into raw report
 * exchanges. open and openForProduct pick a device from the service's list; openDevice then takes
 * a permit from the process-wide lock, parks it in the lock's slot and opens the connection, and
 * close takes the permit back out and releases it, so the permit lasts exactly as long as the
 * session. execute sends a request's packet through transfer and lets the request parse the reply,
 * and the typed getters wrap execute.
 */
#include "keyboard/session/keyboard_session.h"

#include "keyboard/hid/hid_access_denied.h"
#include "keyboard/hid/hid_exception.h"
#include "keyboard/hid/mutex.h"
#include "keyboard/protocol/get_device_config_request.h"
#include "keyboard/protocol/get_firmware_info_request.h"
#include "keyboard/protocol/get_keyboard_status_info_request.h"
#include "keyboard/protocol/get_keymap_settings_status_request.h"
#include "keyboard/protocol/get_keymap_spec_info_request.h"
#include "keyboard/protocol/get_protocol_version_request.h"
#include "keyboard/protocol/get_settings_status_request.h"
#include "log/app_logger.h"
#include "model/keyboard_error.h"
#include "model/profile/keyboard_model.h"

#include <cerrno>
#include <cstdio>
#include <thread>

namespace korvane {

namespace {

// Uppercase hex without prefix, e.g. 4660 gives '1234'; a negative value prints as its 64-bit
// two's-complement pattern.
std::string upperHex(std::int64_t value)
{
    char buffer[24];
    std::snprintf(buffer, sizeof buffer, "%llX", static_cast<unsigned long long>(value));
    return buffer;
}

// Decimal list for trace lines, e.g. bytes 1 and 255 give '[1, 255]' and no bytes give '[]'.
template <class Bytes>
std::string byteList(const Bytes& bytes)
{
    std::string text = "[";
    bool first = true;
    for (auto b : bytes) {
        if (!first)
            text += ", ";
        text += std::to_string(static_cast<unsigned>(b));
        first = false;
    }
    return text + "]";
}

// The permit's identityHash lets lock and release log lines be matched up; 'null' when there is
// none.
std::string permitText(const std::shared_ptr<HidLockPermit>& permit)
{
    return permit ? std::to_string(permit->identityHash()) : "null";
}

// The spec every supported firmware must report; matrix rows and columns may differ.
bool specSupported(const KeymapSpecInfo& s)
{
    // The model plays no part here: every firmware must report these values, and the model's spec
    // only appears in the error text.
    return s.keymapLength() == 108 && s.layerCount() == 8 && s.macroCount() == 8 && s.comboCount() == 0
        && s.macroBindingsMax() == 32 && s.comboBindingsMax() == 0 && s.bleProfileCount() == 5;
}

} // namespace

// openDevice builds it only after the connection is open and the permit sits in the lock's slot.
KeyboardSession::KeyboardSession(HidKeyboardDevice device)
    : device_(std::move(device))
{
}

KeyboardSession::~KeyboardSession()
{
    // Closes a session left open; failures are logged rather than thrown out of the destructor.
    if (closed_)
        return;
    try {
        close();
    } catch (const std::exception& e) {
        appLogger().error(std::string("Closing the keyboard session failed: ") + e.what());
    }
}

std::unique_ptr<KeyboardSession> KeyboardSession::open(const HidKeyboardService& service)
{
    std::vector<HidKeyboardDevice> known;
    for (auto& device : service.listKeyboards()) {
        for (const auto& model : keyboardModels()) {
            // A device counts only if its pid matches some model; break keeps two models that
            // share a pid from adding it twice.
            if (model.profile.usbHid().pid() == device.pid) {
                known.push_back(device);
                break;
            }
        }
    }
    // No match is deviceNotFound and two or more are multipleDevices, so this never chooses
    // between keyboards.
    if (known.empty())
        throw KeyboardError(KeyboardErrorType::deviceNotFound);
    if (known.size() > 1)
        throw KeyboardError(KeyboardErrorType::multipleDevices);
    return openDevice(known.front());
}

std::unique_ptr<KeyboardSession> KeyboardSession::openForProduct(const HidKeyboardService& service, std::int64_t productId)
{
    const auto devices = service.listKeyboards();
    // An empty list and a list without the pid both give deviceNotFound; only the second names the
    // PID.
    if (devices.empty())
        throw KeyboardError(KeyboardErrorType::deviceNotFound);
    for (const auto& device : devices) {
        if (device.pid == productId) {
            appLogger().debug("HID device (0x" + upperHex(productId) + ") found.");
            return openDevice(device);
        }
    }
    throw KeyboardError(KeyboardErrorType::deviceNotFound, "Unable to detect PID: 0x" + upperHex(productId) + ".");
}

std::unique_ptr<KeyboardSession> KeyboardSession::openDevice(HidKeyboardDevice device)
{
    Mutex& lock = Mutex::process();
    auto permit = lock.acquire();
    // The permit is taken before any device call; getting none is reported as deviceBusy.
    if (!permit) {
        appLogger().warning("Can not acquire lock object");
        throw KeyboardError(KeyboardErrorType::deviceBusy);
    }
    appLogger().debug("get lock object:" + permitText(permit));
    // Parked in the lock's slot, where close takes it back; from here every failure path must
    // empty the slot.
    lock.putInSlot(permit);
    try {
        if (device.connection->isOpen())
            throw AssertionFailure("Argument device is already open, unexpected.");
        bool opened = false;
        try {
            opened = device.connection->open();
        } catch (const HidException& e) {
            // The first failure a Linux user meets, the udev rule not installed: say what helps.
            if (e.systemError() == EACCES)
                throw KeyboardError(KeyboardErrorType::hidException, HidAccessDenied(device.path));
            throw KeyboardError(KeyboardErrorType::hidException, e);
        }
        // Both the return value and isOpen must confirm the open; either failing gives
        // deviceOpenError.
        if (!opened || !device.connection->isOpen())
            throw KeyboardError(KeyboardErrorType::deviceOpenError);
        appLogger().debug("Device opened: " + device.toString());
    } catch (...) {
        // Any failure gives the permit back, so a failed open never leaves the lock held.
        if (auto held = lock.takeFromSlot())
            lock.release(held);
        throw;
    }
    return std::unique_ptr<KeyboardSession>(new KeyboardSession(std::move(device)));
}

void KeyboardSession::close()
{
    // The flag is set before closing, so a close that throws is never retried, not even by the
    // destructor.
    if (closed_)
        return;
    closed_ = true;
    Mutex& lock = Mutex::process();
    auto releasePermit = [&lock] {
        // Takes whatever the slot holds; an empty slot logs 'null' and releases nothing.
        auto permit = lock.takeFromSlot();
        appLogger().debug("release lock object:" + permitText(permit));
        if (permit)
            lock.release(permit);
    };
    // The permit is released on every path: success, an HID failure mapped to hidException, or any
    // other exception rethrown.
    try {
        device_.connection->close();
        appLogger().debug("Device closed.");
    } catch (const HidException& e) {
        releasePermit();
        throw KeyboardError(KeyboardErrorType::hidException, e);
    } catch (...) {
        releasePermit();
        throw;
    }
    releasePermit();
}

void KeyboardSession::execute(KeyboardRequest& request)
{
    appLogger().trace("Execute command: " + korvane::toString(request.command()));
    const HidRawPacket answer = transfer(request.packet());
    // A reply that fails to parse is only logged; callers still read response() from the request
    // afterwards.
    if (!request.parse(answer))
        appLogger().error("Failed to parse command: " + answer.toString());
}

HidRawPacket KeyboardSession::transfer(const HidRawPacket& packet)
{
    if (!device_.connection->isOpen())
        throw AssertionFailure("Device is not open.");
    try {
        // Packet lines are built only when someone reads them: a full load sends ~160 packets.
        const bool tracing = appLogger().enabled(AppLogger::Level::trace);
        if (tracing)
            appLogger().trace("Write packet: " + byteList(packet.data()));
        // The written report is a zero byte followed by the packet bytes, hence the reserve of
        // size + 1.
        std::vector<std::uint8_t> report;
        report.reserve(HidRawPacket::size + 1);
        report.push_back(0);
        report.insert(report.end(), packet.data().begin(), packet.data().end());
        device_.connection->write(report);
        std::this_thread::yield();
        const auto bytes = device_.connection->read();
        if (tracing)
            appLogger().trace("Read packet: " + byteList(bytes));
        return HidRawPacket(bytes);
    } catch (const HidException& e) {
        throw KeyboardError(KeyboardErrorType::hidException, e);
    } catch (const HidTimeout& e) {
        throw KeyboardError(KeyboardErrorType::timeout, std::string(e.what()));
    }
}

void KeyboardSession::verifyKeyboard(std::optional<std::int64_t> expectedProductCode)
{
    const Protocol protocol = protocolVersion();
    appLogger().debug(protocol.toString());
    // Only -1, meaning not read, and versions above 1 are rejected: 1 passes, 2 fails.
    if (protocol.version() == -1 || protocol.version() > 1)
        throw KeyboardError(KeyboardErrorType::protocolVersionError,
            "unsupported protocol version: " + std::to_string(protocol.version()));

    const FirmwareInfo firmware = firmwareInfo();
    appLogger().debug(firmware.toString());
    // The model is looked up from the reported code before the comparison and is used only for the
    // spec error text.
    const KeyboardModel& model = findKeyboardModel(firmware.productCode());
    if (expectedProductCode && *expectedProductCode != firmware.productCode())
        throw KeyboardError(KeyboardErrorType::notMatchedKeyboardModel,
            "Product code " + std::to_string(*expectedProductCode) + " is specified, but "
                + std::to_string(firmware.productCode()) + " is connected.");

    // Checked last, so a wrong model is reported as a mismatch before any spec problem.
    const KeymapSpecInfo spec = keymapSpec();
    appLogger().debug(spec.toString());
    if (!specSupported(spec))
        throw KeyboardError(KeyboardErrorType::unknownKeyboardSpec,
            "expected spec is " + model.profile.spec().toString() + ", but the keyboard has " + spec.toString() + ".");
}

Protocol KeyboardSession::protocolVersion()
{
    GetProtocolVersionRequest request;
    execute(request);
    return request.response();
}

FirmwareInfo KeyboardSession::firmwareInfo()
{
    GetFirmwareInfoRequest request;
    execute(request);
    return request.response();
}

KeymapSpecInfo KeyboardSession::keymapSpec()
{
    GetKeymapSpecInfoRequest request;
    execute(request);
    return request.response();
}

KeyboardStatusInfo KeyboardSession::keyboardStatus()
{
    GetKeyboardStatusInfoRequest request;
    execute(request);
    return request.response();
}

DeviceConfig KeyboardSession::deviceConfig()
{
    GetDeviceConfigRequest request;
    execute(request);
    return request.response();
}

KeymapSettingsStatus KeyboardSession::keymapSettingsStatus()
{
    GetKeymapSettingsStatusRequest request;
    execute(request);
    return request.response();
}

SettingsStatus KeyboardSession::settingsStatus()
{
    GetSettingsStatusRequest request;
    execute(request);
    return request.response();
}

} // namespace korvane
