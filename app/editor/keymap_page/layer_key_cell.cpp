#include "editor/keymap_page/layer_key_cell.h"

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_texts_source.h"
#include "editor/drawing/mini_keyboard_map.h"
#include "editor/drawing/shaded_keycap_style.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/key_picker/behavior_mime_data.h"
#include "editor/param_editors/editor_lookups.h"
#include "log/app_logger.h"
#include "model/edit/key_position.h"
#include "model/profile/keyboard_model.h"
#include "state/layer_key_providers.h"
#include "state/layers_editor.h"
#include "state/provider_container.h"
#include "ui/ui_theme.h"

#include <QDropEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace korvane {

LayerKeyCell::LayerKeyCell(ProviderContainer& container, const KeyPosition& keyPosition, KeycapShape shape,
    std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , layer_(keyPosition.layer)
    , index_(keyPosition.index)
    , shape_(shape)
    , texts_(std::move(texts))
    , behavior_(container.watch<LayerKeyBehavior>(keyPosition))
    , edited_(container.watch<LayerKeyIsEdited>(keyPosition))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    setAcceptDrops(true);
    connect(behavior_.get(), &Notifier::changed, this, &LayerKeyCell::refresh);
    connect(edited_.get(), &Notifier::changed, this, &LayerKeyCell::refresh);
    refresh();
}

LayerKeyCell::~LayerKeyCell() = default;

KeyPosition LayerKeyCell::keyPosition() const { return KeyPosition{layer_, index_}; }

QColor LayerKeyCell::capColour() const
{
    if (dragOver_)
        return Qt::white;
    QColor colour = edited_->value() ? UiTheme::current().accentLight() : idleColour;
    if (hovered_)
        colour.setAlphaF(0.5);
    return colour;
}

void LayerKeyCell::refresh()
{
    if (keycap_) {
        keycap_->hide();
        keycap_->deleteLater();
        keycap_ = nullptr;
    }
    if (behavior_->error())
        return; // a key the loaded layers lack shows no cap
    KeycapOptions options;
    options.textColor = Qt::white;
    options.labelSize = 12;
    options.legendSize = 14;
    options.labelBackground = QColor(0, 0, 0, 128);
    options.showTooltip = true;
    options.hideModifierMarker = false;
    auto style = makeKeycapStyle<ShadedKeycapStyle>(capColour(), shape_, 4.0);
    keycap_ = new Keycap(behavior_->value(), std::move(style), options, texts_, this);
    keycap_->setGeometry(rect());
    keycap_->show();
}

void LayerKeyCell::openKeyActionDialog()
{
    if (behavior_->error())
        return;
    const KeyboardModel* model = loadedKeyboardModel(container_);
    if (!model) {
        appLogger().warning("no keyboard model for the loaded configuration");
        return;
    }
    auto* miniMap = new MiniKeyboardMap(model->layoutUiConfig, keyPosition());
    const KeyPosition position = keyPosition();
    ProviderContainer& container = container_;
    showKeyActionDialog(container_, this, miniMap, Filter::layer, behavior_->value(),
        [&container, position](BehaviorPtr next) {
            if (next)
                container.read<LayersEditor>().edit(position, *next);
        });
}

void LayerKeyCell::enterEvent(QEnterEvent* event)
{
    hovered_ = true;
    refresh();
    QWidget::enterEvent(event);
}

void LayerKeyCell::leaveEvent(QEvent* event)
{
    hovered_ = false;
    refresh();
    QWidget::leaveEvent(event);
}

void LayerKeyCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openKeyActionDialog();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void LayerKeyCell::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
        openKeyActionDialog();
        return;
    }
    QWidget::keyPressEvent(event);
}

void LayerKeyCell::resizeEvent(QResizeEvent* event)
{
    if (keycap_)
        keycap_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

// A dragged picker key: the cap turns white in place while over the cell, and the drop edits
// this key as the key-action dialog would. Anything else dragged here is refused.
void LayerKeyCell::setDragOver(bool dragOver)
{
    if (dragOver == dragOver_)
        return;
    dragOver_ = dragOver;
    if (keycap_)
        keycap_->setStyle(makeKeycapStyle<ShadedKeycapStyle>(capColour(), shape_, 4.0));
}

void LayerKeyCell::dragEnterEvent(QDragEnterEvent* event)
{
    if (behavior_->error() || !behaviorFromMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDragOver(true);
}

void LayerKeyCell::dragMoveEvent(QDragMoveEvent* event)
{
    if (dragOver_)
        event->acceptProposedAction();
    else
        event->ignore();
}

void LayerKeyCell::dragLeaveEvent(QDragLeaveEvent* event)
{
    setDragOver(false);
    QWidget::dragLeaveEvent(event);
}

void LayerKeyCell::dropEvent(QDropEvent* event)
{
    setDragOver(false);
    const BehaviorPtr dropped = behavior_->error() ? nullptr : behaviorFromMimeData(event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    container_.read<LayersEditor>().edit(keyPosition(), *dropped);
}

} // namespace korvane
