#pragma once

#include "sim_keyboard.h"

#include <chrono>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

struct hid_device_;
struct hid_device_info;

namespace keyboard_sim {

// One request as the keyboard received it and its answer (none when the keyboard kept silent).
struct Exchange {
    int keyboard = 0;
    Report request{};
    std::optional<Report> response;
};

// The simulated USB bus: the keyboards on it, the open handles and the log of every exchange.
// Tests configure it before a session starts and inspect it after the session ended; every
// call is serialised by one lock, so sessions on worker threads may use it meanwhile.
// Environment (read on first use, for the preloaded library):
//   KORVANE_SIM_KEYBOARDS  models on the bus, e.g. "us", "jis", "us,jis", "none" (default "us")
//   KORVANE_SIM_FAULTS     comma list: silence, readError, writeError, openFails, noBattery,
//                          openFails=denied|busy|N (open fails with EACCES, EBUSY or errno N, as hidraw's),
//                          wrongSubCode, protocol=N, busy=N, productCode=N, layers=N, vendor=N, usage=N,
//                          product=N (USB product id), initFails (hid_init fails, with a long reason)
//   KORVANE_SIM_LATENCY_US answer delay in microseconds: an answer can be read only that long
//                          after its request (a real keyboard takes about 1000)
//   KORVANE_SIM_MACRO_STEPS every macro holds this many key presses (up to 32; default none)
class Simulator {
public:
    static Simulator& instance();

    // Back to the given keyboards with factory state, no faults and an empty log.
    void reset(const std::vector<Model>& keyboards = {Model::us});
    // The firmware state and faults of keyboard i (configure before, inspect after a session).
    SimKeyboard& keyboard(int i);
    int keyboardCount() const;
    // The keyboard disappears from the bus; open handles to it fail from now on.
    void unplug(int i);

    // Applies the environment above (done once on first use; tests may call it again).
    void configureFromEnvironment();

    void setInitFails(bool fails);
    // Each answer becomes readable only this long after its request was complete (0: at once).
    void setAnswerDelay(std::chrono::microseconds delay);
    std::chrono::microseconds answerDelay() const;
    // Called at the start of every hid_read, outside the lock (lets a test act mid-read).
    void setReadHook(std::function<void()> hook);

    std::vector<Exchange> exchanges() const;
    std::vector<std::string> violations() const;
    void clearLog();
    int openHandles() const;
    int openEnumerations() const;
    int initCalls() const;
    // Requests keyboard i received since the last reset.
    int requestCount(int i) const;

    // The hidapi side (called by the C functions).
    int hidInit();
    hid_device_info* hidEnumerate(unsigned short vendorId, unsigned short productId);
    void hidFreeEnumeration(hid_device_info* devices);
    hid_device_* hidOpenPath(const char* path);
    void hidClose(hid_device_* device);
    int hidWrite(hid_device_* device, const unsigned char* data, std::size_t length);
    int hidRead(hid_device_* device, unsigned char* data, std::size_t length);
    int hidSetNonblocking(hid_device_* device, int nonblock);
    const wchar_t* hidError(hid_device_* device);

private:
    Simulator();
    void process(hid_device_* device);
    void fail(hid_device_* device, const wchar_t* text);
    std::string pathOf(int keyboard, bool vendorInterface) const;

    mutable std::mutex mutex_;
    std::vector<SimKeyboard> keyboards_;
    std::vector<bool> plugged_;
    std::vector<int> requests_;
    std::vector<Exchange> log_;
    std::vector<std::string> violations_;
    std::set<hid_device_*> handles_;
    std::set<hid_device_info*> enumerations_;
    std::function<void()> readHook_;
    std::wstring globalError_;
    std::chrono::microseconds answerDelay_{0};
    bool initFails_ = false;
    int initCalls_ = 0;
    int generation_ = 0;
};

} // namespace keyboard_sim
