/*
 * Drives a KeyboardSession against the simulated keyboard from LinkTest to check the handshake and
 * single exchanges. The tests cover which packets are sent, what is logged, which KeyboardError
 * each simulated fault produces, and when the process lock is held. Every session is opened with
 * KeyboardSession::open, used, and then closed, either explicitly or by destruction. An error
 * inside an open session never frees the lock by itself; only close() or the destructor does.
 * Faults are set on sim().keyboard(0), after sim().reset where a test runs several cases, so no
 * fault carries over.
 */
#include "keyboard/hid/hid_exception.h"
#include "keyboard/protocol/get_firmware_info_request.h"
#include "keyboard/session/keyboard_session.h"
#include "link_fixture.h"

namespace {

using namespace testlink;
using korvane::KeyboardErrorType;
using korvane::KeyboardSession;

class SessionExchange : public LinkTest {
protected:
    // Runs the handshake in a session that the test closes as a caller would.
    korvane::KeyboardError handshakeError(std::optional<std::int64_t> expected = std::nullopt)
    {
        auto session = KeyboardSession::open(service);
        // errorOf captures the KeyboardError thrown by verifyKeyboard; when expected is given, it
        // is the product code the connected keyboard must report.
        const auto error = errorOf([&] { session->verifyKeyboard(expected); });
        EXPECT_FALSE(lockFree()) << "the lock is held until the caller closes";
        session->close();
        return error;
    }
};

// With no fault, the three exchanges must be exactly the handshake() requests, and the records
// read are logged at debug level.
TEST_F(SessionExchange, handshakeCostsThreeExchangesAndLogsWhatItRead)
{
    auto session = KeyboardSession::open(service);
    session->verifyKeyboard(2);
    session->close();
    EXPECT_EQ(requests(), handshake());
    EXPECT_TRUE(log->containsPrefix(Level::debug, "Protocol(version: 1)"));
    EXPECT_TRUE(log->containsPrefix(Level::debug, "KeymapSpecInfo(matrixCols: 18, matrixRows: 6"));
    const auto trace = log->messages(Level::trace);
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(trace[0], "Execute command: CommandId.getProtocolVersion");
    // rfind(prefix, 0) == 0 is a starts-with test on the logged packet text.
    EXPECT_EQ(trace[1].rfind("Write packet: [1, 0, 0", 0), 0u);
    EXPECT_EQ(trace[2].rfind("Read packet: [1, 0, 1, 0", 0), 0u);
    EXPECT_TRUE(sim().violations().empty());
}

TEST_F(SessionExchange, handshakeMismatches)
{
    struct Case {
        const char* name;
        std::function<void(keyboard_sim::SimKeyboard&)> fault;
        std::optional<std::int64_t> expected;
        KeyboardErrorType type;
        std::string detail;
    };
    // Each row breaks one handshake step. An unparsable protocol answer leaves the version at its
    // default -1. A firmware answer with the wrong sub-code leaves productCode at its default -1,
    // which is then reported as an unknown model.
    const Case cases[] = {
        {"protocol 2", [](auto& k) { k.faults.protocolVersion = 2; }, {}, KeyboardErrorType::protocolVersionError,
            "unsupported protocol version: 2"},
        {"protocol unparsable", [](auto& k) { k.faults.wrongEchoFor = 0x01; }, {},
            KeyboardErrorType::protocolVersionError, "unsupported protocol version: -1"},
        {"unknown product code", [](auto& k) { k.faults.productCode = 3; }, {}, KeyboardErrorType::unknownKeyboardModel,
            "3"},
        {"US keyboard, JIS expected", [](auto&) {}, 1, KeyboardErrorType::notMatchedKeyboardModel,
            "Product code 1 is specified, but 2 is connected."},
        {"firmware answer of another variant", [](auto& k) { k.faults.wrongSubCode = true; }, {},
            KeyboardErrorType::unknownKeyboardModel, "-1"},
    };
    for (const auto& c : cases) {
        sim().reset({Model::us});
        c.fault(sim().keyboard(0));
        // Cleared per row so that the close and release messages checked below come from this
        // row's session.
        log->clear();
        const auto error = handshakeError(c.expected);
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        EXPECT_TRUE(lockFree()) << c.name;
        EXPECT_TRUE(log->containsPrefix(Level::debug, "Device closed.")) << c.name;
        EXPECT_TRUE(log->containsPrefix(Level::debug, "release lock object:")) << c.name;
    }
}

TEST_F(SessionExchange, specMustMatchButTheMatrixMayDiffer)
{
    keyboard_sim::ReportedSpec seven;
    seven.layers = 7;
    sim().keyboard(0).faults.spec = seven;
    // A layer count of 7 differs from the model's spec, so verification fails, and the detail
    // prints both specs in full.
    const auto error = handshakeError();
    EXPECT_EQ(error.type(), KeyboardErrorType::unknownKeyboardSpec);
    const std::string expected = "expected spec is " + korvane::findKeyboardModel(2).profile.spec().toString()
        + ", but the keyboard has KeymapSpecInfo(matrixCols: 18, matrixRows: 6, keymapLength: 108, layerCount: 7, "
          "macroCount: 8, comboCount: 0, macroBindingsMax: 32, comboBindingsMax: 0, bleProfileCount: 5).";
    EXPECT_EQ(error.detailText(), expected);

    // Changing only the rows and columns is accepted, as the test name states: the comparison
    // leaves the matrix size out.
    keyboard_sim::ReportedSpec otherMatrix;
    otherMatrix.rows = 9;
    otherMatrix.cols = 12;
    sim().reset({Model::us});
    sim().keyboard(0).faults.spec = otherMatrix;
    auto session = KeyboardSession::open(service);
    EXPECT_NO_THROW(session->verifyKeyboard());
    session->close();
}

TEST_F(SessionExchange, anUnparsableAnswerIsLoggedAndLeavesTheDefault)
{
    sim().keyboard(0).faults.wrongEchoFor = 0x02;
    auto session = KeyboardSession::open(service);
    korvane::GetFirmwareInfoRequest request;
    // execute() does not throw on a rejected answer; it logs one error with the raw packet and
    // leaves the request's default FirmwareInfo in place.
    session->execute(request);
    EXPECT_EQ(request.response(), korvane::FirmwareInfo());
    const auto errors = log->messages(Level::error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].rfind("Failed to parse command: HidRawPacket(data: [130, 0, 2, 0, 1, 2, 0", 0), 0u) << errors[0];
    EXPECT_FALSE(lockFree());
    session->close();
}

