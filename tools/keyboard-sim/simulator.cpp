/*
 * Backs hidapi's C functions with a simulated bus held in one Simulator singleton. The singleton
 * hands out hid_device_info lists and hid_device_ handles for the keyboards set up by reset() and
 * the environment. A complete 65-byte write (report id 0 plus 64 bytes) goes to
 * SimKeyboard::answer, is logged as an Exchange and its answer is queued on the handle. hidRead
 * returns that answer once the answer delay has passed. One mutex guards all state. Handles
 * remember the generation they were opened in, so a reset makes older handles behave as
 * disconnected, and misuse by the caller is recorded in violations_ instead of aborting.
 */
#include "simulator.h"

#include <hidapi.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

// Per-handle state; keyboard indexes keyboards_ and means something only while generation equals
// the simulator's current generation.
struct hid_device_ {
    int keyboard = 0;
    int generation = 0;
    bool vendorInterface = false;
    bool nonblocking = false;
    std::vector<unsigned char> written; // bytes of the report being written
    std::deque<std::vector<unsigned char>> answers; // reports waiting to be read
    std::chrono::steady_clock::time_point answersReady; // when the answers may be read
    int awaited = -1; // exchange whose answer is due, -1 when none
    std::wstring error;
};

namespace keyboard_sim {

namespace {

// Allocates with malloc, terminator included, so hidFreeEnumeration can release the copy with
// free.
wchar_t* copyWide(const std::wstring& text)
{
    auto* copy = static_cast<wchar_t*>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    std::wmemcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

// Splits on commas and drops empty pieces: "us,,jis," yields us and jis, and an empty text yields
// nothing.
std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Runs once more with start equal to size to take the final piece; a npos from find is clamped
    // to size.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(',', start), text.size());
        if (end > start)
            parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// The reason of an `openFails=REASON` fault: denied (no udev rule), busy, or an errno number;
// none keeps the failure without a system reason.
int openErrnoNamed(const std::string& reason)
{
    if (reason == "denied")
        return EACCES;
    if (reason == "busy")
        return EBUSY;
    // Anything else is parsed as a decimal errno; an empty or non-numeric reason gives 0, which
    // means no system reason.
    return static_cast<int>(std::strtol(reason.c_str(), nullptr, 10));
}

} // namespace

Simulator& Simulator::instance()
{
    // Built on first use and then shared by every caller for the rest of the process.
    static Simulator simulator;
    return simulator;
}

Simulator::Simulator()
{
    // reset first installs one US keyboard as the default, which the environment may then replace.
    reset();
    configureFromEnvironment();
}

void Simulator::configureFromEnvironment()
{
    // Replacing the keyboard list resets everything, so it must run before latency, macros and
    // faults are applied. Unknown names such as none are skipped, so "none" leaves an empty bus.
    if (const char* models = std::getenv("KORVANE_SIM_KEYBOARDS")) {
        std::vector<Model> list;
        for (const auto& name : split(models)) {
            if (name == "us" || name == "jis")
                list.push_back(name == "us" ? Model::us : Model::jis);
        }
        reset(list);
    }
    if (const char* latency = std::getenv("KORVANE_SIM_LATENCY_US"))
        setAnswerDelay(std::chrono::microseconds(std::max(0L, std::strtol(latency, nullptr, 10))));
    if (const char* steps = std::getenv("KORVANE_SIM_MACRO_STEPS")) {
        // Clamped to 0..32 so the steps stay inside the array.
        const auto count = static_cast<std::uint8_t>(std::clamp(std::strtol(steps, nullptr, 10), 0L, long{macroStepsMax}));
        for (auto& keyboard : keyboards_) {
            // Keys of the base layer, another run of them for each macro.
            for (std::size_t m = 0; m < keyboard.keymap.macros.size(); ++m) {
                // Step i of macro m copies base-layer key (i + 7m) mod 107, which never picks key
                // 107, the layer switch; e.g. macro 2 starts at key 14.
                Macro& macro = keyboard.keymap.macros[m];
                macro.count = count;
                for (std::size_t i = 0; i < count; ++i)
                    macro.steps[i] = keyboard.keymap.layers[0][(i + m * 7) % (keymapLength - 1)];
            }
        }
    }
    const char* faults = std::getenv("KORVANE_SIM_FAULTS");
    if (!faults)
        return;
    for (const auto& item : split(faults)) {
        const std::size_t eq = item.find('=');
        const std::string name = item.substr(0, eq);
        // Base 0 lets strtol accept 0x prefixes, so vendor=0x1234 works. A bare name gives 0, e.g.
        // busy alone sets busyPolls to 0.
        const long value = eq == std::string::npos ? 0 : std::strtol(item.c_str() + eq + 1, nullptr, 0);
        // initFails is global. Every other fault is applied to every keyboard on the bus, so it
        // has no effect on an empty bus, and unknown names are ignored.
        if (name == "initFails")
            setInitFails(true);
        for (auto& keyboard : keyboards_) {
            Faults& f = keyboard.faults;
            // silence, readError and writeError start at exchange 0, so they hit every exchange.
            if (name == "silence")
                f.silentFrom = 0;
            else if (name == "readError")
                f.readErrorAt = 0;
            else if (name == "writeError")
                f.writeErrorAt = 0;
            else if (name == "openFails") {
                f.openFails = true;
                f.openErrno = openErrnoNamed(eq == std::string::npos ? "" : item.substr(eq + 1));
            } else if (name == "wrongSubCode")
                f.wrongSubCode = true;
            else if (name == "noBattery")
                keyboard.batteryRight = 255;
            else if (name == "protocol")
                f.protocolVersion = static_cast<std::uint16_t>(value);
            else if (name == "busy")
                f.busyPolls = static_cast<int>(value);
            else if (name == "productCode")
                f.productCode = static_cast<int>(value);
            else if (name == "vendor")
                f.vendorId = static_cast<std::uint16_t>(value);
            else if (name == "usage")
                f.usage = static_cast<std::uint16_t>(value);
            else if (name == "product")
                f.productId = static_cast<std::uint16_t>(value);
            else if (name == "layers") {
                // Changes only the layer count of the reported spec; the other fields keep their
                // defaults.
                ReportedSpec spec;
                spec.layers = static_cast<std::uint8_t>(value);
                f.spec = spec;
            }
        }
    }
}

void Simulator::reset(const std::vector<Model>& keyboards)
{
    std::lock_guard lock(mutex_);
    // Handles, enumeration lists and initCalls_ stay as they are; faults and firmware state go
    // because the keyboards are rebuilt.
    keyboards_.clear();
    for (Model model : keyboards)
        keyboards_.emplace_back(model);
    plugged_.assign(keyboards.size(), true);
    requests_.assign(keyboards.size(), 0);
    log_.clear();
    violations_.clear();
    readHook_ = nullptr;
    answerDelay_ = std::chrono::microseconds(0);
    initFails_ = false;
    globalError_.clear();
    // Bumping the generation makes handles opened before this reset fail reads and writes as
    // "Device disconnected".
    ++generation_;
}

SimKeyboard& Simulator::keyboard(int i)
{
    std::lock_guard lock(mutex_);
    // at() throws std::out_of_range for an index outside the bus.
    return keyboards_.at(static_cast<std::size_t>(i));
}

int Simulator::keyboardCount() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(keyboards_.size());
}

void Simulator::unplug(int i)
{
    std::lock_guard lock(mutex_);
    plugged_.at(static_cast<std::size_t>(i)) = false;
}

void Simulator::setInitFails(bool fails)
{
    std::lock_guard lock(mutex_);
    initFails_ = fails;
}

void Simulator::setAnswerDelay(std::chrono::microseconds delay)
{
    std::lock_guard lock(mutex_);
    answerDelay_ = delay;
}

std::chrono::microseconds Simulator::answerDelay() const
{
    std::lock_guard lock(mutex_);
    return answerDelay_;
}

void Simulator::setReadHook(std::function<void()> hook)
{
    std::lock_guard lock(mutex_);
    readHook_ = std::move(hook);
}

std::vector<Exchange> Simulator::exchanges() const
{
    std::lock_guard lock(mutex_);
    // Returns a copy, so callers can inspect it without holding the lock.
    return log_;
}

std::vector<std::string> Simulator::violations() const
{
    std::lock_guard lock(mutex_);
    return violations_;
}

void Simulator::clearLog()
{
    std::lock_guard lock(mutex_);
    log_.clear();
    violations_.clear();
}

int Simulator::openHandles() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(handles_.size());
}

