/*
 * Declares the theme section and getters for its controls. Every pointer except the references is
 * reassigned on each rebuild, so a pointer fetched before a locale change can refer to a replaced
 * widget.
 */
#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QWidget>

#include <vector>

class QComboBox;
class QVBoxLayout;

namespace korvane {

class AccentColorButton;
class AppTheme;
class ProviderContainer;
class SettingsExpander;

// "Theme": light or dark, and the accent colour (the system's, or one of eight chosen by hand).
class AppThemeSettingsSection : public QWidget {
    Q_OBJECT

public:
    AppThemeSettingsSection(ProviderContainer& container, QWidget* parent = nullptr);

    QComboBox* colorModeBox() const { return colorModeBox_; }
    QComboBox* accentColorModeBox() const { return accentModeBox_; }
    SettingsExpander* accentExpander() const { return expander_; }
    // Returned as a QWidget because AccentSquare is local to the source file.
    QWidget* accentSquare() const { return square_; }
    // The eight buttons in display order; build clears and refills the vector.
    const std::vector<AccentColorButton*>& colorButtons() const { return colorButtons_; }

private:
    void build(bool expanded);
    void showSettings();

    AppTheme& theme_;
    QVBoxLayout* column_;
    QComboBox* colorModeBox_ = nullptr;
    QComboBox* accentModeBox_ = nullptr;
    SettingsExpander* expander_ = nullptr;
    QWidget* square_ = nullptr;
    std::vector<AccentColorButton*> colorButtons_;
    // Declared last, so it is built after the members its rebuild uses and removed first on
    // destruction.
    LocaleFollower locale_;
};

} // namespace korvane
