#pragma once

#include "model/keygroups/filtered_key_map.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace korvane {

class Expander;
class KeycapTextsSource;
class PickerKeycap;

// A titled, open expander holding one picker key per entry, wrapped into rows. An empty list
// shows nothing.
class KeyGroupSection : public QWidget {
    Q_OBJECT

public:
    KeyGroupSection(const QString& title, const std::vector<FilteredKeyEntry>& entries, bool searchActive,
        std::shared_ptr<KeycapTextsSource> texts, QWidget* parent = nullptr);

    QString title() const { return title_; }
    // Null for an empty list.
    Expander* expander() const { return expander_; }
    const std::vector<PickerKeycap*>& keycaps() const { return keycaps_; }

    // The same entries with new search flags: the keys are restyled, none is rebuilt.
    void apply(const std::vector<FilteredKeyEntry>& entries, bool searchActive);

private:
    QString title_;
    Expander* expander_ = nullptr;
    std::vector<PickerKeycap*> keycaps_;
};

// The expander headings of the picker: 12-px text.
void setPickerHeaderFont(Expander& expander);

} // namespace korvane
