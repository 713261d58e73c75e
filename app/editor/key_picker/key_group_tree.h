#pragma once

#include "model/keygroups/filtered_key_map.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace korvane {

class KeyGroupSection;
class KeycapTextsSource;
struct KeyGroupNode;

// The quantum or device category: its groups nested by the parts of their names, each heading
// an open expander and each group a section of keys.
class KeyGroupTree : public QWidget {
    Q_OBJECT

public:
    KeyGroupTree(const FilteredKeyCategory& category, bool searchActive, std::shared_ptr<KeycapTextsSource> texts,
        QWidget* parent = nullptr);

    // The section of each group, in the category's order; null where a group was dropped.
    const std::vector<KeyGroupSection*>& sections() const { return sections_; }

    void apply(const FilteredKeyCategory& category, bool searchActive);

private:
    QWidget* buildNode(const KeyGroupNode& node, const FilteredKeyCategory& category, bool searchActive, bool firstLevel);

    std::shared_ptr<KeycapTextsSource> texts_;
    std::vector<KeyGroupSection*> sections_;
};

} // namespace korvane
