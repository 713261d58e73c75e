#pragma once

#include <QFrame>

class QGridLayout;

namespace korvane {

// A full-width card: `content` takes the remaining width, `trailing` sits at the right. On a card
// too narrow for both side by side the trailing control moves under the content.
class SectionCard : public QFrame {
    Q_OBJECT

public:
    SectionCard(QWidget* content, QWidget* trailing, QWidget* parent = nullptr);

    bool stacked() const { return stacked_; }
    // Without its frame and margins, as a row inside another card.
    void setFramed(bool framed);
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(bool stacked);
    // The width the content and the trailing control need side by side.
    int sideBySideWidth() const;

    QGridLayout* grid_;
    QWidget* content_;
    QWidget* trailing_;
    bool stacked_ = false;
    bool framed_ = true;
};

} // namespace korvane