int Simulator::openEnumerations() const
{
    std::lock_guard lock(mutex_);
    return static_cast<int>(enumerations_.size());
}

int Simulator::initCalls() const
{
    std::lock_guard lock(mutex_);
    return initCalls_;
}

int Simulator::requestCount(int i) const
{
    std::lock_guard lock(mutex_);
    return requests_.at(static_cast<std::size_t>(i));
}

std::string Simulator::pathOf(int keyboard, bool vendorInterface) const
{
    // Keyboard i owns two paths, 2i for the typing interface and 2i+1 for the vendor one, e.g.
    // keyboard 1 gives hidraw-sim2 and hidraw-sim3.
    return "/dev/hidraw-sim" + std::to_string(2 * keyboard + (vendorInterface ? 1 : 0));
}

int Simulator::hidInit()
{
    std::lock_guard lock(mutex_);
    // Counted even when the call fails.
    ++initCalls_;
    if (initFails_) {
        // As long as a real library's reason can be, so that its whole text has to be shown.
        globalError_ = L"simulated hid_init failure: the HID subsystem is not available (no udev context, no readable hidraw device)";
        return -1;
    }
    return 0;
}

hid_device_info* Simulator::hidEnumerate(unsigned short vendorId, unsigned short productId)
{
    std::lock_guard lock(mutex_);
    hid_device_info* first = nullptr;
    // next always points at the link still to fill, so entries are appended in order without a
    // separate tail pointer.
    hid_device_info** next = &first;
    for (std::size_t i = 0; i < keyboards_.size(); ++i) {
        if (!plugged_[i])
            continue;
        const SimKeyboard& k = keyboards_[i];
        // A zero id matches any keyboard.
        if ((vendorId && vendorId != k.vendorId()) || (productId && productId != k.productId()))
            continue;
        // Each keyboard shows its typing interface first and the vendor-defined one second.
        for (bool vendor : {false, true}) {
            // calloc zeroes every field not set below, including next, which ends the list.
            auto* info = static_cast<hid_device_info*>(std::calloc(1, sizeof(hid_device_info)));
            info->path = strdup(pathOf(static_cast<int>(i), vendor).c_str());
            info->vendor_id = k.vendorId();
            info->product_id = k.productId();
            // Serial numbers follow bus position: KV1000, KV1001 and so on.
            info->serial_number = copyWide(L"KV" + std::to_wstring(1000 + i));
            info->release_number = 0x0100;
            info->manufacturer_string = copyWide(L"Korvane");
            info->product_string = copyWide(k.model() == Model::us ? L"Korvane US" : L"Korvane JIS");
            info->usage_page = vendor ? 0xFF80 : 0x0001;
            // Only the vendor interface's usage can be changed by a fault.
            info->usage = vendor ? k.faults.usage.value_or(0x81) : 0x06;
            info->interface_number = vendor ? 1 : 0;
            *next = info;
            next = &info->next;
        }
    }
    // Only non-empty lists are tracked; with no match the result is null.
    if (first)
        enumerations_.insert(first);
    return first;
}

