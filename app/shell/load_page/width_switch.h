#pragma once

#include <QWidget>

#include <functional>

namespace korvane {

// Holds one child built for the current width: `wide` from `threshold` on, else `narrow`; the
// child is rebuilt only when the width crosses the threshold.
class WidthSwitch : public QWidget {
    Q_OBJECT

public:
    using Builder = std::function<QWidget*(bool wide, QWidget* parent)>;

    WidthSwitch(int threshold, Builder build, QWidget* parent = nullptr);

    bool wide() const { return wide_; }
    QWidget* child() const { return child_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild(bool wide);

    int threshold_;
    Builder build_;
    bool wide_ = true;
    QWidget* child_ = nullptr;
};

} // namespace korvane
