#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

// Shows the child built for the current width: the `wide` one from `threshold` on, else the
// narrow one. Both are built once; crossing the threshold only swaps which one is shown, as
// a swap can itself resize the switch while it lays out.
class WidthSwitch : public QWidget {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*(bool wide, QWidget* parent)>;

    WidthSwitch(int threshold, const Builder& build, QWidget* parent = nullptr);

    bool wide() const { return wide_; }
    QWidget* child() const { return wide_ ? wideChild_ : narrowChild_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show(bool wide);

    int threshold_;
    bool wide_ = true;
    QWidget* wideChild_ = nullptr;
    QWidget* narrowChild_ = nullptr;
};

} // namespace korvane
