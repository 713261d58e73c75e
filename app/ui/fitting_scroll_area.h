#pragma once

#include <QScrollArea>

namespace korvane {

// A vertical scroll area as tall as its page, so that a card fits its content and scrolls only
// where the window is too short; the page always takes the area's width.
class FittingScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit FittingScrollArea(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The card asks at the width it will give; the viewport's width of the moment may be stale.
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace korvane
