#include "editor/device_page/device_config_command_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "state/device_config_editor.h"
#include "state/dirty_flags.h"
#include "state/provider_container.h"
#include "ui/content_dialog.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace korvane {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QToolButton* commandItem(QWidget* parent, const char* name, QStyle::StandardPixmap icon, const std::string& label,
                         const std::string& tooltip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    button->setIcon(parent->style()->standardIcon(icon));
    button->setText(text(label));
    button->setToolTip(text(tooltip));
    return button;
}

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(20);
    return line;
}

} // namespace

DeviceConfigCommandBar::DeviceConfigCommandBar(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , session_(container.read<SessionStatusNotifier>())
    , editor_(container.read<DeviceConfigEditor>())
    , dirty_(container.watch<DeviceConfigIsDirty>())
{
    setObjectName("deviceConfigCommandBar");
    const auto& t = globalTranslations().deviceConfigCommandBar();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    upload_ = commandItem(this, "upload", QStyle::SP_ArrowUp, t.upload().button(), t.upload().tooltip());
    download_ = commandItem(this, "download", QStyle::SP_ArrowDown, t.download().button(), t.download().tooltip());
    discard_ = commandItem(this, "discard", QStyle::SP_DialogDiscardButton, t.clear().button(), t.clear().tooltip());
    reset_ = commandItem(this, "manufactoryReset", QStyle::SP_BrowserReload, t.reset().button(), t.reset().tooltip());
    row->addWidget(upload_);
    row->addWidget(download_);
    row->addWidget(separator(this));
    row->addWidget(discard_);
    row->addWidget(separator(this));
    row->addWidget(reset_);

    // A small accent dot at the top-left corner of Upload.
    badge_ = new QLabel(upload_);
    badge_->setObjectName("uploadDirtyBadge");
    badge_->setFixedSize(8, 8);
    badge_->move(1, 1);
    badge_->setStyleSheet(QString("background: %1; border-radius: 4px;").arg(UiTheme::current().accent().name()));

    connect(upload_, &QToolButton::clicked, this, [this] { operations().flushDeviceConfig(); });
    connect(download_, &QToolButton::clicked, this, &DeviceConfigCommandBar::download);
    connect(discard_, &QToolButton::clicked, this, [this] { editor_.discard(); });
    connect(reset_, &QToolButton::clicked, this, &DeviceConfigCommandBar::manufactoryReset);
    connect(&session_, &Notifier::changed, this, &DeviceConfigCommandBar::refresh);
    connect(dirty_.get(), &Notifier::changed, this, &DeviceConfigCommandBar::refresh);
    refresh();
}

DeviceConfigCommandBar::~DeviceConfigCommandBar() = default;

AppAsyncOperationController& DeviceConfigCommandBar::operations() { return container_.read<AppAsyncOperationController>(); }

bool DeviceConfigCommandBar::showsDirtyBadge() const { return !badge_->isHidden(); }

void DeviceConfigCommandBar::refresh()
{
    const SessionFlags& flags = session_.state().flags;
    const bool dirty = dirty_->value();
    const bool keyboardCommands = !flags.disableOperation && !flags.editOnly;
    upload_->setEnabled(keyboardCommands);
    download_->setEnabled(keyboardCommands);
    reset_->setEnabled(keyboardCommands);
    discard_->setEnabled(!flags.disableOperation && dirty);
    badge_->setVisible(dirty);
}

void DeviceConfigCommandBar::download()
{
    if (dirty_->value() && !showDiscardConfirmDialog(window()))
        return;
    operations().loadDeviceConfig();
}

void DeviceConfigCommandBar::manufactoryReset()
{
    const auto& t = globalTranslations().deviceConfigCommandBar().dialog();
    if (!showConfirmDialog(window(), text(t.button()), text(t.content())))
        return;
    operations().manufactoryResetDeviceConfig();
}

} // namespace korvane
