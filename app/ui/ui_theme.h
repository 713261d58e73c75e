#pragma once

#include <QColor>
#include <QFont>
#include <QObject>

namespace korvane {

// The colours the controls paint with: set by the root application from the theme settings,
// read by every control when it paints. UI thread only.
class UiTheme : public QObject {
    Q_OBJECT

public:
    static UiTheme& current();

    bool dark() const { return dark_; }
    QColor accent() const { return accent_; }
    QColor accentLight() const { return accentLight_; }
    QColor accentDark() const { return accentDark_; }
    QColor textOnAccent() const;
    QColor text() const { return dark_ ? QColor(255, 255, 255) : QColor(0, 0, 0, 0xe4); }
    QColor background() const { return dark_ ? QColor(0x20, 0x20, 0x20) : QColor(0xf3, 0xf3, 0xf3); }
    QColor card() const { return dark_ ? QColor(255, 255, 255, 0x0d) : QColor(255, 255, 255, 0xb3); }
    QColor controlFill() const { return dark_ ? QColor(255, 255, 255, 0x0f) : QColor(255, 255, 255, 0xb3); }
    QColor controlStroke() const { return dark_ ? QColor(255, 255, 255, 0x12) : QColor(0, 0, 0, 0x0f); }
    QColor strokeOnAccent() const { return QColor(255, 255, 255, 0x14); }
    QColor strokeOnAccentPressed() const { return QColor(0, 0, 0, 0x66); }
    // What a disabled control paints with: dimmed text, a grey in place of the accent.
    QColor textDisabled() const { return dark_ ? QColor(255, 255, 255, 0x5d) : QColor(0, 0, 0, 0x5c); }
    QColor accentDisabled() const { return dark_ ? QColor(255, 255, 255, 0x28) : QColor(0, 0, 0, 0x37); }
    QColor textOnAccentDisabled() const { return dark_ ? QColor(255, 255, 255, 0x87) : QColor(255, 255, 255); }
    QColor controlFillDisabled() const { return dark_ ? QColor(255, 255, 255, 0x0b) : QColor(0xf9, 0xf9, 0xf9, 0x4d); }

    void set(bool dark, const QColor& accent, const QColor& accentLight, const QColor& accentDark);
    // Back to the colours the process starts with: each test starts with them.
    void resetForTests();

signals:
    void changed();

private:
    bool dark_ = false;
    QColor accent_{0xf7, 0x63, 0x0c};
    QColor accentLight_{0xf9, 0x91, 0x54};
    QColor accentDark_{0xd1, 0x54, 0x0a};
};

// The subtitle style of the theme's typography (size 20, semi-bold): titles of settings
// sections and dialogs.
QFont sectionTitleTextStyle();
// The title style of the theme's typography (size 28, semi-bold): the header of every page.
QFont pageHeaderTextStyle();
// The accent-filled button, dimmed while disabled; `padding` as in a style sheet.
QString filledButtonStyleSheet(const QString& padding = QStringLiteral("6px"));

} // namespace korvane
