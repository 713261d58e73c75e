#pragma once

#include <QWidget>

class QToolButton;

namespace korvane {

// A caption strip for a window without a title bar: dragging it moves the window, double-click
// maximises, and minimise, maximise and close buttons sit at its right. Close goes through the
// window's own close, so close prevention still applies.
class WindowCaption : public QWidget {
    Q_OBJECT

public:
    static constexpr int captionHeight = 32;
    explicit WindowCaption(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QToolButton* button(const QString& glyph, const QString& name);
    void toggleMaximized();
};

} // namespace korvane
