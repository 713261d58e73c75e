#pragma once

#include "model/behavior/behavior.h"

#include <QWidget>

#include <functional>

namespace korvane {

using BehaviorChanged = std::function<void(BehaviorPtr)>;

// The editor of one behavior kind. It keeps no copy beyond the behavior last shown: each change
// builds a new behavior from it and hands that on; the dialog then shows the new one here.
class ParameterEditor : public QWidget {
public:
    ParameterEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent = nullptr)
        : QWidget(parent)
        , behavior_(std::move(behavior))
        , onChanged_(std::move(onChanged))
    {
    }

    const BehaviorPtr& behavior() const { return behavior_; }
    // A behavior of the same type; the controls stay and show it.
    void setBehavior(BehaviorPtr behavior)
    {
        behavior_ = std::move(behavior);
        refresh();
    }

protected:
    virtual void refresh() { }
    void publish(BehaviorPtr next) const
    {
        if (onChanged_)
            onChanged_(std::move(next));
    }
    template <class T>
    const T& as() const
    {
        return static_cast<const T&>(*behavior_);
    }

private:
    BehaviorPtr behavior_;
    BehaviorChanged onChanged_;
};

} // namespace korvane
