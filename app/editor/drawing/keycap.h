#pragma once

#include "editor/drawing/keycap_content.h"
#include "editor/drawing/keycap_options.h"
#include "editor/drawing/keycap_style.h"
#include "model/behavior/behavior.h"

#include <QWidget>

namespace korvane {

class KeycapBox;
class KeycapFace;
class KeycapTextsSource;

// The keycap of one behavior: its style's box with the label, the legend (or the warning)
// and the modifier marker on it, and the description as tooltip.
class Keycap : public QWidget {
    Q_OBJECT

public:
    Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options, KeycapContent content,
        QWidget* parent = nullptr);
    // Takes its texts from the source, and again whenever the source changes.
    Keycap(BehaviorPtr behavior, KeycapStylePtr style, KeycapOptions options,
        std::shared_ptr<KeycapTextsSource> source, QWidget* parent = nullptr);

    const BehaviorPtr& behavior() const { return behavior_; }
    const KeycapContent& content() const;
    // New texts for the same behavior, when the key names or the loaded model change.
    void setContent(KeycapContent content);
    void setStyle(KeycapStylePtr style);
    void setLabelBackground(std::optional<QColor> background);

    KeycapBox* box() const { return box_; }
    KeycapFace* face() const { return face_; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTooltip();

    BehaviorPtr behavior_;
    std::shared_ptr<KeycapTextsSource> source_;
    bool showTooltip_;
    KeycapFace* face_;
    KeycapBox* box_;
};

} // namespace korvane
