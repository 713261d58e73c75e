/*
 * Shows one key group as an open expander of picker keycaps wrapped in a flow layout. apply later
 * restyles the same keycaps, matched by position, from a fresh filter result.
 */
#include "editor/key_picker/key_group_section.h"

#include "editor/key_picker/picker_keycap.h"
#include "editor/key_picker/picker_keycap_styles.h"
#include "ui/expander.h"
#include "ui/flow_layout.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {
constexpr int keyGap = 4;
constexpr int headerFontSize = 12;
} // namespace

void setPickerHeaderFont(Expander& expander)
{
    QFont font = expander.headerButton()->font();
    font.setPixelSize(headerFontSize);
    expander.headerButton()->setFont(font);
}

KeyGroupSection::KeyGroupSection(const QString& title, const std::vector<FilteredKeyEntry>& entries,
    bool searchActive, std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , title_(title)
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // With no entries only the empty layout remains: expander_ stays null and keycaps_ stays
    // empty, so apply has nothing to change.
    if (entries.empty())
        return;
    auto* keys = new QWidget;
    auto* flow = new FlowLayout(keys, keyGap);
    flow->setContentsMargins(0, keyGap, 0, keyGap);
    const KeycapStyle style = pickerKeycapStyle(groupSectionKeycapShape());
    keycaps_.reserve(entries.size());
    for (const FilteredKeyEntry& entry : entries) {
        auto* keycap = new PickerKeycap(entry.behavior, style, texts, keys);
        flow->addWidget(keycap);
        keycaps_.push_back(keycap);
    }
    expander_ = new Expander(title, keys, true, this);
    setPickerHeaderFont(*expander_);
    column->addWidget(expander_);
    // The constructor reuses apply for the first search state, so a new section and a refreshed
    // one look alike.
    apply(entries, searchActive);
}

void KeyGroupSection::apply(const std::vector<FilteredKeyEntry>& entries, bool searchActive)
{
    // Entries are matched to keycaps by index; anything past the shorter of the two lists is left
    // as it is.
    const std::size_t count = std::min(entries.size(), keycaps_.size());
    for (std::size_t i = 0; i < count; ++i)
        keycaps_[i]->setSearchState(searchActive && entries[i].visible, !entries[i].visible);
}

} // namespace korvane
