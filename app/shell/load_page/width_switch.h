#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

// Shows the child built for the current width: the `wide` one from `threshold` on, else the
// narrow one. Both are built once (the narrow one once the switch has painted); crossing the
// threshold only swaps which one is shown, as a swap can itself resize the switch while it lays out.
class WidthSwitch : public QWidget {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*(bool wide, QWidget* parent)>;

    WidthSwitch(int threshold, Builder build, QWidget* parent = nullptr);

    bool wide() const { return wide_; }
    QWidget* child() const { return wide_ ? wideChild_ : narrowChild_; }
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void show(bool wide);
    void buildNarrow();

    int threshold_;
    Builder build_;
    bool wide_ = true;
    QWidget* wideChild_ = nullptr;
    QWidget* narrowChild_ = nullptr;
};

} // namespace korvane
