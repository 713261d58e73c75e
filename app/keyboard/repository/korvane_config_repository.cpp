/*
 * Runs each keyboard load, save and reset as one session: inSession opens it through an Opener,
 * runs the work and closes it on success and failure alike, rethrowing the work's exception.
 * single() opens the one known keyboard attached, while forProduct first resolves a product code
 * to its USB product id. Every public operation calls verifyKeyboard first inside its session,
 * then works through request objects run on the session. Keymaps move in chunks of at most six
 * bindings, and keymap writes and deletes end by polling until the storage is idle.
 */
#include "keyboard/repository/korvane_config_repository.h"

#include "keyboard/protocol/behavior_packet.h"
#include "keyboard/protocol/get_layer_request.h"
#include "keyboard/protocol/get_macro_config_request.h"
#include "keyboard/protocol/get_macro_request.h"
#include "keyboard/protocol/keymap_settings_delete_request.h"
#include "keyboard/protocol/keymap_settings_save_request.h"
#include "keyboard/protocol/set_device_config_request.h"
#include "keyboard/protocol/set_layer_request.h"
#include "keyboard/protocol/set_macro_config_request.h"
#include "keyboard/protocol/set_macro_request.h"
#include "keyboard/session/keyboard_session.h"
#include "log/app_logger.h"
#include "model/profile/config_verification.h"
#include "model/profile/keyboard_model.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace korvane {

namespace {

// Bindings per layer or macro request; SetLayerRequest and SetMacroRequest accept no more than
// this.
constexpr std::int64_t chunkSize = 6;

// The chunks of a list of `length` bindings: (offset, count) with count at most 6.
template <class F>
void forEachChunk(std::int64_t length, F f)
{
    // Example: length 14 gives (0, 6), (6, 6), (12, 2); a length of zero or less never calls f.
    for (std::int64_t offset = 0; offset < length; offset += chunkSize)
        f(offset, std::min(chunkSize, length - offset));
}

// Trace text 'number, offset, count: packet', so layer 2's third chunk shows as '2, 12, 6: ...'.
std::string chunkLine(std::int64_t number, std::int64_t offset, std::int64_t count, const BehaviorPacket& packet)
{
    return std::to_string(number) + ", " + std::to_string(offset) + ", " + std::to_string(count) + ": "
        + packet.toString();
}

std::int64_t productIdOf(std::int64_t productCode)
{
    // Goes through findKeyboardModel, so whatever that does with an unknown code happens before
    // any opener exists.
    return findKeyboardModel(productCode).profile.usbHid().pid();
}

} // namespace

// service_ is kept by reference and every Opener captures this, so the service and the repository
// must outlive every opener handed out.
KorvaneConfigRepository::KorvaneConfigRepository(const HidKeyboardService& service, StorageWait storageWait)
    : service_(service)
    , storageWait_(storageWait)
{
}

KorvaneConfigRepository::Opener KorvaneConfigRepository::single() const
{
    return [this] { return KeyboardSession::open(service_); };
}

KorvaneConfigRepository::Opener KorvaneConfigRepository::forProduct(std::int64_t productCode) const
{
    // The model lookup comes first, so an unknown code touches no device.
    const std::int64_t productId = productIdOf(productCode);
    // Only the resolved id is captured; the device list is read when the opener runs.
    return [this, productId] { return KeyboardSession::openForProduct(service_, productId); };
}

void KorvaneConfigRepository::inSession(const Opener& opener, const Work& work, bool timed)
{
    // Taken before opening, so the logged time covers listing, locking and opening the device as
    // well as the work.
    const auto started = std::chrono::steady_clock::now();
    // If opening throws, there is no session to close and the error leaves unchanged.
    std::unique_ptr<KeyboardSession> session = opener();
    try {
        work(*session);
    } catch (...) {
        // Closing on failure too frees the device and the lock permit before the error leaves.
        try {
            session->close();
        } catch (const std::exception& e) {
            // The work's failure is the one to report; the failed close is only logged.
            appLogger().error(std::string("Closing the keyboard session failed: ") + e.what());
        }
        throw;
    }
    // On success a failing close does propagate, and then no elapsed-time line is logged.
    session->close();
    if (timed) {
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        appLogger().info("Finished, " + std::to_string(elapsed.count()) + " ms elapsed.");
    }
}

