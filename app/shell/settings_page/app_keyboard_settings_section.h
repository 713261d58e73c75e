/*
 * Declares the keyboard section, which keeps its AppKeyboard and its combo boxes so it can rebuild
 * after a locale change.
 */
#pragma once

#include "shell/settings_page/locale_follower.h"

#include <QWidget>

class QComboBox;
class QVBoxLayout;

namespace korvane {

class AppKeyboard;
class ProviderContainer;

// "Keyboard": the layout and the key notation that label the keys.
class AppKeyboardSettingsSection : public QWidget {
    Q_OBJECT

public:
    AppKeyboardSettingsSection(ProviderContainer& container, QWidget* parent = nullptr);

    QComboBox* layoutBox() const { return layoutBox_; }
    QComboBox* platformBox() const { return platformBox_; }

private:
    void build();
    void showSettings();

    // A reference taken from the container, so the container's AppKeyboard must outlive this
    // widget.
    AppKeyboard& keyboard_;
    QVBoxLayout* column_;
    QComboBox* layoutBox_ = nullptr;
    QComboBox* platformBox_ = nullptr;
    // Declared last, so it is constructed after the layout it rebuilds and destroyed first.
    LocaleFollower locale_;
};

} // namespace korvane