void Simulator::hidFreeEnumeration(hid_device_info* devices)
{
    std::lock_guard lock(mutex_);
    // An unknown pointer is flagged, but its list is still freed.
    if (devices && !enumerations_.erase(devices))
        violations_.push_back("hid_free_enumeration with a pointer that hid_enumerate did not return");
    while (devices) {
        hid_device_info* next = devices->next;
        // Frees what hidEnumerate allocated: the strdup path and the three malloc'd wide strings.
        std::free(devices->path);
        std::free(devices->serial_number);
        std::free(devices->manufacturer_string);
        std::free(devices->product_string);
        std::free(devices);
        devices = next;
    }
}

hid_device_* Simulator::hidOpenPath(const char* path)
{
    std::lock_guard lock(mutex_);
    for (std::size_t i = 0; i < keyboards_.size(); ++i) {
        for (bool vendor : {false, true}) {
            // An unplugged keyboard's paths never match, so they end in "No such device".
            if (!plugged_[i] || pathOf(static_cast<int>(i), vendor) != path)
                continue;
            if (const Faults& f = keyboards_[i].faults; f.openFails) {
                // With errno 0 a fixed message is set and errno is left untouched.
                if (!f.openErrno) {
                    globalError_ = L"simulated open failure";
                    return nullptr;
                }
                // What hidapi's hidraw backend says when open(2) fails, and errno left as it set it.
                const std::string text = "Failed to open a device with path '" + std::string(path) + "': "
                    + std::strerror(f.openErrno);
                // Widens each byte of the narrow text into one wide character.
                globalError_.assign(text.begin(), text.end());
                errno = f.openErrno;
                return nullptr;
            }
            // Both interfaces can be opened; only writes tell them apart.
            auto* device = new hid_device_;
            device->keyboard = static_cast<int>(i);
            device->generation = generation_;
            device->vendorInterface = vendor;
            handles_.insert(device);
            return device;
        }
    }
    globalError_ = L"No such device";
    return nullptr;
}

