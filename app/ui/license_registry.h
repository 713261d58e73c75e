#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace korvane {

// One licence of the licence page: the packages it covers, its text and its short name
// ("LGPL-3.0", "OFL-1.1"; empty when the text names it).
struct LicenseEntry {
    QStringList packages;
    QString text;
    QString license;
};

// The toolkit's licence registry: collectors are added at start-up and run only when the
// licence list is first read.
class LicenseRegistry {
public:
    using Collector = std::function<std::vector<LicenseEntry>()>;

    static void addLicense(Collector collector);
    // Runs the collectors added since the last read.
    static std::vector<LicenseEntry> entries();
};

} // namespace korvane
