/*
 * Builds the battery part of the device page: an idle card and a sleep card, each with a number
 * row in whole seconds, and a fixed auto-sleep card. The rows start from watched values in the
 * container and write each edit back through the editor as milliseconds. When a watched value
 * changes, showIdle or showSleep copies it back into the rows, the switch and the labels, so the
 * widgets follow the stored state rather than keeping their own. The sleep widgets must exist
 * before showSleep runs, which is why buildSleepCard calls it only at its end.
 */
#include "editor/device_page/battery_section.h"

#include "editor/device_page/settings_expander_card.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/settings_value.h"
#include "state/device_config_editor.h"
#include "state/device_config_values.h"
#include "state/provider_container.h"
#include "ui/label_field_row.h"
#include "ui/number_input_row.h"
#include "ui/section_card.h"
#include "ui/ui_texts.h"
#include "ui/ui_theme.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

// Clamps to the setting's millisecond limits before dividing, so a stored value out of range still
// shows inside the row's limits; the integer division drops any part second, e.g. 1500 ms shows as
// 1.
int secondsWithin(std::int64_t ms, const SettingsValue& setting)
{
    return int(std::clamp(ms, setting.min(), setting.max()) / 1000);
}

// The bold title and the description below it, 8 apart.
QWidget* titleLines(const std::string& title, const std::string& description, QWidget* parent)
{
    // Callers pass a null parent; the card these lines go into reparents them into its header.
    auto* lines = new QWidget(parent);
    auto* column = new QVBoxLayout(lines);
    column->setContentsMargins(0, 8, 0, 8);
    column->setSpacing(8);
    auto* heading = new QLabel(text(title), lines);
    QFont bold = heading->font();
    bold.setWeight(QFont::Bold);
    heading->setFont(bold);
    // Long titles (the Japanese auto-sleep one) wrap rather than widen the page at small sizes.
    heading->setWordWrap(true);
    auto* body = new QLabel(text(description), lines);
    body->setWordWrap(true);
    column->addWidget(heading);
    column->addWidget(body);
    return lines;
}

QWidget* numberContent(QLabel* label, NumberInputRow* row, QWidget* parent)
{
    return new LabelFieldRow(label, row, 16, parent);
}

// "On"/"Off" and a switch, 12 apart.
QWidget* switchTrailing(QLabel* state, QCheckBox* toggle, QWidget* parent)
{
    auto* trailing = new QWidget(parent);
    auto* line = new QHBoxLayout(trailing);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(12);
    // Both widgets are created without a parent and are moved under this container, so they are
    // deleted with it.
    state->setParent(trailing);
    toggle->setParent(trailing);
    line->addWidget(state);
    line->addWidget(toggle);
    return trailing;
}

} // namespace

