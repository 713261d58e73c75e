/*
 * Builds combo-box editors for the command of bluetooth, outputs and mouse-button behaviors, each
 * with a plain help label beneath. A Choices specialization per command type supplies the item
 * labels, the command list and the translated help, so commandBox, chosenCode and showCommand are
 * written once against it. Activating an item publishes a behavior built from that item's code.
 * refresh runs at construction and on each setBehavior: it selects the item holding the current
 * command's code and shows that command's help. The bluetooth editor also shows a profile number
 * selector, but only for commands where hasProfile holds.
 */
#include "editor/param_editors/command_editors.h"

#include "editor/param_editors/bold_label.h"
#include "editor/param_editors/number_selector.h"
#include "editor/param_editors/parameter_counts.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "model/behavior/bluetooth_behaviors.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include <array>

namespace korvane {

namespace {

const texts::CoreBehaviors& behaviorTexts()
{
    return globalTranslations().core().behaviors();
}

// The help text tables are ordered as the commands are declared.
template <class Kind, class Command>
Kind kindOf(Command command)
{
    // The cast goes through int, so each text kind must share its command's underlying value: a
    // command whose value is 2 maps to the text kind whose value is 2.
    return static_cast<Kind>(static_cast<int>(command));
}

// What the command selectors differ in: the item labels in declaration order, the commands and
// the help text of each.
template <class Command>
struct Choices;

template <>
struct Choices<BluetoothCommand> {
    // Paired with all() by position: the first label names the first command all() returns, the
    // second the second, and so on.
    static constexpr std::array labels{
        "Clear Profile", "Next Profile", "Previous Profile", "Select Profile", "Clear All Profiles", "Disconnect"};
    static std::span<const BluetoothCommand> all() { return allBluetoothCommands(); }
    static auto help(BluetoothCommand command)
    {
        return behaviorTexts().bluetooth().command().help({.kind = kindOf<TextBluetoothCommand>(command)});
    }
};

template <>
struct Choices<OutputsCommand> {
    static constexpr std::array labels{"Output toggle", "USB", "BLE"};
    static std::span<const OutputsCommand> all() { return allOutputsCommands(); }
    static auto help(OutputsCommand command)
    {
        return behaviorTexts().outputs().command().help({.kind = kindOf<TextOutputsCommand>(command)});
    }
};

template <>
struct Choices<MouseEmulationCommand> {
    static constexpr std::array labels{"Left click", "Right click", "Middle click", "MB4", "MB5"};
    static std::span<const MouseEmulationCommand> all() { return allMouseEmulationCommands(); }
    static auto help(MouseEmulationCommand command)
    {
        return behaviorTexts().mouseKeyPress().command().help({.kind = kindOf<TextMouseButton>(command)});
    }
};

template <class Command>
QComboBox* commandBox(QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setMinimumWidth(200);
    const auto commands = Choices<Command>::all();
    // Stops at the shorter of the command list and the label array, so a command without a label
    // gets no item.
    for (std::size_t i = 0; i < commands.size() && i < Choices<Command>::labels.size(); ++i)
        combo->addItem(Choices<Command>::labels[i], QVariant::fromValue<qlonglong>(codeOf(commands[i])));
    return combo;
}

// The code of the chosen item; that of the first command for a choice without a value.
template <class Command>
std::int64_t chosenCode(QComboBox* combo, int index)
{
    const QVariant data = combo->itemData(index);
    // itemData gives an invalid QVariant for an index with no item, such as -1.
    return data.isValid() ? data.toLongLong() : codeOf(Choices<Command>::all().front());
}

// Shows a command: its item chosen and its help.
template <class Command>
void showCommand(QComboBox* combo, QLabel* help, Command command)
{
    // Item data is stored as qlonglong, so the search uses the same type. When no item holds the
    // code, findData returns -1 and the combo is left with no current item, while the help is
    // still set.
    combo->setCurrentIndex(combo->findData(QVariant::fromValue<qlonglong>(codeOf(command))));
    help->setText(QString::fromStdString(Choices<Command>::help(command)));
}

// The type a behavior kind's command() returns; it picks the Choices specialization that
// SingleCommandEditor uses.
template <class CommandKind>
using CommandOf = decltype(std::declval<const CommandKind&>().command());

// Plain text format keeps a help string from being read as rich text. Word wrap lets long help fit
// the editor's width.
QLabel* newHelpLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    return label;
}

} // namespace

BluetoothCommandEditor::BluetoothCommandEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , combo_(commandBox<BluetoothCommand>(this))
    , help_(newHelpLabel(this))
    , profileArea_(new QWidget(this))
{
    profile_ = new NumberSelector(
        editorBleProfileCount, 0, "Profile",
        [this](std::optional<std::int64_t> profile) {
            // A chosen profile keeps the current command (parameter1) and replaces the profile
            // (parameter2). A choice without a value publishes nothing.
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
    // QComboBox emits activated only on a user choice, so setCurrentIndex in refresh does not
    // publish. Choosing a command publishes it with profile 0, so switching command resets the
    // profile.
    connect(combo_, &QComboBox::activated, this,
        [this](int index) { publish(BluetoothBehavior::fromCode(chosenCode<BluetoothCommand>(combo_, index), 0)); });
    refresh();
}

void BluetoothCommandEditor::refresh()
{
    const auto command = as<BluetoothBehavior>().command();
    showCommand(combo_, help_, command);
    // For a command without a profile the selector is hidden and setValue is skipped, so the
    // hidden selector keeps its last value.
    profileArea_->setVisible(hasProfile(command));
    if (hasProfile(command))
        profile_->setValue(behavior()->parameter2());
}

// The same combo and help as the bluetooth editor, but with no caption and no profile. Activating
// an item publishes CommandKind::fromCode of the chosen code.
template <class CommandKind>
SingleCommandEditor<CommandKind>::SingleCommandEditor(BehaviorPtr behavior, BehaviorChanged onChanged, QWidget* parent)
    : ParameterEditor(std::move(behavior), std::move(onChanged), parent)
    , combo_(commandBox<CommandOf<CommandKind>>(this))
    , help_(newHelpLabel(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    layout->addWidget(combo_, 0, Qt::AlignLeft);
    layout->addWidget(help_);
    connect(combo_, &QComboBox::activated, this,
        [this](int index) { publish(CommandKind::fromCode(chosenCode<CommandOf<CommandKind>>(combo_, index))); });
    refresh();
}

template <class CommandKind>
void SingleCommandEditor<CommandKind>::refresh()
{
    showCommand(combo_, help_, as<CommandKind>().command());
}

// The template's members are defined only in this .cpp, so only these two instantiations exist.
// Another CommandKind needs a line here and a Choices specialization for its command type.
template class SingleCommandEditor<OutputsBehavior>;
template class SingleCommandEditor<MouseKeyPressBehavior>;

} // namespace korvane