TEST_F(SessionExchange, hidFailuresInsideTheSessionKeepTheLockUntilClose)
{
    struct Case {
        const char* name;
        std::function<void(keyboard_sim::Faults&)> fault;
        KeyboardErrorType type;
        std::string detail;
    };
    const Case cases[] = {
        {"read error", [](auto& f) { f.readErrorAt = 0; }, KeyboardErrorType::hidException,
            "HID Exception: simulated read failure"},
        {"write error", [](auto& f) { f.writeErrorAt = 0; }, KeyboardErrorType::hidException,
            "HID Exception: simulated write failure"},
        {"silent keyboard", [](auto& f) { f.silentFrom = 0; }, KeyboardErrorType::timeout, "no answer within 150 ms"},
        {"keyboard takes no bytes", [](auto& f) { f.stallWrites = true; }, KeyboardErrorType::timeout,
            "the keyboard took no bytes within 150 ms"},
    };
    for (const auto& c : cases) {
        sim().reset({Model::us});
        c.fault(sim().keyboard(0).faults);
        auto session = KeyboardSession::open(service);
        // I/O failures and timeouts surface as KeyboardError from the first exchange, but the
        // session still holds the lock until close().
        const auto error = errorOf([&] { session->protocolVersion(); });
        EXPECT_EQ(error.type(), c.type) << c.name;
        EXPECT_EQ(error.detailText(), c.detail) << c.name;
        EXPECT_FALSE(lockFree()) << c.name;
        session->close();
        EXPECT_TRUE(lockFree()) << c.name;
    }
}

TEST_F(SessionExchange, aSessionLeftOpenClosesWhenDestroyed)
{
    {
        auto session = KeyboardSession::open(service);
        EXPECT_FALSE(lockFree());
    }
    // Leaving the scope destroys the session without close(), and that releases the lock too.
    EXPECT_TRUE(lockFree());
}

TEST_F(SessionExchange, transferNeedsAnOpenDevice)
{
    auto session = KeyboardSession::open(service);
    session->close();
    // After close(), transfer() refuses with AssertionFailure instead of reaching the closed
    // connection.
    EXPECT_THROW(session->transfer(korvane::HidRawPacket()), korvane::AssertionFailure);
}

} // namespace