// The three settings are taken with watch, whose changed signals drive showIdle and showSleep; the
// editor, taken with read, only receives edits.
BatterySection::BatterySection(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , editor_(container.read<DeviceConfigEditor>())
    , idle_(container.watch<IdleTimeMs>())
    , sleepTime_(container.watch<SleepTimeMs>())
    , sleepEnabled_(container.watch<SleepEnabled>())
{
    setObjectName("batterySection");
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* title = new QLabel(text(globalTranslations().settingsSectionBattery().title()), this);
    title->setFont(sectionTitleTextStyle());
    column->addWidget(title, 0, Qt::AlignLeft);
    column->addSpacing(16);
    // Cards are added in page order; buildSleepCard already fills the sleep widgets through
    // showSleep before any signal is connected.
    column->addWidget(buildIdleCard());
    column->addSpacing(8);
    column->addWidget(buildSleepCard());
    column->addSpacing(8);
    column->addWidget(buildAutoSleepCard());

    // Connected only after every card exists, since showIdle and showSleep use the rows, labels
    // and switch the builders set.
    connect(idle_.get(), &Notifier::changed, this, &BatterySection::showIdle);
    connect(sleepTime_.get(), &Notifier::changed, this, &BatterySection::showSleep);
    // Both sleep values share showSleep, which refreshes the switch, the state text and the row
    // together, whichever one changed.
    connect(sleepEnabled_.get(), &Notifier::changed, this, &BatterySection::showSleep);
}

BatterySection::~BatterySection() = default;

int BatterySection::idleSeconds(std::int64_t ms)
{
    return secondsWithin(ms, idleTimeSetting());
}

int BatterySection::sleepSeconds(std::int64_t ms)
{
    return secondsWithin(ms, sleepTimeSetting());
}

QWidget* BatterySection::buildIdleCard()
{
    const auto& t = globalTranslations().settingsIdle();
    NumberInputRow::Options options;
    options.value = idleSeconds(idle_->value());
    // The row's limits are the setting's limits in whole seconds, the same truncation idleSeconds
    // applies to values.
    options.min = int(idleTimeSetting().min() / 1000);
    options.max = int(idleTimeSetting().max() / 1000);
    // The row reports seconds and the editor is given milliseconds, so a typed 30 is stored as
    // 30000.
    idleRow_ = new NumberInputRow(options, [this](int seconds) { editor_.setIdleTime(std::int64_t(seconds) * 1000); });
    idleRow_->setObjectName("idleTimeRow");
    idleCard_ = new SettingsExpanderCard(titleLines(t.title(), t.description(), nullptr), nullptr,
        numberContent(new QLabel(text(t.label())), idleRow_, nullptr), true, this);
    idleCard_->setObjectName("idleCard");
    return idleCard_;
}

QWidget* BatterySection::buildSleepCard()
{
    const auto& t = globalTranslations().settingsSleep();
    const int min = int(sleepTimeSetting().min() / 1000);
    const int max = int(sleepTimeSetting().max() / 1000);
    NumberInputRow::Options options;
    options.value = sleepSeconds(sleepTime_->value());
    options.min = min;
    options.max = max;
    // For example, limits of 10 and 600 seconds give (600 - 10) / 10 = 59 divisions.
    options.divisions = (max - min) / 10; // ten-second steps on the slider
    // The row starts disabled while sleep is off; showSleep keeps this in step afterwards.
    options.disabled = !sleepEnabled_->value();
    sleepRow_ = new NumberInputRow(options, [this](int seconds) { editor_.setSleepTime(std::int64_t(seconds) * 1000); });
    sleepRow_->setObjectName("sleepTimeRow");

    sleepLabel_ = new QLabel(text(t.label()));
    sleepState_ = new QLabel;
    sleepState_->setObjectName("sleepState");
    sleepSwitch_ = new QCheckBox;
    sleepSwitch_->setObjectName("sleepSwitch");
    sleepSwitch_->setChecked(sleepEnabled_->value());
    // The switch only writes to the editor; what it shows comes back through sleepEnabled_ and
    // showSleep.
    connect(sleepSwitch_, &QCheckBox::toggled, this, [this](bool on) { editor_.setSleepEnabled(on); });
    sleepCard_ = new SettingsExpanderCard(titleLines(t.title(), t.description(), nullptr),
        switchTrailing(sleepState_, sleepSwitch_, nullptr),
        numberContent(sleepLabel_, sleepRow_, nullptr), sleepEnabled_->value(), this);
    sleepCard_->setObjectName("sleepCard");
    // Fills the On/Off text, which the state label was created without.
    showSleep();
    return sleepCard_;
}

QWidget* BatterySection::buildAutoSleepCard()
{
    const auto& t = globalTranslations().settingsAutoSleep();
    auto* lines = titleLines(t.title(), t.description(), nullptr);
    // Unlike the expander cards' title lines, these lose their top and bottom margins inside the
    // section card.
    lines->layout()->setContentsMargins(0, 0, 0, 0);
    autoSleepSwitch_ = new QCheckBox;
    autoSleepSwitch_->setObjectName("autoSleepSwitch");
    // Checked and disabled, with no connection: the auto-sleep card only states the behaviour and
    // writes nothing.
    autoSleepSwitch_->setChecked(true);
    autoSleepSwitch_->setEnabled(false);
    auto* card = new SectionCard(
        lines, switchTrailing(new QLabel(text(globalTranslations().common().widget().on())), autoSleepSwitch_, nullptr),
        this);
    card->setObjectName("autoSleepCard");
    return card;
}

void BatterySection::openCardsAsAtFirstBuild()
{
    idleCard_->setOpen(true);
    sleepCard_->setOpen(sleepEnabled_->value());
}

void BatterySection::showIdle()
{
    idleRow_->setValue(idleSeconds(idle_->value()));
}

void BatterySection::showSleep()
{
    const bool enabled = sleepEnabled_->value();
    const auto& widget = globalTranslations().common().widget();
    sleepState_->setText(text(enabled ? widget.on() : widget.off()));
    {
        // The blocker keeps toggled from firing while the switch is set from the stored value, so
        // showing a value never writes it back to the editor.
        const QSignalBlocker quiet(sleepSwitch_);
        sleepSwitch_->setChecked(enabled);
    }
    // The row is set again from the stored value, so it shows the clamped seconds after either
    // sleep value changes.
    sleepRow_->setValue(sleepSeconds(sleepTime_->value()));
    sleepRow_->setDisabled(!enabled);
    // The label is dimmed with the row, so the card's whole content reads as off while sleep is
    // disabled.
    sleepLabel_->setEnabled(enabled);
}

} // namespace korvane
