/*
 * Collectors queue in a process-wide store and run lazily in entries(); their results are kept, so
 * each collector runs once.
 */
#include "license_registry.h"

namespace korvane {

namespace {
struct Store {
    std::vector<LicenseRegistry::Collector> pending;
    std::vector<LicenseEntry> collected;
};

Store& store()
{
    static Store instance;
    return instance;
}
} // namespace

void LicenseRegistry::addLicense(Collector collector)
{
    store().pending.push_back(std::move(collector));
}

std::vector<LicenseEntry> LicenseRegistry::entries()
{
    // Moved out before running, so a collector that adds another leaves it for the next read
    // rather than growing the vector being looped over; clear makes the moved-from vector's state
    // definite.
    auto pending = std::move(store().pending);
    store().pending.clear();
    for (auto& collector : pending) {
        auto entries = collector();
        store().collected.insert(store().collected.end(), entries.begin(), entries.end());
    }
    return store().collected;
}

} // namespace korvane
