#pragma once

#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;

namespace korvane {

class IconGlyphLabel;

// Choose a number from 0 to count - 1. A value outside shows the placeholder; one of count or
// more also shows a yellow warning.
class NumberSelector : public QWidget {
    Q_OBJECT

public:
    NumberSelector(int count, std::int64_t value, const QString& label,
        std::function<void(std::optional<std::int64_t>)> onChanged, const QString& placeholder,
        QWidget* parent = nullptr);

    void setValue(std::int64_t value);
    QComboBox* comboBox() const { return combo_; }
    IconGlyphLabel* warningIcon() const { return warning_; }

private:
    int count_;
    std::function<void(std::optional<std::int64_t>)> onChanged_;
    QComboBox* combo_;
    IconGlyphLabel* warning_;
};

} // namespace korvane
