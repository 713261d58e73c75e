/*
 * Shows and edits one default time, wait or tap, of one macro. The current value is read through a
 * MacroProvider watched for the macro's index and fills a number row. Each value from the row, and
 * each press of the default button, goes straight to the MacrosEditor. When the provider reports a
 * change, the row follows the stored value; a failed write is logged and the row is put back to
 * the stored value.
 */
#include "editor/macro_editor/macro_timing_section.h"

#include "editor/device_page/settings_expander_card.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "log/app_logger.h"
#include "state/macro_providers.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "ui/label_field_row.h"
#include "ui/number_input_row.h"
#include "ui/ui_texts.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

struct SectionTexts {
    QString title;
    QString description;
    QString label;
};

// Picks the wait or tap texts; the description gets the details with the allowed range on a line
// of its own, filled with 0 and 10000.
SectionTexts sectionTexts(MacroTimingSection::Timing timing)
{
    const auto& t = globalTranslations().editMacroConfigDialog();
    const std::int64_t min = MacroTimingSection::minMs;
    const std::int64_t max = MacroTimingSection::maxMs;
    if (timing == MacroTimingSection::Timing::wait) {
        const auto& wait = t.waitTime();
        return {text(wait.title()), text(wait.description()) + "\n" + text(wait.details({.min = min, .max = max})),
            text(wait.label())};
    }
    const auto& tap = t.tapTime();
    return {text(tap.title()), text(tap.description()) + "\n" + text(tap.details({.min = min, .max = max})),
        text(tap.label())};
}

} // namespace

MacroTimingSection::MacroTimingSection(ProviderContainer& container, int macroIndex, Timing timing, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , macroIndex_(macroIndex)
    , timing_(timing)
    , macro_(container.watch<MacroProvider>(static_cast<std::int64_t>(macroIndex)))
{
    const SectionTexts texts = sectionTexts(timing);

    auto* header = new QWidget;
    auto* lines = new QVBoxLayout(header);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    title_ = new QLabel(texts.title, header);
    QFont bold = title_->font();
    bold.setWeight(QFont::Bold);
    title_->setFont(bold);
    lines->addWidget(title_);
    description_ = new QLabel(texts.description, header);
    description_->setWordWrap(true);
    lines->addWidget(description_);
    defaultButton_ = new QPushButton(text(globalTranslations().editMacroConfigDialog().defaultButton().label()), header);
    // Enter in the number box submits the number; as a dialog's default it would reset it instead.
    defaultButton_->setAutoDefault(false);
    lines->addWidget(defaultButton_, 0, Qt::AlignLeft);

    // The row starts at storedMs, which needs macro_; the initializer list has already set it
    // before the body runs.
    row_ = new NumberInputRow(
        NumberInputRow::Options{.value = static_cast<int>(storedMs()), .min = minMs, .max = maxMs, .divisions = std::nullopt, .disabled = false, .showSlider = false},
        [this](int ms) { store(ms); });
    auto* content = new LabelFieldRow(new QLabel(texts.label), row_, 16);

    auto* box = new QVBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    expander_ = new SettingsExpanderCard(header, nullptr, content, true, this);
    box->addWidget(expander_);

    // The button writes 15 ms for wait or 30 ms for tap; the row then follows through the change
    // handler below once the provider reports the new value.
    connect(defaultButton_, &QPushButton::clicked, this, [this] { store(defaultMs()); });
    // Only this section's own value moves its row.
    connect(macro_.get(), &Notifier::changed, this, [this] {
        const auto ms = static_cast<int>(storedMs());
        // Comparing first leaves the row alone when it already shows the stored value, as after
        // the user typed that value and store wrote it.
        if (ms != row_->value())
            row_->setValue(ms);
    });
}

std::int64_t MacroTimingSection::storedMs() const
{
    const MacroConfig& config = macro_->value().config();
    // The configuration holds both defaults; timing_ picks which one this section reads.
    return timing_ == Timing::wait ? config.defaultWaitMs() : config.defaultTapMs();
}

void MacroTimingSection::store(std::int64_t ms)
{
    try {
        auto& editor = container_.read<MacrosEditor>();
        if (timing_ == Timing::wait)
            editor.setDefaultWaitMs(macroIndex_, ms);
        else
            editor.setDefaultTapMs(macroIndex_, ms);
    } catch (const std::exception& error) {
        // No such macro (nothing loaded): the row shows the value that is still stored.
        appLogger().warning("Macro time not set", error);
        // Puts the row back to what is stored: typing 500 while 15 is stored shows 15 again.
        row_->setValue(static_cast<int>(storedMs()));
    }
}

} // namespace korvane
