#include "editor/keymap_page/keymap_command_bar.h"

#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/online/session_status_notifier.h"
#include "keyboard/operations/app_async_operation_controller.h"
#include "state/dirty_flags.h"
#include "state/editor_selections.h"
#include "state/layers_editor.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "ui/content_dialog.h"
#include "ui/focus_ring.h"
#include "ui/ui_theme.h"

#include <QFrame>
#include <QHBoxLayout>

namespace korvane {

namespace {

QString text(const std::string& value) { return QString::fromStdString(value); }

QFrame* separator(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedWidth(1);
    line->setStyleSheet("color: #505050;");
    return line;
}

} // namespace

KeymapCommandEnablement keymapCommandEnablement(const SessionFlags& flags, bool keymapIsDirty, bool layerTabShown)
{
    const bool keyboard = !flags.disableOperation && !flags.editOnly;
    const bool edits = !flags.disableOperation && keymapIsDirty;
    return {.upload = keyboard, .download = keyboard, .undo = edits && layerTabShown, .discard = edits, .reset = keyboard};
}

QToolButton* newTooltipCommandBarItem(const QString& label, const QString& tooltip, std::function<void()> action,
    QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setText(label);
    button->setToolTip(tooltip);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setAutoRaise(true);
    button->setEnabled(static_cast<bool>(action));
    installFocusRing(button);
    if (action)
        QObject::connect(button, &QToolButton::clicked, button, [action = std::move(action)] { action(); });
    return button;
}

KeymapCommandBar::KeymapCommandBar(ProviderContainer& container, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , session_(container.read<SessionStatusNotifier>())
    , view_(container.read<CurrentView>())
    , dirty_(container.watch<EditKeymapIsDirty>())
{
    const auto& t = globalTranslations().keymapCommandBar();
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);

    upload_ = newTooltipCommandBarItem(text(t.upload().button()), text(t.upload().tooltip()),
        [this] { container_.read<AppAsyncOperationController>().flushKeymap(); }, this);
    download_ = newTooltipCommandBarItem(text(t.download().button()), text(t.download().tooltip()),
        [this] { download(); }, this);
    undo_ = newTooltipCommandBarItem(text(t.undo().button()), text(t.undo().tooltip()),
        [this] { container_.read<LayersEditor>().undo(); }, this);
    discard_ = newTooltipCommandBarItem(text(t.clear().button()), text(t.clear().tooltip()), [this] {
        container_.read<LayersEditor>().discard();
        container_.read<MacrosEditor>().discard();
    }, this);
    reset_ = newTooltipCommandBarItem(text(t.reset().button()), text(t.reset().tooltip()), [this] { reset(); }, this);

    row->addWidget(upload_);
    row->addWidget(download_);
    row->addWidget(separator(this));
    row->addWidget(undo_);
    row->addWidget(discard_);
    row->addWidget(separator(this));
    row->addWidget(reset_);

    // Upload's badge sits on its top-left corner, above the button.
    badge_ = new QWidget(upload_);
    badge_->setFixedSize(8, 8);
    badge_->move(1, 1);
    badge_->setStyleSheet(QString("background: %1; border-radius: 4px;").arg(UiTheme::current().accent().name()));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);

    connect(&session_, &Notifier::changed, this, &KeymapCommandBar::refresh);
    connect(&view_, &Notifier::changed, this, &KeymapCommandBar::refresh);
    connect(dirty_.get(), &Notifier::changed, this, &KeymapCommandBar::refresh);
    refresh();
}

KeymapCommandBar::~KeymapCommandBar() = default;

void KeymapCommandBar::refresh()
{
    const bool dirty = dirty_->value();
    const auto enabled = keymapCommandEnablement(session_.state().flags, dirty, view_.state() == EditViewType::layer);
    upload_->setEnabled(enabled.upload);
    download_->setEnabled(enabled.download);
    undo_->setEnabled(enabled.undo);
    discard_->setEnabled(enabled.discard);
    reset_->setEnabled(enabled.reset);
    badge_->setVisible(dirty);
}

void KeymapCommandBar::download()
{
    if (dirty_->value() && !showDiscardConfirmDialog(this))
        return;
    container_.read<AppAsyncOperationController>().loadKeymap();
}

void KeymapCommandBar::reset()
{
    const auto& t = globalTranslations().keymapCommandBar();
    if (!showConfirmDialog(this, text(t.dialog().button()), text(t.dialog().content())))
        return;
    container_.read<AppAsyncOperationController>().manufactoryResetKeymap();
}

} // namespace korvane
