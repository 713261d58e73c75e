#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QThreadPool;

namespace korvane {

// Covers its area with a dark translucent backdrop that takes every pointer event, with the
// turning logo and a white message at its centre. The keys too: while it shows, the widgets it
// covers (its parent's children stacked below it) take no focus; it holds the focus in their
// place, swallows the keys, and Tab goes on to what it does not cover. It gives the focus back to
// the covered widget that had it when it goes, if the focus is still its own.
class LoadingPage : public QWidget {
    Q_OBJECT

public:
    static constexpr int turnMs = 2000;

    explicit LoadingPage(const QString& message, QWidget* parent = nullptr);

    QString message() const { return message_; }
    void setMessage(const QString& message);
    qreal angle() const { return angle_; }
    static QColor backdrop() { return QColor(50, 49, 48, 204); }
    // What a turn of the logo repaints.
    QRect logoArea() const;
    // Decodes the logo on `pool` ahead of the first page shown; a page shown before that is done
    // decodes it itself, or waits for the rest of the decoding under way.
    static void decodeLogoOn(QThreadPool& pool);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    int logoTop() const;
    // Whether `widget` lies under this backdrop.
    bool covers(const QWidget* widget) const;
    void keepFocusOff(QWidget* focused);

    QString message_;
    QPixmap logo_;
    qreal angle_ = 0;
    QPointer<QWidget> coveredFocus_;
    QMetaObject::Connection focusWatch_;
};

} // namespace korvane
