#pragma once

#include <QDialog>

namespace korvane {

struct PackageInfo;

// The licence page: the application's icon, name and version, the legal notice, and every
// licence registered with the licence registry (the keycap font's among them).
class LicensePage : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* iconAsset = ":/assets/icon/logo-02.png";
    static constexpr const char* legalNotice = "© Korvane. All rights reserved.";

    LicensePage(const PackageInfo& package, QWidget* parent = nullptr);
};

} // namespace korvane
