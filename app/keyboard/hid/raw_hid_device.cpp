/*
 * Wraps one HID interface, opened by path through the library's looked-up functions. open makes
 * the handle non-blocking, so write and read poll the library in loops with 1 ms pauses. Those
 * loops are bounded by the HidTiming deadlines and stop early when close runs on another thread.
 * Every library call on the handle runs under callMutex_, while open_ is an atomic flag the loops
 * check between calls. Open failures are logged once per distinct failure line.
 */
#include "keyboard/hid/raw_hid_device.h"

#include "keyboard/hid/hid_api_bindings.h"
#include "keyboard/hid/hid_exception.h"
#include "log/app_logger.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

namespace korvane {

namespace {

using Clock = std::chrono::steady_clock;

void pause()
{
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::string hex(int value, int width)
{
    char buffer[16];
    // %0*X pads with zeros to the given width, and width 0 means no padding: 0x37B3 prints as
    // 37B3, and 0x81 with width 4 prints as 0081.
    std::snprintf(buffer, sizeof buffer, "%0*X", width, value);
    return buffer;
}

// errno as the last call left it, where hidapi's backend keeps it (hidraw: open(2)'s); elsewhere
// errno says nothing about the library's failure.
int systemErrorOfLastCall()
{
#ifdef __linux__
    return errno;
#else
    return 0;
#endif
}

// The online poll opens the keyboard every round: a failure that stays the same is logged once,
// and again only after an open succeeded or the failure changed.
std::mutex lastOpenFailureMutex;
std::string lastOpenFailure;

void logOpenFailure(const std::string& path, const std::string& libraryText, int systemError)
{
    // When errno was set, the system's message comes first and the library text follows in
    // parentheses; with errno 0 the library text stands alone.
    std::string reason = systemError ? std::system_category().message(systemError) : libraryText;
    if (systemError && !libraryText.empty())
        reason += " (" + libraryText + ")";
    const std::string line = "Failed to open the HID device " + path + ": " + reason;
    {
        std::lock_guard lock(lastOpenFailureMutex);
        // Whole lines are compared, so a different path or reason is logged again even while an
        // earlier failure is remembered.
        if (line == lastOpenFailure)
            return;
        lastOpenFailure = line;
    }
    appLogger().error(line);
}

void forgetOpenFailure()
{
    std::lock_guard lock(lastOpenFailureMutex);
    lastOpenFailure.clear();
}

} // namespace

RawHidDevice::RawHidDevice(int vendorId, int productId, std::string serialNumber, std::string productString,
    std::string path, int usagePage, int usage, HidTiming timing)
    : vendorId(vendorId)
    , productId(productId)
    , serialNumber(std::move(serialNumber))
    , productString(std::move(productString))
    , path(std::move(path))
    , usagePage(usagePage)
    , usage(usage)
    , timing_(timing)
{
}

RawHidDevice::~RawHidDevice()
{
    // A session always closes its device; this only guards against a leaked handle.
    if (handle_)
        HidApiBindings::instance().close(handle_);
}

bool RawHidDevice::hasHandle() const
{
    std::lock_guard lock(callMutex_);
    return handle_ != nullptr;
}

bool RawHidDevice::open()
{
    if (isOpen())
        throw StateError("The hid device is already open.");
    auto& hid = HidApiBindings::instance();
    std::lock_guard lock(callMutex_);
    // errno is cleared before each call so that a value left by earlier code is not reported as
    // this failure.
    errno = 0;
    void* handle = hid.openPath(path.c_str());
    int systemError = systemErrorOfLastCall();
    if (handle) {
        errno = 0;
        if (hid.setNonblocking(handle, 1) != -1) {
            handle_ = handle;
            open_ = true;
            forgetOpenFailure();
            return true;
        }
        systemError = systemErrorOfLastCall();
        // A handle that could not be made non-blocking is of no use; do not leak it.
        hid.close(handle);
    }
    // Reached when either the open or setNonblocking failed; the text comes from the library's
    // global error, asked for with a null device.
    const std::string text = hid.error(nullptr);
    logOpenFailure(path, text, systemError);
    throw HidException(text, systemError);
}

void RawHidDevice::close()
{
    // The flag drops before the lock is taken, so a polling read or write stops at its next check.
    // The handle itself is closed only under callMutex_, never in the middle of a library call.
    open_ = false;
    std::lock_guard lock(callMutex_);
    if (handle_) {
        HidApiBindings::instance().close(handle_);
        handle_ = nullptr;
    }
}

void RawHidDevice::write(const std::vector<std::uint8_t>& bytes)
{
    auto& hid = HidApiBindings::instance();
    if (!hasHandle())
        throw StateError("The raw hid device is null.");
    // At least one byte is allocated, so an empty write still gets a buffer; with no bytes the
    // loop does not run.
    auto* buffer = static_cast<unsigned char*>(std::malloc(bytes.size() ? bytes.size() : 1));
    std::memcpy(buffer, bytes.data(), bytes.size());
    std::size_t offset = 0;
    auto lastProgress = Clock::now();
    while (isOpen() && offset < bytes.size()) {
        int written;
        std::string error;
        {
            std::lock_guard lock(callMutex_);
            if (!handle_)
                break;
            // Each call offers only the unsent tail: with 10 bytes and 4 already taken, it passes
            // offset 4 and length 6.
            written = hid.write(handle_, buffer + offset, bytes.size() - offset);
            if (written == -1)
                error = hid.error(handle_);
        }
        if (written == -1) {
            std::free(buffer);
            throw HidException(error);
        }
        pause();
        if (written > 0) {
            offset += static_cast<std::size_t>(written);
            lastProgress = Clock::now();
        } else if (Clock::now() - lastProgress > timing_.writeDeadline) {
            std::free(buffer);
            throw HidTimeout("the keyboard took no bytes within " + std::to_string(timing_.writeDeadline.count())
                + " ms");
        }
    }
    std::free(buffer);
}

std::vector<std::uint8_t> RawHidDevice::read()
{
    // A reply is 64 bytes; partial reads build up at the buffer offset until it is full.
    constexpr std::size_t size = 64;
    auto& hid = HidApiBindings::instance();
    if (!hasHandle())
        throw StateError("The raw hid device is null.");
    auto* buffer = static_cast<unsigned char*>(std::malloc(size));
    std::vector<std::uint8_t> collected;
    // Unlike the write deadline, this one is fixed at the start of the call.
    const auto deadline = Clock::now() + timing_.responseDeadline;
    while (isOpen() && collected.size() < size) {
        int n;
        std::string error;
        {
            std::lock_guard lock(callMutex_);
            if (!handle_)
                break;
            n = hid.read(handle_, buffer + collected.size(), size - collected.size());
            if (n == -1)
                error = hid.error(handle_);
        }
        if (n == -1) {
            std::free(buffer);
            throw HidException(error);
        }
        // Each read lands at the offset equal to the count already collected, so copying from
        // there appends just this call's bytes.
        if (n > 0)
            collected.insert(collected.end(), buffer + collected.size(), buffer + collected.size() + n);
        pause();
        // Checked only while the reply is still short, so a reply completed by the last call after
        // the deadline is still returned.
        if (collected.size() < size && Clock::now() > deadline) {
            std::free(buffer);
            throw HidTimeout("no answer within " + std::to_string(timing_.responseDeadline.count()) + " ms");
        }
    }
    // If close ended the loop early, the partial (possibly empty) reply is returned without an
    // error.
    std::free(buffer);
    return collected;
}

std::string RawHidDevice::toString() const
{
    return "Device -> VID:PID: 0x" + hex(vendorId, 0) + ":0x" + hex(productId, 0) + " Serial number: " + serialNumber
        + " Product name: " + productString + " Path: " + path + " Usage page: 0x" + hex(usagePage, 4)
        + " Usage: 0x" + hex(usage, 4);
}

} // namespace korvane
