#pragma once

#include <QWidget>

class QGridLayout;
class QScrollArea;

namespace korvane {

// The header row of an editor page: the title and the model label at its start, the command bar
// at its end. On a narrow page what does not fit moves onto a line of its own, and a command bar
// wider than the page scrolls sideways, so nothing is cut off.
class HeaderRow : public QWidget {
    Q_OBJECT

public:
    HeaderRow(QWidget* title, QWidget* label, QWidget* bar, QWidget* parent = nullptr);

    // 1 when all three share a line, 2 when the bar has its own, 3 when each has its own.
    int lines() const { return lines_; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange(int lines);
    void fitBarHeight();

    QGridLayout* grid_;
    QWidget* title_;
    QWidget* label_;
    QWidget* bar_;
    QScrollArea* barScroll_;
    int lines_ = 0;
};

} // namespace korvane
