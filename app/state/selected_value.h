#pragma once

#include "state/notifier.h"

namespace korvane {

// One part of another provider's value; its watchers hear only when that part changes.
template <class Source, class Value>
class SelectedValue : public DerivedValue<Value> {
public:
    using Selector = Value (*)(const Source&);

protected:
    SelectedValue(Source& source, Selector select)
        : DerivedValue<Value>(select(source))
    {
        QObject::connect(&source, &Notifier::changed, this, [this, &source, select] { this->update(select(source)); });
    }
};

} // namespace korvane
