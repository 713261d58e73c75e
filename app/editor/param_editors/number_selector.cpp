/*
 * Shows a caption, a combo of the numbers 0 to count - 1 and a warning icon. User choices are
 * reported through onChanged, and setValue moves the selection without reporting.
 */
#include "editor/param_editors/number_selector.h"

#include "editor/param_editors/bold_label.h"
#include "ui/icon_glyph.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace korvane {

NumberSelector::NumberSelector(int count, std::int64_t value, const QString& label,
    std::function<void(std::optional<std::int64_t>)> onChanged, const QString& placeholder, QWidget* parent)
    : QWidget(parent)
    , count_(count)
    , onChanged_(std::move(onChanged))
    , combo_(new QComboBox(this))
    , warning_(new IconGlyphLabel(IconGlyph::warning, QColor(0xFF, 0xEB, 0x3B), 20, this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(boldLabel(label, this));
    auto* row = new QHBoxLayout;
    row->setSpacing(8);
    row->addWidget(combo_);
    row->addWidget(warning_, 0, Qt::AlignVCenter);
    row->addStretch(1);
    layout->addLayout(row);
    combo_->setMinimumWidth(120);
    combo_->setPlaceholderText(placeholder);
    // Item i holds i as data, so a number's index equals the number.
    for (int number = 0; number < count; ++number)
        combo_->addItem(QString::number(number), number);
    connect(combo_, &QComboBox::activated, this, [this](int index) {
        if (!onChanged_)
            return;
        const QVariant data = combo_->itemData(index);
        // An index without item data reports no value. The editors that use this publish only when
        // a value is given.
        onChanged_(data.isValid() ? std::optional<std::int64_t>(data.toLongLong()) : std::nullopt);
    });
    setValue(value);
}

void NumberSelector::setValue(std::int64_t value)
{
    const bool inRange = value >= 0 && value < count_;
    // -1 clears the selection so the placeholder shows. With count 8, a value of 9 gives -1 and
    // the warning, while -1 gives the placeholder with no warning.
    combo_->setCurrentIndex(inRange ? static_cast<int>(value) : -1);
    warning_->setVisible(value >= count_);
}

} // namespace korvane
