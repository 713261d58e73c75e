/*
 * Checks how KeyboardSession::open and openForProduct choose a device, take and release the
 * process lock, and report failures. Errors found while choosing the device are raised before any
 * lock is requested. Errors while opening the chosen device release the lock again. A second
 * opener waits on the lock and gets deviceBusy after lockTimeout unless the holder closes first.
 * RefusingConnection and OneDeviceService supply a device whose open() returns false without an
 * HID error, or one that is already open before the session opens it.
 */
#include "keyboard/hid/hid_access_denied.h"
#include "keyboard/hid/hid_exception.h"
#include "keyboard/session/keyboard_session.h"
#include "link_fixture.h"

#include <cerrno>
#include <future>

namespace {

using namespace testlink;
using korvane::KeyboardErrorType;
using korvane::KeyboardSession;

class SessionOpen : public LinkTest { };

// A connection that opens without an HID error and still reports failure.
class RefusingConnection : public korvane::HidConnection {
public:
    // alreadyOpen is what isOpen() reports until close(). open() never changes it, so a connection
    // built with false stays closed after open().
    explicit RefusingConnection(bool alreadyOpen)
        : open_(alreadyOpen)
    {
    }
    bool open() override { return false; }
    void close() override { open_ = false; }
    void write(const std::vector<std::uint8_t>&) override { }
    std::vector<std::uint8_t> read() override { return {}; }
    bool isOpen() const override { return open_; }

private:
    bool open_;
};

// Lists one keyboard with product id 0xE6BC, the id the single-keyboard test finds, so open()
// accepts the device and goes on to open the given connection.
class OneDeviceService : public korvane::HidKeyboardService {
public:
    explicit OneDeviceService(std::shared_ptr<korvane::HidConnection> connection)
        : connection_(std::move(connection))
    {
    }
    std::vector<korvane::HidKeyboardDevice> listKeyboards() const override
    {
        return {korvane::HidKeyboardDevice{0xFF80, 0x81, 0x37B3, 0xE6BC, "S", "P", "/fake", connection_}};
    }

private:
    std::shared_ptr<korvane::HidConnection> connection_;
};

TEST_F(SessionOpen, findsTheSingleKnownKeyboardAndLogsOpenAndClose)
{
    auto session = KeyboardSession::open(service);
    EXPECT_FALSE(lockFree());
    EXPECT_EQ(session->device().pid, 0xE6BC);
    EXPECT_EQ(session->toString(), session->device().toString());
    session->close();
    EXPECT_TRUE(lockFree());
    const auto debug = log->messages(Level::debug);
    // Exactly four debug lines, in order: the lock is taken, the device is opened, the device is
    // closed, and the lock is released, so close() shuts the device before it frees the lock.
    ASSERT_EQ(debug.size(), 4u);
    EXPECT_EQ(debug[0].rfind("get lock object:", 0), 0u);
    EXPECT_EQ(debug[1], "Device opened: " + session->device().toString());
    EXPECT_EQ(debug[2], "Device closed.");
    // The same permit is logged on taking and on releasing.
    EXPECT_EQ(debug[3], "release lock object:" + debug[0].substr(std::string("get lock object:").size()));
}

TEST_F(SessionOpen, failuresBeforeTheLockTakeNoLock)
{
    struct Case {
        const char* name;
        std::vector<keyboard_sim::Model> models;
        std::optional<std::uint16_t> productId;
        bool forProduct;
        std::int64_t requestedPid;
        KeyboardErrorType type;
        std::string detail;
    };
    // open() needs exactly one known keyboard; openForProduct needs one with the requested PID.
    // openForProduct names the PID in hex only when some keyboard is connected but none matches;
    // with nothing connected its detail stays empty. The last row relabels the only keyboard as
    // 0x1111, so 0xE6BC is no longer seen.
    const Case cases[] = {
        {"single: nothing connected", {}, {}, false, 0, KeyboardErrorType::deviceNotFound, ""},
        {"single: unknown product", {Model::us}, 0x1111, false, 0, KeyboardErrorType::deviceNotFound, ""},
        {"single: two keyboards", {Model::us, Model::jis}, {}, false, 0, KeyboardErrorType::multipleDevices, ""},
        {"product: nothing connected", {}, {}, true, 0xE6BA, KeyboardErrorType::deviceNotFound, ""},
        {"product: other model connected", {Model::us}, {}, true, 0xE6BA, KeyboardErrorType::deviceNotFound,
            "Unable to detect PID: 0xE6BA."},
        {"product: unknown product seen only by its id", {Model::us}, 0x1111, true, 0xE6BC,
            KeyboardErrorType::deviceNotFound, "Unable to detect PID: 0xE6BC."},
    };
    for (const auto& c : cases) {
        sim().reset(c.models);
        if (c.productId)
            sim().keyboard(0).faults.productId = c.productId;
        const auto error = errorOf([&] {
            if (c.forProduct)
                KeyboardSession::openForProduct(service, c.requestedPid);
            else
                KeyboardSession::open(service);
        });
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        EXPECT_EQ(error.hasDetail(), !c.detail.empty()) << c.name;
        EXPECT_TRUE(lockFree()) << c.name;
        // No "get lock object" line proves the lock was never requested, not merely released
        // again.
        EXPECT_FALSE(log->containsPrefix(Level::debug, "get lock object:")) << c.name;
    }
}

TEST_F(SessionOpen, productOpenTakesTheFirstKeyboardOfThatProduct)
{
    sim().reset({Model::us, Model::jis, Model::jis});
    // Two keyboards match, yet openForProduct takes the first of them instead of failing as open()
    // does with several.
    auto session = KeyboardSession::openForProduct(service, 0xE6BA);
    EXPECT_EQ(session->device().path, "/dev/hidraw-sim3");
    EXPECT_TRUE(log->containsPrefix(Level::debug, "HID device (0xE6BA) found."));
    session->close();
}

TEST_F(SessionOpen, aHeldSessionMakesTheSecondOneBusyAfterTheTimeOut)
{
    auto held = KeyboardSession::open(service);
    const auto started = std::chrono::steady_clock::now();
    // Runs on another thread so that it waits on the lock this thread holds; it gives up after
    // lockTimeout.
    auto second = std::async(std::launch::async, [&] {
        return errorOf([&] { KeyboardSession::open(service); });
    });
    const auto error = second.get();
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(error.type(), KeyboardErrorType::deviceBusy);
    EXPECT_FALSE(error.hasDetail());
    EXPECT_GE(waited, lockTimeout);
    EXPECT_TRUE(log->containsPrefix(Level::warning, "Can not acquire lock object"));
    // The holder is not disturbed and can still talk to its keyboard.
    EXPECT_EQ(held->protocolVersion().version(), 1);
    // Only the holder is still queued; the waiter that gave up has left the queue.
    EXPECT_EQ(korvane::Mutex::process().queueLength(), 1);
    held->close();
}

TEST_F(SessionOpen, aSecondSessionGetsTheLockWhenTheFirstClosesInTime)
{
    auto held = KeyboardSession::open(service);
    auto second = std::async(std::launch::async, [&] { return KeyboardSession::open(service); });
    // Waits until the second opener is queued behind the holder, so the close() below hands the
    // lock over instead of racing the open.
    while (korvane::Mutex::process().queueLength() < 2)
        std::this_thread::yield();
    held->close();
    auto session = second.get();
    EXPECT_EQ(session->protocolVersion().version(), 1);
    session->close();
}

TEST_F(SessionOpen, openFailuresReleaseTheLock)
{
    struct Case {
        const char* name;
        std::function<std::unique_ptr<KeyboardSession>()> open;
        KeyboardErrorType type;
        std::string detail;
    };
    // Starts closed, so the session's already-open check passes and the false from open() yields
    // deviceOpenError with no detail.
    auto refusing = std::make_shared<RefusingConnection>(false);
    OneDeviceService refusingService(refusing);
    const Case cases[] = {
        {"library fails to open", [&] {
             sim().keyboard(0).faults.openFails = true;
             return KeyboardSession::open(service);
         },
            KeyboardErrorType::hidException, "HID Exception: simulated open failure"},
        {"open answers false", [&] { return KeyboardSession::open(refusingService); }, KeyboardErrorType::deviceOpenError, ""},
    };
    for (const auto& c : cases) {
        sim().reset({Model::us});
        const auto error = errorOf([&] { c.open(); });
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        if (c.type == KeyboardErrorType::hidException) {
            // The HID error is kept as the detail object and can be read back as a HidException.
            EXPECT_NE(error.detailAs<korvane::HidException>(), nullptr) << c.name;
        }
        EXPECT_TRUE(lockFree()) << c.name;
    }
}

// A keyboard the system will not open: the log names the node and the system's reason, and a
// denied permission tells the user what to install instead of a bare HID error.
TEST_F(SessionOpen, anOpenRefusedByTheSystemIsLoggedWithItsPathAndReason)
{
    const std::string path = "/dev/hidraw-sim1";
    const std::string library = "Failed to open a device with path '" + path + "': ";
    struct Case {
        const char* name;
        int systemError;
        std::string logLine;
        std::string detail;
    };
    // EACCES yields a HidAccessDenied detail carrying the path and install instructions. EBUSY
    // keeps the library's message behind "HID Exception: ". Errno 0 gives only the simulator's own
    // message, in both the log line and the detail.
    const Case cases[] = {
        {"no udev rule", EACCES,
            "Failed to open the HID device " + path + ": Permission denied (" + library + "Permission denied)",
            "The system does not let this user open the keyboard (" + path + ").\nInstall the udev rule "
                                                                             "70-korvane-keyboard.rules as the README's section \"Linux: keyboard access\" shows, then unplug and "
                                                                             "replug the keyboard."},
        {"in use", EBUSY,
            "Failed to open the HID device " + path + ": Device or resource busy (" + library
                + "Device or resource busy)",
            "HID Exception: " + library + "Device or resource busy"},
        {"no reason given", 0, "Failed to open the HID device " + path + ": simulated open failure",
            "HID Exception: simulated open failure"},
    };
    for (const auto& c : cases) {
        sim().reset({Model::us});
        // An open that succeeds first: a failure is logged again only after one.
        KeyboardSession::open(service)->close();
        log->clear();
        sim().keyboard(0).faults.openFails = true;
        sim().keyboard(0).faults.openErrno = c.systemError;
        // The online poll meets the same failure every round; the log holds it once.
        for (int round = 0; round < 2; ++round) {
            const auto error = errorOf([&] { KeyboardSession::open(service); });
            EXPECT_EQ(error.type(), KeyboardErrorType::hidException) << c.name;
            EXPECT_EQ(error.localizedMessage(), "An HID error occurred.") << c.name;
            EXPECT_EQ(error.detailText(), c.detail) << c.name;
            const auto* denied = error.detailAs<korvane::HidAccessDenied>();
            // Only a denied permission produces the HidAccessDenied detail; every other reason
            // stays a plain HidException.
            EXPECT_EQ(denied != nullptr, c.systemError == EACCES) << c.name;
            if (denied)
                EXPECT_EQ(denied->path(), path) << c.name;
            else
                EXPECT_NE(error.detailAs<korvane::HidException>(), nullptr) << c.name;
            EXPECT_TRUE(lockFree()) << c.name;
        }
        // Exactly one formatted line: the node path, the system's reason, then the library's
        // message in parentheses when one was given.
        EXPECT_EQ(log->messages(Level::error), std::vector<std::string>{c.logLine}) << c.name;
    }
}

TEST_F(SessionOpen, aDeviceAlreadyOpenIsAProgrammingError)
{
    // The connection already reports itself open before the session tries it, so open() throws
    // AssertionFailure instead of reusing it.
    OneDeviceService openService(std::make_shared<RefusingConnection>(true));
    try {
        KeyboardSession::open(openService);
        // Reached only if open() returned without throwing.
        FAIL() << "opened";
    } catch (const korvane::AssertionFailure& e) {
        EXPECT_STREQ(e.what(), "Argument device is already open, unexpected.");
    }
    // The lock is free again after the AssertionFailure.
    EXPECT_TRUE(lockFree());
}

} // namespace
