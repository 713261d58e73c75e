/*
 * Assembles the settings page: a page header, then a frameless scroll area with a single column.
 * In order, the column holds an optional settings-file notice, the keyboard section, the theme
 * section and the application information card, with dividers between the sections. Each section
 * reads its own state from the same container and rebuilds itself, so the page only owns the
 * layout.
 */
#include "shell/settings_page/application_settings_page.h"

#include "shell/load_page/settings_file_notice.h"
#include "shell/settings_page/app_keyboard_settings_section.h"
#include "shell/settings_page/app_theme_settings_section.h"
#include "shell/settings_page/application_information_card.h"
#include "state/provider_container.h"
#include "state/provider_log.h"
#include "state/settings/preference_store.h"
#include "ui/page_header.h"

#include <QFrame>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace korvane {

namespace {

// 16 gap, a horizontal divider, 16 gap.
void addDivider(QVBoxLayout* column, QWidget* parent)
{
    column->addSpacing(16);
    auto* line = new QFrame(parent);
    line->setObjectName("divider");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    column->addWidget(line);
    column->addSpacing(16);
}

} // namespace

ApplicationSettingsPage::ApplicationSettingsPage(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
{
    setObjectName("applicationSettingsPage");
    // Records the construction of this page in the provider log.
    logProviderBuild("ApplicationSettingsPage", this);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(pageHeaderInsets);
    page->setSpacing(12);
    page->addWidget(new PageHeader(header, this));

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("settingsScroll");
    // Resizable, so the content follows the viewport's width and long titles wrap instead of
    // scrolling sideways.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setFocusPolicy(Qt::NoFocus); // its controls take the focus, the area has none to show
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 24);
    column->setSpacing(0);
    // What is chosen here is not kept past quit while the settings file is refused.
    if (QWidget* notice = settingsFileNoticeOf(container.read<PreferenceStore>(), content)) {
        // settingsFileNoticeOf gives null when there is nothing to report, and then the gap below
        // is skipped too.
        column->addWidget(notice);
        column->addSpacing(16);
    }
    column->addWidget(new AppKeyboardSettingsSection(container, content));
    addDivider(column, content);
    column->addWidget(new AppThemeSettingsSection(container, content));
    addDivider(column, content);
    column->addWidget(new ApplicationInformationCard(container, content));
    // The stretch keeps the sections at the top when the content is shorter than the view.
    column->addStretch(1);
    scroll->setWidget(content);
    page->addWidget(scroll, 1);
}

} // namespace korvane
