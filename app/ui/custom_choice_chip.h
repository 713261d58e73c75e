/*
 * Declares a chip button that keeps its own selected flag and takes a callback with one bool
 * argument at construction. It overrides the size hint, painting and focus handling, and exposes
 * its padding to callers.
 */
#pragma once

#include <QAbstractButton>

#include <functional>

namespace korvane {

// Passed to the constructor and kept in density_; normal is the default.
enum class CustomChoiceChipDensity { normal,
    roomy };

// A chip of the layer, macro and key-group selectors: accent-filled while selected.
class CustomChoiceChip : public QAbstractButton {
    Q_OBJECT

public:
    CustomChoiceChip(const QString& label, bool selected, std::function<void(bool)> onSelected,
        CustomChoiceChipDensity density = CustomChoiceChipDensity::normal, QWidget* parent = nullptr);

    bool selected() const { return selected_; }
    void setSelected(bool selected);
    QSize sizeHint() const override;
    QMargins padding() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool selected_;
    std::function<void(bool)> onSelected_;
    CustomChoiceChipDensity density_;
};

} // namespace korvane
