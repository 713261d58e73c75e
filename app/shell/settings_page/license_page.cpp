/*
 * Shows the licence dialog: the icon, name, version and legal notice centred at the top, then a
 * splitter with the registered components on the left and the chosen licence's text on the right,
 * and a Close button. The list and texts_ are filled in the same loop, so row i of the list
 * matches texts_[i], and showLicense relies on that index on every selection change. retranslate
 * sets the window title and the list's accessible name now and again after each locale change.
 */
#include "shell/settings_page/license_page.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/version/package_info.h"
#include "ui/license_registry.h"
#include "ui/ui_assets.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>

namespace korvane {

LicensePage::LicensePage(const PackageInfo& package, QWidget* parent)
    : QDialog(parent)
    , locale_(this, [this] { retranslate(); })
{
    setObjectName("licensePage");
    resize(720, 640);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);

    auto* icon = new QLabel(this);
    icon->setObjectName("appIcon");
    initUiAssets();
    QPixmap image(iconAsset);
    // Should the picture be missing, the standard application icon stands in.
    if (image.isNull())
        image = style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64);
    // Scaled to fit 64 x 64 while keeping its aspect ratio.
    icon->setPixmap(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(icon, 0, Qt::AlignHCenter);

    // The name and version set on QCoreApplication win; the package info is used only when they
    // are empty.
    const QString name = QCoreApplication::applicationName().isEmpty() ? QString::fromStdString(package.appName)
                                                                       : QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion().isEmpty()
        ? QString::fromStdString(package.version)
        : QCoreApplication::applicationVersion();
    for (const auto& [objectName, content] :
        {std::pair{"appName", name}, std::pair{"appVersion", version}, std::pair{"legalNotice", QString(legalNotice)}}) {
        auto* label = new QLabel(content, this);
        label->setObjectName(objectName);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }

    auto* split = new QSplitter(Qt::Horizontal, this);
    packages_ = new QListWidget(split);
    packages_->setObjectName("licensePackages");
    text_ = new QPlainTextEdit(split);
    text_->setObjectName("licenses");
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    for (const LicenseEntry& entry : LicenseRegistry::entries()) {
        const QString packages = entry.packages.join(", ");
        // A list entry is the comma-joined components, with the licence name on a second line when
        // there is one.
        packages_->addItem(entry.license.isEmpty() ? packages : packages + "\n" + entry.license);
        // Appended in step with the list, so row numbers stay aligned with texts_.
        texts_ << entry.text;
    }
    split->setStretchFactor(0, 0);
    split->setStretchFactor(1, 1);
    split->setSizes({220, 480});
    column->addWidget(split, 1);
    // Connected before the first row is selected, so the first licence's text shows at once; with
    // no entries, the text stays empty.
    connect(packages_, &QListWidget::currentRowChanged, this, &LicensePage::showLicense);
    if (packages_->count() > 0)
        packages_->setCurrentRow(0);

    // The standard button's text comes from Qt's own translations, installed with the locale.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName("licenseButtons");
    // Close emits rejected, which closes the dialog through reject and, with WA_DeleteOnClose set
    // by the caller, frees it.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
    // Called directly for the first title; later calls come from the locale follower.
    retranslate();
}

// Gets the list's current row. A row outside texts_ or the list, such as -1 when nothing is
// selected, clears the text and its accessible name.
void LicensePage::showLicense(int row)
{
    // Plain text lays out only what is in view, so even Qt's long copyright file opens at once.
    text_->setPlainText(row >= 0 && row < texts_.size() ? texts_[row] : QString());
    // Told to assistive technology as the list names it: the components and their licence.
    text_->setAccessibleName(row >= 0 && row < packages_->count() ? packages_->item(row)->text().replace('\n', ", ") : QString());
}

void LicensePage::retranslate()
{
    const QString title = QString::fromStdString(globalTranslations().applicationInfomation().license().title());
    setWindowTitle(title);
    if (packages_)
        packages_->setAccessibleName(title);
}

} // namespace korvane
