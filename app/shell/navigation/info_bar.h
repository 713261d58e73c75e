#pragma once

#include <QFrame>
#include <QPointer>

#include <chrono>

class QTimer;

namespace korvane {

// One message of the shell: title and optional content, side by side (short form) or the
// content below the title (long form), with an optional close button.
class InfoBar : public QFrame {
    Q_OBJECT

public:
    enum class Severity { info,
        success,
        warning,
        error };

    InfoBar(Severity severity, const QString& title, const QString& content, bool longForm,
        bool closable, QWidget* parent = nullptr);

    Severity severity() const { return severity_; }
    QString title() const { return title_; }
    QString content() const { return content_; }
    bool longForm() const { return longForm_; }
    bool closable() const { return closable_; }

signals:
    void closeRequested();

private:
    Severity severity_;
    QString title_;
    QString content_;
    bool longForm_;
    bool closable_;
};

// Keeps at most one bar on screen at the bottom centre of its area; a new bar takes the place
// of the one shown, and each bar goes when its display time is over.
class InfoBarHost : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds defaultDisplayTime{3000};

    explicit InfoBarHost(QWidget* area);

    void show(QWidget* bar, std::chrono::milliseconds displayTime);
    void closeCurrent();
    QWidget* current() const { return current_; }
    std::chrono::milliseconds currentDisplayTime() const { return displayTime_; }
    // Puts the bar back at the bottom centre after the area changed size.
    void place();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* area_;
    QPointer<QWidget> current_;
    QTimer* timer_;
    std::chrono::milliseconds displayTime_{0};
};

} // namespace korvane