void Simulator::hidClose(hid_device_* device)
{
    std::lock_guard lock(mutex_);
    if (!device)
        return;
    // A handle that is not tracked, whether closed twice or never opened, is flagged and not
    // deleted.
    if (!handles_.erase(device)) {
        violations_.push_back("hid_close of a handle that is not open");
        return;
    }
    delete device;
}

// Callers hold the lock. The text stays on the handle until its next failure and is what hidError
// returns for it.
void Simulator::fail(hid_device_* device, const wchar_t* text)
{
    device->error = text;
}

int Simulator::hidSetNonblocking(hid_device_* device, int nonblock)
{
    std::lock_guard lock(mutex_);
    if (!handles_.count(device))
        return -1;
    // Handles from an earlier generation skip this fault and succeed.
    if (device->generation == generation_ && keyboards_[device->keyboard].faults.nonblockingFails) {
        fail(device, L"simulated set_nonblocking failure");
        return -1;
    }
    device->nonblocking = nonblock != 0;
    return 0;
}

int Simulator::hidWrite(hid_device_* device, const unsigned char* data, std::size_t length)
{
    std::lock_guard lock(mutex_);
    if (!handles_.count(device))
        return -1;
    // A stale handle or an unplugged keyboard fails before any fault is considered.
    if (device->generation != generation_ || !plugged_[device->keyboard]) {
        fail(device, L"Device disconnected");
        return -1;
    }
    if (!device->vendorInterface) {
        fail(device, L"The typing interface takes no reports");
        return -1;
    }
    SimKeyboard& k = keyboards_[device->keyboard];
    // The number of complete requests this keyboard has received, which is also the index of the
    // request being written now.
    const int exchange = requests_[device->keyboard];
    // Fails this exchange and every later one.
    if (k.faults.writeErrorAt && *k.faults.writeErrorAt <= exchange) {
        fail(device, L"simulated write failure");
        return -1;
    }
    // A stalled or empty write consumes nothing and returns 0.
    if (k.faults.stallWrites || length == 0)
        return 0;
    // Only the first byte of each report is checked as the report id.
    if (device->written.empty() && data[0] != 0) {
        violations_.push_back("report id " + std::to_string(data[0]) + " instead of 0");
        fail(device, L"Invalid report id");
        return -1;
    }
    // Takes only what completes the 65-byte report. With writeChunk 16, a 65-byte buffer is
    // accepted as 16, 16, 16, 16, 1, and the caller must resend each unaccepted tail.
    std::size_t take = std::min(length, 65 - device->written.size());
    if (k.faults.writeChunk > 0)
        take = std::min(take, static_cast<std::size_t>(k.faults.writeChunk));
    device->written.insert(device->written.end(), data, data + take);
    // The report is processed under the same lock as soon as its 65th byte arrives.
    if (device->written.size() == 65)
        process(device);
    return static_cast<int>(take);
}

