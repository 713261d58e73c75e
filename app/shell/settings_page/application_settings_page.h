#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QWidget>

class QLabel;

namespace korvane {

class ProviderContainer;

// "/settings": the keyboard notation, the theme and what the application is. Changes apply at
// once and are saved; there is nothing to apply or cancel.
class ApplicationSettingsPage : public QWidget {
    Q_OBJECT

public:
    // The same in both languages.
    static constexpr const char* header = "APPLICATION SETTINGS";

    ApplicationSettingsPage(ProviderContainer& container, QWidget* parent = nullptr);
};

} // namespace korvane
