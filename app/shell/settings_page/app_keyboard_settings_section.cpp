/*
 * Builds the keyboard section, two combo boxes in cards for the layout type and the key notation
 * platform, bound both ways to the AppKeyboard state read from the container. build deletes and
 * recreates every widget, once in the constructor and again on each locale change through the
 * LocaleFollower. showSettings pushes the current state into the boxes without firing their
 * signals. A choice the user makes in a box is written back through the AppKeyboard setters.
 */
#include "shell/settings_page/app_keyboard_settings_section.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "shell/settings_page/settings_rows.h"
#include "state/provider_container.h"
#include "state/settings/app_keyboard.h"
#include "ui/section_card.h"
#include "ui/ui_texts.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

AppKeyboardSettingsSection::AppKeyboardSettingsSection(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , keyboard_(container.read<AppKeyboard>())
    , column_(new QVBoxLayout(this))
    , locale_(this, [this] { build(); })
{
    setObjectName("appKeyboardSettingsSection");
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    build();
    // Connected once here and not in build, so rebuilds never add duplicate connections to the
    // shared AppKeyboard.
    connect(&keyboard_, &AppKeyboard::changed, this, [this] { showSettings(); });
}

void AppKeyboardSettingsSection::build()
{
    // Empties the column, deleting each item and its widget; spacing items have no widget, and
    // deleting a null pointer is harmless.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Translations& t = globalTranslations();
    const auto& section = t.settingsAppKeyboard();
    column_->addWidget(sectionTitle(text(section.title()), this));
    column_->addSpacing(16);

    layoutBox_ = choiceBox("keyboardLayoutType");
    for (auto type : {AppKeyboardLayoutType::automatic, AppKeyboardLayoutType::us, AppKeyboardLayoutType::jis})
        layoutBox_->addItem(text(t.keyboardLayoutType({TextKeyboardLayout(int(type))})), int(type));
    column_->addWidget(new SectionCard(
        rowContent(text(section.keyboardLayoutType().title()), text(section.keyboardLayoutType().description())),
        layoutBox_, this));
    column_->addSpacing(8);

    platformBox_ = choiceBox("platform");
    for (auto platform : {AppKeyboardPlatform::automatic, AppKeyboardPlatform::windows, AppKeyboardPlatform::macOs})
        platformBox_->addItem(text(t.platformNotation({TextKeyNotation(int(platform))})), int(platform));
    column_->addWidget(new SectionCard(
        rowContent(text(section.platform().title()), text(section.platform().description())), platformBox_, this));

    // The stored values are shown before the index signals are connected, and selectQuietly blocks
    // signals as well, so the initial selection is never written back.
    showSettings();
    connect(layoutBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // An index of -1, meaning no selection, is ignored instead of being cast to an enum.
        if (index >= 0)
            keyboard_.setKeyboardLayoutType(AppKeyboardLayoutType(layoutBox_->itemData(index).toInt()));
    });
    connect(platformBox_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0)
            keyboard_.setPlatform(AppKeyboardPlatform(platformBox_->itemData(index).toInt()));
    });
}

void AppKeyboardSettingsSection::showSettings()
{
    selectQuietly(layoutBox_, int(keyboard_.state().keyboardLayoutType()));
    selectQuietly(platformBox_, int(keyboard_.state().platform()));
}

} // namespace korvane
