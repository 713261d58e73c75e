#pragma once

#include <QWidget>

class QBoxLayout;
class QLabel;

namespace korvane {

// A label, a flexible gap and a field on one line, inset on the left; where the width is short of
// both, the field goes under the label, so that neither is cut and nothing needs a sideways scroll.
class LabelFieldRow : public QWidget {
    Q_OBJECT

public:
    LabelFieldRow(QLabel* label, QWidget* field, int leftInset, QWidget* parent = nullptr);

    // The minimum is the stacked one, not the side-by-side one of the layout.
    QSize minimumSizeHint() const override;
    bool stacked() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* label_;
    QWidget* field_;
    QBoxLayout* line_;
};

} // namespace korvane