void Simulator::process(hid_device_* device)
{
    Report request{};
    // Drops the report id byte, leaving the 64 request bytes.
    std::copy(device->written.begin() + 1, device->written.end(), request.begin());
    device->written.clear();
    SimKeyboard& k = keyboards_[device->keyboard];
    // Post-increment: this request gets index n and requestCount becomes n + 1.
    const int exchange = requests_[device->keyboard]++;
    // Checked before the new answer is queued. An unread answer, or a silent exchange that is
    // still awaited, counts as pending.
    if (device->awaited >= 0 || !device->answers.empty())
        violations_.push_back("request sent before the previous answer was read");

    Exchange entry{device->keyboard, request, std::nullopt};
    const Report answer = k.answer(request, violations_);
    // Set even when the keyboard stays silent, so the next request is flagged and reads keep
    // returning 0.
    device->awaited = exchange;
    // Exchanges from silentFrom on queue no answer and are logged with an empty response.
    if (!k.faults.silentFrom || exchange < *k.faults.silentFrom) {
        entry.response = answer;
        std::vector<unsigned char> report(answer.begin(), answer.end());
        // The short-read fault keeps only the first 32 of the 64 bytes.
        if (k.faults.shortReadAt && *k.faults.shortReadAt == exchange)
            report.resize(32);
        device->answers.push_back(std::move(report));
        // Each new answer resets the ready time for the whole queue.
        device->answersReady = std::chrono::steady_clock::now() + answerDelay_;
    }
    log_.push_back(entry);
}

int Simulator::hidRead(hid_device_* device, unsigned char* data, std::size_t length)
{
    // The hook is copied under the lock and run without it, so it may call back into the Simulator
    // without deadlocking.
    std::function<void()> hook;
    {
        std::lock_guard lock(mutex_);
        hook = readHook_;
    }
    if (hook)
        hook();
    std::lock_guard lock(mutex_);
    if (!handles_.count(device))
        return -1;
    if (device->generation != generation_ || !plugged_[device->keyboard]) {
        fail(device, L"Device disconnected");
        return -1;
    }
    SimKeyboard& k = keyboards_[device->keyboard];
    // Fails while awaiting the faulted exchange or any later one; with nothing awaited, this fault
    // does not apply.
    if (device->awaited >= 0 && k.faults.readErrorAt && *k.faults.readErrorAt <= device->awaited) {
        fail(device, L"simulated read failure");
        return -1;
    }
    // Reads on blocking handles are flagged but served the same way.
    if (!device->nonblocking)
        violations_.push_back("hid_read on a blocking handle");
    // A non-blocking read finds nothing while the keyboard is still working on its answer.
    if (device->answers.empty() || std::chrono::steady_clock::now() < device->answersReady)
        return 0;
    auto& head = device->answers.front();
    // A buffer shorter than the report gets a truncated copy, and without the chunk fault the rest
    // of that report is dropped.
    std::size_t take = std::min(length, head.size());
    // With readChunk 20, a 64-byte answer comes back as 20, 20, 20 and 4 bytes.
    if (k.faults.readChunk > 0)
        take = std::min(take, static_cast<std::size_t>(k.faults.readChunk));
    std::memcpy(data, head.data(), take);
    // Like hidraw, a whole report is consumed by one read; only the chunk fault splits it.
    if (k.faults.readChunk > 0 && take < head.size())
        head.erase(head.begin(), head.begin() + static_cast<long>(take));
    else
        device->answers.pop_front();
    // awaited clears only once every queued piece has been read.
    if (device->answers.empty())
        device->awaited = -1;
    return static_cast<int>(take);
}

const wchar_t* Simulator::hidError(hid_device_* device)
{
    std::lock_guard lock(mutex_);
    // A null handle gets the library-wide error left by init or open.
    if (!device)
        return globalError_.c_str();
    // Unknown or closed handles get a fixed text.
    if (!handles_.count(device))
        return L"Invalid device";
    return device->error.c_str();
}

} // namespace keyboard_sim