KorvaneConfig KorvaneConfigRepository::loadAll()
{
    appLogger().info("Load keyboard config all from keyboard.");
    KorvaneConfig config;
    inSession(
        single(), [&](KeyboardSession& session) {
            session.verifyKeyboard();
            const FirmwareInfo firmware = session.firmwareInfo();
            Keymap keymap = readKeymap(session);
            const DeviceConfig device = session.deviceConfig();
            // Assigned and checked while the session is still open, so a failed check still goes
            // through inSession's close.
            config = KorvaneConfig(firmware, std::move(keymap), device);
            verify(config, false);
        },
        true);
    return config;
}

template <class Part, class Read, class Check>
Part KorvaneConfigRepository::loadPart(std::int64_t productCode, const char* what, Read read, Check check)
{
    appLogger().info(std::string("Load ") + what + " from keyboard(" + std::to_string(productCode) + ").");
    Part part;
    inSession(
        forProduct(productCode), [&](KeyboardSession& session) {
            // Fails with notMatchedKeyboardModel when a different model answers on this product
            // id, before any part is read.
            session.verifyKeyboard(productCode);
            const FirmwareInfo firmware = session.firmwareInfo();
            part = read(session);
            // The model comes from the reported code, which verifyKeyboard has just required to
            // equal productCode.
            check(findKeyboardModel(firmware.productCode()), part);
        },
        true);
    return part;
}

Keymap KorvaneConfigRepository::loadKeymap(std::int64_t productCode)
{
    return loadPart<Keymap>(
        productCode, "keymap", [this](KeyboardSession& session) { return readKeymap(session); },
        [](const KeyboardModel& model, const Keymap& keymap) { model.profile.spec().verifyKeymap(keymap, false); });
}

DeviceConfig KorvaneConfigRepository::loadDeviceConfig(std::int64_t productCode)
{
    return loadPart<DeviceConfig>(
        productCode, "device config", [](KeyboardSession& session) { return session.deviceConfig(); },
        [](const KeyboardModel&, const DeviceConfig& device) { verify(device, false); });
}

void KorvaneConfigRepository::saveAll(const KorvaneConfig& config)
{
    appLogger().info("Save keyboard config all");
    // Runs before any session opens, so the check sees the config without touching the device.
    verify(config, true);
    const std::int64_t code = config.firmware().productCode();
    inSession(
        forProduct(code), [&](KeyboardSession& session) {
            session.verifyKeyboard(code);
            // The keymap write ends with its own save and storage wait before the device settings
            // go out.
            writeKeymap(session, config.keymap());
            SetDeviceConfigRequest setDevice(config.deviceConfig());
            session.execute(setDevice);
            logSettingsStatus(session);
        },
        true);
}

void KorvaneConfigRepository::saveKeymap(const KorvaneConfig& config)
{
    appLogger().info("Save keymap");
    const std::int64_t code = config.firmware().productCode();
    // Built before the keymap check, so the product code is resolved first, then the keymap is
    // checked against that model's spec, both before any device is opened.
    const Opener opener = forProduct(code);
    findKeyboardModel(code).profile.spec().verifyKeymap(config.keymap(), true);
    inSession(
        opener, [&](KeyboardSession& session) {
            session.verifyKeyboard(code);
            writeKeymap(session, config.keymap());
        },
        true);
}

