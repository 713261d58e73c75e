/*
 * Builds the application information section. It shows a selectable version label with the source
 * revision appended, a button that opens the licence dialog, a button that starts the update
 * check, and a link-style button that opens the release notes on the documentation site. Like the
 * other sections, it rebuilds every widget in build on each locale change. It keeps only the
 * container and reads PackageInfo and UrlLauncher from it at build time or click time.
 */
#include "shell/settings_page/application_information_card.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/version/package_info.h"
#include "keyboard/version/package_info_utility.h"
#include "shell/settings_page/license_page.h"
#include "shell/settings_page/settings_rows.h"
#include "shell/update/documentation_site.h"
#include "shell/update/update_check_dialog.h"
#include "shell/update/url_launcher.h"
#include "state/provider_container.h"
#include "ui/section_card.h"
#include "ui/ui_texts.h"

#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace korvane {

namespace {

// Named for assistive technology by the text of its row.
QToolButton* iconButton(const char* objectName, QStyle::StandardPixmap icon, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(objectName);
    button->setAccessibleName(name);
    // The icon comes from the parent's style, so parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

QString ApplicationInformationCard::sourceRevision()
{
    // Adjacent string literals are joined at compile time, so KORVANE_SOURCE_REVISION must expand
    // to a string literal.
    return QStringLiteral("(" KORVANE_SOURCE_REVISION ")");
}

ApplicationInformationCard::ApplicationInformationCard(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , column_(new QVBoxLayout(this))
    , locale_(this, [this] { build(); })
{
    setObjectName("applicationInformationCard");
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);
    build();
}

void ApplicationInformationCard::build()
{
    // Empties the column, deleting each item and its widget; spacing items have no widget.
    while (QLayoutItem* item = column_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const Translations& t = globalTranslations();
    const auto& section = t.applicationInfomation();
    const PackageInfo& package = container_.read<PackageInfo>();
    column_->addWidget(sectionTitle(text(section.title()), this));
    column_->addSpacing(16);

    // sourceRevision is appended with no separator right after the version text.
    auto* version = new QLabel(text(PackageInfoUtility(package).versionString()) + sourceRevision(), this);
    version->setObjectName("versionText");
    // Selectable by mouse so the version can be copied.
    version->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column_->addWidget(new SectionCard(rowContent(text(section.version().title())), version, this));
    column_->addSpacing(8);

    // The licence title serves as both the row title and the button's accessible name.
    auto* licenses = iconButton("licensesButton", QStyle::SP_FileDialogDetailedView, text(section.license().title()), this);
    column_->addWidget(new SectionCard(rowContent(text(section.license().title())), licenses, this));
    connect(licenses, &QToolButton::clicked, this, [this] {
        // Each click makes a new dialog parented to the window. WA_DeleteOnClose frees it once it
        // closes, and open shows it window-modal without blocking this handler.
        auto* page = new LicensePage(container_.read<PackageInfo>(), window());
        page->setAttribute(Qt::WA_DeleteOnClose);
        page->open();
    });
    column_->addSpacing(8);

    auto* check = iconButton("checkForUpdatesButton", QStyle::SP_BrowserReload, text(t.updateCheck().menu().label()), this);
    column_->addWidget(new SectionCard(rowContent(text(t.updateCheck().menu().label())), check, this));
    connect(check, &QToolButton::clicked, this, [this] { showUpdateCheckDialog(this, container_); });
    column_->addSpacing(8);

    auto* releaseNotes = new QToolButton(this);
    releaseNotes->setObjectName("releaseNotesButton");
    releaseNotes->setText(text(t.common().hyperLinkText().releaseNote()));
    releaseNotes->setIcon(style()->standardIcon(QStyle::SP_ArrowForward));
    releaseNotes->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    releaseNotes->setAutoRaise(true);
    releaseNotes->setCursor(Qt::PointingHandCursor);
    // Left-aligned, so the button keeps its own width instead of spanning the column.
    column_->addWidget(releaseNotes, 0, Qt::AlignLeft);
    connect(releaseNotes, &QToolButton::clicked, this, [this] {
        // documentationSiteUrl turns the release note path into a full address, which is opened
        // through the container's UrlLauncher.
        openHttpsUrl(container_.read<UrlLauncher>(), documentationSiteUrl(releaseNotePath));
    });
}

} // namespace korvane
