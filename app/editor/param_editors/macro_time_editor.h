#pragma once

#include "editor/param_editors/parameter_editor.h"

class QLabel;
class QSlider;

namespace korvane {

// The tap or wait time of a macro step: a slider from 0 to 10000 ms and the value.
// Its own meta object lets findChild and qobject_cast tell it from other widgets.
class MacroTimeEditor : public ParameterEditor {
    Q_OBJECT

public:
    // The slider moves in tenths of a millisecond; the time keeps the whole part.
    static constexpr int stepsPerMs = 10;

    MacroTimeEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr);
    QSlider* slider() const { return slider_; }
    QLabel* valueLabel() const { return value_; }

protected:
    void refresh() override;

private:
    QSlider* slider_;
    QLabel* value_;
};

} // namespace korvane