void KorvaneConfigRepository::saveDeviceConfig(const KorvaneConfig& config)
{
    appLogger().info("Save device config");
    const std::int64_t code = config.firmware().productCode();
    const Opener opener = forProduct(code);
    verify(config.deviceConfig(), true);
    inSession(
        opener, [&](KeyboardSession& session) {
            session.verifyKeyboard(code);
            SetDeviceConfigRequest setDevice(config.deviceConfig());
            // Unlike saveAll, no storage wait and no free-byte log follow.
            session.execute(setDevice);
        },
        true);
}

void KorvaneConfigRepository::resetAll(const KorvaneConfig& loaded)
{
    appLogger().info("Delete config all from settings.");
    // Both parts in one session: the keymap delete and its storage wait come before the default
    // settings.
    reset(loaded, true, true);
}

void KorvaneConfigRepository::resetKeymap(const KorvaneConfig& loaded)
{
    appLogger().info("Delete keymap from settings.");
    reset(loaded, true, false);
}

void KorvaneConfigRepository::resetDeviceConfig(const KorvaneConfig& loaded)
{
    appLogger().info("Delete device config from settings.");
    reset(loaded, false, true);
}

// The keymap's reset deletes the stored keymap and waits for the storage; the device settings'
// writes the defaults.
void KorvaneConfigRepository::reset(const KorvaneConfig& loaded, bool keymap, bool deviceConfig)
{
    // Only the product code of loaded is used; its keymap and settings are not read.
    const std::int64_t code = loaded.firmware().productCode();
    inSession(
        forProduct(code), [&](KeyboardSession& session) {
            session.verifyKeyboard(code);
            if (keymap) {
                KeymapSettingsDeleteRequest remove;
                session.execute(remove);
                // The wait comes before the default settings write, so in resetAll that write is
                // sent only once storage reports idle or the wait gives up.
                waitForIdleStorage(session);
            }
            if (deviceConfig) {
                // Braces avoid the most vexing parse: with parentheses this line would declare a
                // function.
                SetDeviceConfigRequest setDevice{DeviceConfig()};
                session.execute(setDevice);
            }
            logSettingsStatus(session);
        },
        true);
}

std::pair<FirmwareInfo, KeyboardStatusInfo> KorvaneConfigRepository::readOnlineInfo()
{
    std::pair<FirmwareInfo, KeyboardStatusInfo> info;
    inSession(
        single(), [&](KeyboardSession& session) {
            session.verifyKeyboard();
            info.first = session.firmwareInfo();
            info.second = session.keyboardStatus();
        },
        false);
    return info;
}

Keymap KorvaneConfigRepository::readKeymap(KeyboardSession& session)
{
    appLogger().info("Read keymap from " + session.toString());
    // Sizes come from the keyboard itself: layerCount layers of keymapLength bindings, then
    // macroCount macros.
    const KeymapSpecInfo spec = session.keymapSpec();

    // Preallocates length raws (none when negative) and copies each chunk reply to its offset; a
    // keymapLength of 108 takes 18 requests of six.
    auto readChunks = [&session](std::int64_t number, std::int64_t length, bool macro) {
        std::vector<BehaviorRaw> raws(static_cast<std::size_t>(std::max<std::int64_t>(length, 0)));
        forEachChunk(length, [&](std::int64_t offset, std::int64_t count) {
            BehaviorPacket packet;
            if (macro) {
                GetMacroRequest request(number, offset, count);
                session.execute(request);
                packet = request.response();
            } else {
                GetLayerRequest request(number, offset, count);
                session.execute(request);
                packet = request.response();
            }
            if (appLogger().enabled(AppLogger::Level::trace))
                appLogger().trace(chunkLine(number, offset, count, packet));
            std::copy(packet.raws().begin(), packet.raws().end(), raws.begin() + offset);
        });
        return raws;
    };

    std::vector<LayerMap::Entry> layers;
    for (std::int64_t layer = 0; layer < spec.layerCount(); ++layer)
        layers.emplace_back(layer, readChunks(layer, spec.keymapLength(), false));
    appLogger().info("Load " + std::to_string(layers.size()) + " layers successfully.");

    std::vector<MacroMap::Entry> macros;
    // Each macro's config is read first because its bindingsCount sets how many bindings to fetch;
    // a count of 0 fetches none.
    for (std::int64_t macro = 0; macro < spec.macroCount(); ++macro) {
        GetMacroConfigRequest configRequest(macro);
        session.execute(configRequest);
        const MacroConfig config = configRequest.response();
        if (appLogger().enabled(AppLogger::Level::trace))
            appLogger().trace("macro config:" + std::to_string(macro) + " " + config.toString());
        macros.emplace_back(macro, MacroInfo(config, readChunks(macro, config.bindingsCount(), true)));
    }
    appLogger().info("Load " + std::to_string(macros.size()) + " macros successfully.");

    Keymap keymap(LayerMap(std::move(layers)), MacroMap(std::move(macros)));
    if (appLogger().enabled(AppLogger::Level::trace))
        appLogger().trace(keymap.toString());
    return keymap;
}

