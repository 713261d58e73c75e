#include "editor/param_editors/command_editors.h"

#include "editor/param_editors/bold_label.h"
#include "editor/param_editors/number_selector.h"
#include "editor/param_editors/parameter_counts.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/behavior/bluetooth_behaviors.h"
#include "model/behavior/command_behaviors.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace korvane {

namespace {

constexpr std::array<const char*, 6> bluetoothLabels{
    "Clear Profile", "Next Profile", "Previous Profile", "Select Profile", "Clear All Profiles", "Disconnect"};
constexpr std::array<const char*, 3> outputsLabels{"Output toggle", "USB", "BLE"};
constexpr std::array<const char*, 5> mouseLabels{"Left click", "Right click", "Middle click", "MB4", "MB5"};

template <class Command, std::size_t count>
QComboBox* commandBox(std::span<const Command> commands, const std::array<const char*, count>& labels, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setMinimumWidth(200);
    for (std::size_t i = 0; i < commands.size() && i < labels.size(); ++i)
        combo->addItem(labels[i], QVariant::fromValue<qlonglong>(codeOf(commands[i])));
    return combo;
}

// The code of the chosen item; `fallback` for a choice without a value.
std::int64_t chosenCode(QComboBox* combo, int index, std::int64_t fallback)
{
    const QVariant data = combo->itemData(index);
    return data.isValid() ? data.toLongLong() : fallback;
}

template <class Command>
void selectCommand(QComboBox* combo, Command command)
{
    combo->setCurrentIndex(combo->findData(QVariant::fromValue<qlonglong>(codeOf(command))));
}

QLabel* newHelpLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

// The help text tables are ordered as the commands are declared.
template <class Kind, class Command>
Kind kindOf(Command command)
{
    return static_cast<Kind>(static_cast<int>(command));
}

const texts::CoreBehaviors& behaviorTexts() { return globalTranslations().core().behaviors(); }

bool hasProfile(BluetoothCommand command)
{
    return command == BluetoothCommand::select || command == BluetoothCommand::disconnect;
}

} // namespace

BluetoothCommandEditor::BluetoothCommandEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , combo_(commandBox(allBluetoothCommands(), bluetoothLabels, this))
    , help_(newHelpLabel(this))
    , profileArea_(new QWidget(this))
{
    profile_ = new NumberSelector(
        editorBleProfileCount, 0, "Profile",
        [this](std::optional<std::int64_t> profile) {
            if (profile)
                publish(BluetoothBehavior::fromCode(this->behavior()->parameter1(), *profile));
        },
        "Select profile number", profileArea_);
    auto* profileLayout = new QVBoxLayout(profileArea_);
    profileLayout->setContentsMargins(0, 8, 0, 0);
    profileLayout->addWidget(profile_);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(boldLabel("Command", this));
    layout->addWidget(combo_, 0, Qt::AlignLeft);
    layout->addSpacing(4);
    layout->addWidget(help_);
    layout->addWidget(profileArea_);
    connect(combo_, &QComboBox::activated, this,
        [this](int index) { publish(BluetoothBehavior::fromCode(chosenCode(combo_, index, 0), 0)); });
    refresh();
}

void BluetoothCommandEditor::refresh()
{
    const auto& bluetooth = as<BluetoothBehavior>();
    selectCommand(combo_, bluetooth.command());
    help_->setText(QString::fromStdString(
        behaviorTexts().bluetooth().command().help({.kind = kindOf<TextBluetoothCommand>(bluetooth.command())})));
    profileArea_->setVisible(hasProfile(bluetooth.command()));
    if (hasProfile(bluetooth.command()))
        profile_->setValue(bluetooth.parameter2());
}

OutputsEditor::OutputsEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , combo_(commandBox(allOutputsCommands(), outputsLabels, this))
    , help_(newHelpLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(combo_, 0, Qt::AlignLeft);
    layout->addWidget(help_);
    connect(combo_, &QComboBox::activated, this,
        [this](int index) { publish(OutputsBehavior::fromCode(chosenCode(combo_, index, 0))); });
    refresh();
}

void OutputsEditor::refresh()
{
    const auto command = as<OutputsBehavior>().command();
    selectCommand(combo_, command);
    help_->setText(QString::fromStdString(
        behaviorTexts().outputs().command().help({.kind = kindOf<TextOutputsCommand>(command)})));
}

MouseKeyPressEditor::MouseKeyPressEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , combo_(commandBox(allMouseEmulationCommands(), mouseLabels, this))
    , help_(newHelpLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(combo_, 0, Qt::AlignLeft);
    layout->addWidget(help_);
    connect(combo_, &QComboBox::activated, this,
        [this](int index) { publish(MouseKeyPressBehavior::fromCode(chosenCode(combo_, index, 1))); });
    refresh();
}

void MouseKeyPressEditor::refresh()
{
    const auto command = as<MouseKeyPressBehavior>().command();
    selectCommand(combo_, command);
    help_->setText(QString::fromStdString(
        behaviorTexts().mouseKeyPress().command().help({.kind = kindOf<TextMouseButton>(command)})));
}

} // namespace korvane
