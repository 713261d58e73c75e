#pragma once

#include "model/keys/key_name_map.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace korvane {

class AutoSuggestBox;

// Choose a key of the current key-name map by typing its legend, firmware name or description.
class KeycodeSuggestBox : public QWidget {
    Q_OBJECT

public:
    KeycodeSuggestBox(std::shared_ptr<const KeyNameMap> keys, std::optional<QString> label,
        std::optional<QString> placeholder, std::function<void(const HidKey&)> onSelected, QWidget* parent = nullptr);

    AutoSuggestBox* box() const { return box_; }
    // The entries now suggested, in the map's order.
    const std::vector<const HidKey*>& suggested() const { return suggested_; }

private:
    void filter(const QString& text);

    std::shared_ptr<const KeyNameMap> keys_;
    std::function<void(const HidKey&)> onSelected_;
    AutoSuggestBox* box_;
    std::vector<const HidKey*> suggested_;
};

} // namespace korvane
