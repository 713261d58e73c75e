#pragma once

#include "editor/key_action/filter.h"
#include "editor/param_editors/parameter_editor.h"

#include <QComboBox>

#include <vector>

namespace korvane {

class ProviderContainer;

// A combo box of the behavior types the loaded model supports where the behavior lives. Choosing
// another type hands on that type's default behavior; choosing the shown type does nothing.
class BehaviorTypeSelector : public QComboBox {
    Q_OBJECT

public:
    BehaviorTypeSelector(ProviderContainer& container, BehaviorPtr behavior, Filter filter, BehaviorChanged onChanged,
        QWidget* parent = nullptr);

    void setBehavior(BehaviorPtr behavior);
    const std::vector<BehaviorType>& types() const { return types_; }

private:
    BehaviorPtr behavior_;
    BehaviorChanged onChanged_;
    std::vector<BehaviorType> types_;
};

} // namespace korvane
