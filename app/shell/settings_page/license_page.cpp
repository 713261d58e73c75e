#include "shell/settings_page/license_page.h"

#include "keyboard/version/package_info.h"
#include "ui/license_registry.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QStyle>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korvane {

LicensePage::LicensePage(const PackageInfo& package, QWidget* parent)
    : QDialog(parent)
{
    setObjectName("licensePage");
    setWindowTitle("Licenses");
    resize(560, 640);
    auto* column = new QVBoxLayout(this);
    column->setSpacing(8);

    auto* icon = new QLabel(this);
    icon->setObjectName("appIcon");
    QPixmap image(iconAsset);
    // The picture is not always shipped; the standard application icon stands in.
    if (image.isNull())
        image = style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(64, 64);
    icon->setPixmap(image.scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(icon, 0, Qt::AlignHCenter);

    const QString name = QCoreApplication::applicationName().isEmpty() ? QString::fromStdString(package.appName)
                                                                          : QCoreApplication::applicationName();
    const QString version = QCoreApplication::applicationVersion().isEmpty()
        ? QString::fromStdString(package.version) : QCoreApplication::applicationVersion();
    for (const auto& [objectName, content] :
         {std::pair{"appName", name}, std::pair{"appVersion", version}, std::pair{"legalNotice", QString(legalNotice)}}) {
        auto* label = new QLabel(content, this);
        label->setObjectName(objectName);
        label->setAlignment(Qt::AlignHCenter);
        column->addWidget(label);
    }

    auto* licenses = new QTextBrowser(this);
    licenses->setObjectName("licenses");
    QString body;
    for (const LicenseEntry& entry : LicenseRegistry::entries())
        body += "<h3>" + entry.packages.join(", ").toHtmlEscaped() + "</h3><pre>" + entry.text.toHtmlEscaped()
            + "</pre>";
    licenses->setHtml(body);
    column->addWidget(licenses, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    column->addWidget(buttons);
}

} // namespace korvane
