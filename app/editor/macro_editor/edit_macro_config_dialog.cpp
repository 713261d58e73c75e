/*
 * Builds the settings dialog for one macro. A centred title naming the macro's index sits above
 * its wait-time and tap-time sections, stacked in one margin-less column that is wrapped in a
 * scroll area and set as the dialog's content.
 */
#include "editor/macro_editor/edit_macro_config_dialog.h"

#include "editor/macro_editor/macro_timing_section.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/fitting_scroll_area.h"
#include "ui/ui_theme.h"

#include <QLabel>
#include <QVBoxLayout>

namespace korvane {

EditMacroConfigDialog::EditMacroConfigDialog(ProviderContainer& container, int macroIndex, QWidget* parent)
    : LightDismissDialog(parent, 600, CardHeight::contentAtFullWidth)
    , macroIndex_(macroIndex)
{
    auto* content = new QWidget;
    content->setObjectName("macroSettingsContent");
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The title's text comes from the translations, filled with the macro's index.
    title_ = new QLabel(
        QString::fromStdString(globalTranslations().editMacroConfigDialog().title({.index = macroIndex})), content);
    title_->setFont(sectionTitleTextStyle());
    column->addWidget(title_, 0, Qt::AlignHCenter);
    column->addSpacing(16);
    wait_ = new MacroWaitTimeSection(container, macroIndex, content);
    column->addWidget(wait_);
    column->addSpacing(8);
    tap_ = new MacroTapTimeSection(container, macroIndex, content);
    column->addWidget(tap_);
    // Taller than the window (a small one, or long Japanese texts), the sections scroll.
    auto* scroll = new FittingScrollArea;
    scroll->setObjectName("macroSettingsScroll");
    scroll->setWidget(content);
    // The content does not paint its own background, so what lies behind the scroll area shows
    // through.
    content->setAutoFillBackground(false);
    setContent(scroll);
}

} // namespace korvane
