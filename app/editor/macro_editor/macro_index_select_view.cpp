/*
 * Keeps a row of numbered choice chips in step with the macro count of the loaded configuration
 * and with the current macro index. A change of the configuration view state runs rebuild, which
 * makes the chips again only when the count differs. A change of the CurrentMacroIndex runs
 * select, which only sets each chip's selected flag. Pressing a chip writes its index to the
 * shared CurrentMacroIndex, whose change notice then reaches select.
 */
#include "editor/macro_editor/macro_index_select_view.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "state/config_view_state.h"
#include "state/editor_selections.h"
#include "state/provider_container.h"
#include "ui/custom_choice_chip.h"
#include "ui/flow_layout.h"

namespace korvane {

MacroIndexSelectView::MacroIndexSelectView(
    ProviderContainer& container, std::shared_ptr<CurrentMacroIndex> macro, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , macro_(std::move(macro))
    , flow_(new FlowLayout(this, 4))
{
    connect(&container_.read<KorvaneConfigViewState>(), &Notifier::changed, this, &MacroIndexSelectView::rebuild);
    connect(macro_.get(), &Notifier::changed, this, &MacroIndexSelectView::select);
    rebuild();
}

void MacroIndexSelectView::rebuild()
{
    // The macro map's size is compared with the chip count; going from 4 macros to 4 keeps every
    // chip, still bound to indices 0 to 3.
    const auto count = static_cast<int>(container_.read<KorvaneConfigViewState>().value().config.keymap().macroMap().size());
    if (count == static_cast<int>(chips_.size()))
        return; // the same chips serve another load of as many macros
    for (CustomChoiceChip* chip : chips_) {
        flow_->removeWidget(chip);
        chip->hide();
        // Each old chip is taken out of the layout and hidden at once, and deleted only once
        // control returns to the event loop.
        chip->deleteLater();
    }
    chips_.clear();
    for (int i = 0; i < count; ++i) {
        // Sets the macro whatever the chip reports, so pressing the selected chip keeps it.
        auto* chip = new CustomChoiceChip(
            QString::number(i), i == macro_->state(), [this, i](bool) { macro_->set(i); },
            CustomChoiceChipDensity::roomy, this);
        flow_->addWidget(chip);
        chip->show();
        chips_.push_back(chip);
    }
    // New chips have no tooltip until retranslate sets one for each index.
    retranslate();
    updateGeometry();
}

void MacroIndexSelectView::retranslate()
{
    const auto& texts = globalTranslations().macroIndexSelectView();
    for (std::size_t i = 0; i < chips_.size(); ++i)
        chips_[i]->setToolTip(QString::fromStdString(texts.tooltip({.index = static_cast<std::int64_t>(i)})));
}

void MacroIndexSelectView::select()
{
    for (std::size_t i = 0; i < chips_.size(); ++i)
        chips_[i]->setSelected(static_cast<int>(i) == macro_->state());
}

} // namespace korvane
