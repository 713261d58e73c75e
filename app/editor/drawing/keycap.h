#pragma once

#include "editor/drawing/keycap_box.h"
#include "editor/drawing/keycap_content.h"
#include "editor/drawing/keycap_options.h"
#include "editor/drawing/keycap_style.h"
#include "model/behavior/behavior.h"

namespace korvane {

class KeycapFace;
class KeycapTextsSource;

// The keycap of one behavior: its style's box with the label, the legend (or the warning)
// and the modifier marker on it, and the description as tooltip. The cap is its own box, so a
// keyboard of caps shows, hides and paints one widget fewer per key.
class Keycap : public KeycapBox {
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
    // Another behavior on the same cap, its texts from the source; repaints only what differs.
    void setBehavior(BehaviorPtr behavior);
    void setBehavior(BehaviorPtr behavior, KeycapContent content);
    void setStyle(KeycapStylePtr style);
    // The keyboard focus ring along the cap's outline.
    void setFocusRing(bool shown);
    bool focusRing() const { return focusRing_; }
    void setLabelBackground(std::optional<QColor> background);

    KeycapBox* box() { return this; }
    const KeycapBox* box() const { return this; }
    KeycapFace* face() const { return face_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyTooltip();
    void placeFocusRing();

    BehaviorPtr behavior_;
    std::shared_ptr<KeycapTextsSource> source_;
    bool showTooltip_;
    bool focusRing_ = false;
    KeycapFace* face_;
};

} // namespace korvane