void KorvaneConfigRepository::writeKeymap(KeyboardSession& session, const Keymap& keymap)
{
    appLogger().info("Write keymap to " + session.toString());
    if (appLogger().enabled(AppLogger::Level::trace))
        appLogger().trace(keymap.toString());

    // Slices raws into the same chunks readChunks uses and sends each as its own request; 14
    // bindings go out at offsets 0, 6 and 12 with counts 6, 6 and 2.
    auto writeChunks = [&session](std::int64_t number, const std::vector<BehaviorRaw>& raws, bool macro) {
        forEachChunk(static_cast<std::int64_t>(raws.size()), [&](std::int64_t offset, std::int64_t count) {
            const BehaviorPacket chunk(std::vector<BehaviorRaw>(raws.begin() + offset, raws.begin() + offset + count));
            if (appLogger().enabled(AppLogger::Level::trace))
                appLogger().trace(chunkLine(number, offset, count, chunk));
            if (macro) {
                SetMacroRequest request(number, offset, count, chunk);
                session.execute(request);
            } else {
                SetLayerRequest request(number, offset, count, chunk);
                session.execute(request);
            }
        });
    };

    for (const auto& [layer, raws] : keymap.layerMap())
        writeChunks(layer, raws, false);
    for (const auto& [number, macro] : keymap.macroMap()) {
        // The list decides the count; the stored count may be stale.
        const MacroConfig config(static_cast<std::int64_t>(macro.bindings().size()), macro.config().defaultTapMs(),
            macro.config().defaultWaitMs());
        // Each macro's config goes before its binding chunks; an empty macro sends only the
        // config, with count 0.
        SetMacroConfigRequest setConfig(number, config);
        session.execute(setConfig);
        writeChunks(number, macro.bindings(), true);
    }
    appLogger().info("Finished, and save to storage.");
    // One save request after all layers and macros, followed by the storage wait.
    KeymapSettingsSaveRequest save;
    session.execute(save);
    waitForIdleStorage(session);
}

void KorvaneConfigRepository::waitForIdleStorage(KeyboardSession& session)
{
    // Sleeps before each poll, so the first status comes one pause after the request; with the
    // defaults that is at most 50 polls 100 ms apart, about 5 seconds.
    for (int round = 0; round < storageWait_.rounds; ++round) {
        std::this_thread::sleep_for(storageWait_.pause);
        const KeymapSettingsStatus status = session.keymapSettingsStatus();
        appLogger().debug(status.toString());
        if (status.busy() == 0)
            return;
    }
    // A timeout is only logged; the caller carries on as if the storage were idle.
    appLogger().warning("Storage busy status timeout occurred.");
}

void KorvaneConfigRepository::logSettingsStatus(KeyboardSession& session)
{
    const SettingsStatus status = session.settingsStatus();
    appLogger().info("Setting is " + std::to_string(status.availableByte()) + " bytes available.");
}

} // namespace korvane
