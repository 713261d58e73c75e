#pragma once

#include "model/behavior/behavior.h"
#include "model/keys/key_name_map.h"

#include <QWidget>

#include <memory>

namespace korvane {

// One behavior as the key-action dialog draws it: a dark 45 x 45 keycap with a white border,
// its label (size 12) above the legend of its key (size 14).
class KeyActionKeycap : public QWidget {
    Q_OBJECT

public:
    KeyActionKeycap(BehaviorPtr behavior, std::shared_ptr<const KeyNameMap> keys, QWidget* parent = nullptr);

    const BehaviorPtr& behavior() const { return behavior_; }
    QString label() const { return label_; }
    QString legend() const { return legend_; }

    QSize sizeHint() const override { return {45, 45}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BehaviorPtr behavior_;
    QString label_;
    QString legend_;
};

} // namespace korvane
