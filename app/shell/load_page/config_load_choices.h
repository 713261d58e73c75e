#pragma once

#include <QIcon>
#include <QPushButton>
#include <QWidget>

#include <functional>

namespace korvane {

// A large choice button: accent-filled when primary; without an action it is disabled.
class LoadChoiceButton : public QPushButton {
    Q_OBJECT

public:
    LoadChoiceButton(bool primary, std::function<void()> onPressed, const QIcon& icon, const QString& label,
        QWidget* parent = nullptr);

    bool primary() const { return primary_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool primary_;
};

// The two ways to get a configuration: from the keyboard (only while online) or from a file.
class ConfigLoadChoices : public QWidget {
    Q_OBJECT

public:
    ConfigLoadChoices(bool isOnline, std::function<void()> onLoadFromKeyboard, std::function<void()> onLoadFromFile,
        QWidget* parent = nullptr);

    // Enables or disables loading from the keyboard in place: buttons built anew would show side by
    // side for a turn on a narrow page before they stack, moving under the pointer.
    void setOnline(bool isOnline);
    bool isOnline() const { return online_; }

    LoadChoiceButton* keyboardButton() const;
    LoadChoiceButton* fileButton() const;
    bool sideBySide() const;

private:
    bool online_;
};

} // namespace korvane
