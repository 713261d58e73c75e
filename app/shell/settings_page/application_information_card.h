#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QWidget>

class QVBoxLayout;

namespace korvane {

class ProviderContainer;

// "Application Information": the version, the licences, the update check and the release notes.
class ApplicationInformationCard : public QWidget {
    Q_OBJECT

public:
    // The commit this build was made from, "(-)" when its sources were no git checkout; shown
    // right after the version.
    static QString sourceRevision();
    static constexpr const char* releaseNotePath = "/docs/release-note/korvane-tool-release-note";

    ApplicationInformationCard(ProviderContainer& container, QWidget* parent = nullptr);

private:
    void build();

    ProviderContainer& container_;
    QVBoxLayout* column_;
    LocaleFollower locale_;
};

} // namespace korvane
