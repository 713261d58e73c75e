#pragma once

namespace korvane {

// The library's device-info record, field by field as hidapi lays it out (we do not include
// its header: App reaches the library only through symbol lookup).
struct HidDeviceInfoRecord {
    char* path;
    unsigned short vendorId;
    unsigned short productId;
    wchar_t* serialNumber;
    unsigned short releaseNumber;
    wchar_t* manufacturerString;
    wchar_t* productString;
    unsigned short usagePage;
    unsigned short usage;
    int interfaceNumber;
    HidDeviceInfoRecord* next;
    int busType;
};

} // namespace korvane
