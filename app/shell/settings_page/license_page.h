#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

namespace korvane {

struct PackageInfo;

// The licence page: the application's icon, name and version, the legal notice, and every
// licence registered with the licence registry (the keycap font's and those of the linked
// libraries): a list of the components, the text of the chosen one beside it.
class LicensePage : public QDialog {
    Q_OBJECT

public:
    static constexpr const char* iconAsset = ":/assets/icon/logo-02.png";
    static constexpr const char* legalNotice = "© Korvane. All rights reserved.";

    LicensePage(const PackageInfo& package, QWidget* parent = nullptr);

    QListWidget* packageList() const { return packages_; }
    QPlainTextEdit* licenseText() const { return text_; }

private:
    void showLicense(int row);
    void retranslate();

    QListWidget* packages_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QStringList texts_;
    LocaleFollower locale_;
};

} // namespace korvane
