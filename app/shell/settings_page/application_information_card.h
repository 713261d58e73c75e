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
    // The build of the sources this version was made from, shown after the version.
    static constexpr const char* sourceRevision = "(8272cff)";
    static constexpr const char* releaseNotePath = "/docs/release-note/korvane-tool-release-note";

    ApplicationInformationCard(ProviderContainer& container, QWidget* parent = nullptr);

private:
    void build();

    ProviderContainer& container_;
    QVBoxLayout* column_;
    LocaleFollower locale_;
};

} // namespace korvane
