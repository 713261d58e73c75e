/*
 * Shows a macro step's time, a whole number of milliseconds, on a slider counted in tenths of a
 * millisecond, with a label showing the value in ms.
 */
#include "editor/param_editors/macro_time_editor.h"

#include "model/profile/korvane_spec.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>

namespace korvane {

MacroTimeEditor::MacroTimeEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , slider_(new QSlider(Qt::Horizontal, this))
    , value_(new QLabel(this))
{
    // Arrow keys move the slider one millisecond and page keys 100 milliseconds.
    slider_->setRange(0, static_cast<int>(macroTimeMsMax) * stepsPerMs);
    slider_->setSingleStep(stepsPerMs);
    slider_->setPageStep(100 * stepsPerMs);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(slider_, 1, Qt::AlignVCenter);
    layout->addWidget(value_, 0, Qt::AlignVCenter);
    value_->setMinimumWidth(72);
    connect(slider_, &QSlider::valueChanged, this, [this](int steps) {
        // Integer division drops the tenths: step 1237 gives 123 ms. Publishing only when the
        // whole value changes keeps a drag within one millisecond from publishing the same time
        // again.
        const std::int64_t ms = steps / stepsPerMs;
        if (ms != this->behavior()->parameter1())
            publish(Behavior::create(this->behavior()->type(), ms, 0));
    });
    refresh();
}

void MacroTimeEditor::refresh()
{
    const std::int64_t ms = behavior()->parameter1();
    // A slider between two whole milliseconds stays where the user left it.
    if (slider_->value() / stepsPerMs != ms) {
        // Blocks valueChanged, so moving the slider to match the behavior does not publish that
        // behavior back.
        const QSignalBlocker quiet(slider_);
        slider_->setValue(static_cast<int>(ms) * stepsPerMs);
    }
    value_->setText(QString::number(ms) + " ms");
}

} // namespace korvane
