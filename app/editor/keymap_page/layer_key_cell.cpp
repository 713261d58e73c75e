/*
 * Shows one key of one layer as a shaded keycap and lets the user edit it by click, Enter or
 * Space, or a drop from the key picker. watchKey subscribes the cell to the providers of its
 * current position, one for the behaviour and one for the edited flag; showBehavior and showColour
 * react to their changes. setLayer points the same cell and cap at another layer instead of making
 * new ones. The cap colour comes from the drag-over, edited and hover states. Every edit goes
 * through LayersEditor at this cell's position.
 */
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
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/accessible_control.h"
#include "ui/focus_ring.h"
#include "ui/key_navigation.h"
#include "ui/ui_theme.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace korvane {

namespace {

// The same options serve every cell's cap: white text, label 12 and legend 14, a half-transparent
// black label background, tooltips on and the modifier marker shown.
KeycapOptions layerKeycapOptions()
{
    KeycapOptions options;
    options.textColor = Qt::white;
    options.labelSize = 12;
    options.legendSize = 14;
    options.labelBackground = QColor(0, 0, 0, 128);
    options.showTooltip = true;
    options.hideModifierMarker = false;
    return options;
}

} // namespace

LayerKeyCell::LayerKeyCell(ProviderContainer& container, const KeyPosition& keyPosition, KeycapShape shape,
    std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , layer_(keyPosition.layer)
    , index_(keyPosition.index)
    , shape_(shape)
    , texts_(std::move(texts))
{
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setAcceptDrops(true);
    // The accessible name is rebuilt from accessibleText on each query; the description is the
    // cap's tooltip only while the cap is visible; the default action opens the key-action dialog.
    makeAccessibleControl(this, {QAccessible::Button, [this] { return accessibleText(); }, [this] { return keycap_ && keycap_->isVisible() ? keycap_->toolTip() : QString(); }, [this] { openKeyActionDialog(); }});
    // Must run before behavior_ and edited_ are read below and by capColour, as only watchKey sets
    // them.
    watchKey();
    // A key the loaded layers lack still gets its cap, hidden: the cap is never made on the fly.
    const BehaviorPtr shown = behavior_->error() ? Behavior::fromRaw(BehaviorRaw()) : behavior_->value();
    keycap_ = new Keycap(shown, makeKeycapStyle<ShadedKeycapStyle>(capColour(), shape_, 4.0), layerKeycapOptions(),
        texts_, this);
    keycap_->setGeometry(rect());
    // Before anything is loaded no key is lacking yet, and the cells built ahead of the first load
    // keep their caps shown: shown one by one at the load's end, each asked the X server where the
    // pointer is.
    const bool nothingLoaded = container_.read<LayersEditor>().state().base().empty();
    keycap_->setVisible(!behavior_->error() || nothingLoaded);
    connect(&UiTheme::current(), &UiTheme::changed, this, &LayerKeyCell::showColour);
}

LayerKeyCell::~LayerKeyCell() = default;

KeyPosition LayerKeyCell::keyPosition() const
{
    return KeyPosition{layer_, index_};
}

void LayerKeyCell::setLayer(int layer)
{
    // The same layer returns early, so the subscriptions are not made again for nothing.
    if (layer == layer_)
        return;
    layer_ = layer;
    watchKey();
    showBehavior();
    showColour();
}

QString LayerKeyCell::accessibleText() const
{
    // A hidden cap, meaning a key the loaded layers lack, reports an empty key rather than stale
    // text.
    const std::string shown = keycap_ && keycap_->isVisibleTo(this) ? keycapShownText(keycap_->content()) : std::string();
    return QString::fromStdString(
        globalTranslations().controlNames().keyCell({.layer = layer_, .index = index_, .key = shown}));
}

void LayerKeyCell::watchKey()
{
    // The old position's connections go first, so the previous layer's providers no longer drive
    // this cell.
    disconnect(behaviorChanged_);
    disconnect(editedChanged_);
    const KeyPosition position = keyPosition();
    behavior_ = container_.watch<LayerKeyBehavior>(position);
    edited_ = container_.watch<LayerKeyIsEdited>(position);
    behaviorChanged_ = connect(behavior_.get(), &Notifier::changed, this, &LayerKeyCell::showBehavior);
    editedChanged_ = connect(edited_.get(), &Notifier::changed, this, &LayerKeyCell::showColour);
}

QColor LayerKeyCell::capColour() const
{
    // Drag-over white wins over everything else; otherwise edited gives the accent colour and
    // unedited gives idleColour, and hover halves the alpha. Example: an edited, hovered key is
    // accentLight at alpha 0.5.
    if (dragOver_)
        return Qt::white;
    QColor colour = edited_->value() ? UiTheme::current().accentLight() : idleColour;
    if (hovered_)
        colour.setAlphaF(0.5);
    return colour;
}

void LayerKeyCell::showBehavior()
{
    // The key is missing in the loaded layers: the cap hides, and the name change is announced
    // because the key text is now empty.
    if (behavior_->error()) {
        keycap_->hide();
        accessibleNameChanged(this);
        return;
    }
    BehaviorPtr next = behavior_->value();
    // The cap only gets a new behaviour when the behaviour differs, so a notification that brings
    // an equal value changes nothing.
    if (!sameBehavior(next, keycap_->behavior()))
        keycap_->setBehavior(std::move(next));
    keycap_->show();
    accessibleNameChanged(this);
}

void LayerKeyCell::showColour()
{
    const QColor colour = capColour();
    // The style is remade only when the colour changes; the shape and radius 4 stay fixed.
    if (colour != keycap_->style().colour())
        keycap_->setStyle(makeKeycapStyle<ShadedKeycapStyle>(colour, shape_, 4.0));
}

void LayerKeyCell::setHovered(bool hovered)
{
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    showColour();
}

void LayerKeyCell::openKeyActionDialog()
{
    // A key missing from the loaded layers opens no dialog.
    if (behavior_->error())
        return;
    const KeyboardModel* model = loadedKeyboardModel(container_);
    if (!model) {
        appLogger().warning("no keyboard model for the loaded configuration");
        return;
    }
    auto* miniMap = new MiniKeyboardMap(model->layoutUiConfig, keyPosition());
    const KeyPosition position = keyPosition();
    // The callback captures the position by value and the container by reference, not this cell; a
    // null result makes no edit.
    ProviderContainer& container = container_;
    showKeyActionDialog(container_, this, miniMap, Filter::layer, behavior_->value(),
        [&container, position](BehaviorPtr next) {
            if (next)
                container.read<LayersEditor>().edit(position, *next);
        });
}

void LayerKeyCell::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void LayerKeyCell::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void LayerKeyCell::mousePressEvent(QMouseEvent* event)
{
    // Pressed on the cap or the cell: the release then comes here as well.
    if (event->button() == Qt::LeftButton) {
        // A left press is remembered so that a release opens the dialog only when the press began
        // here.
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void LayerKeyCell::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        // A release outside the cell cancels, as with a button.
        if (rect().contains(event->position().toPoint()))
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
    // Other keys may move the focus to the nearest sibling LayerKeyCell; when nothing is handled,
    // the base class gets the key.
    if (parentWidget() && focusNearestKey(this, event, keysIn<LayerKeyCell>(parentWidget())))
        return;
    QWidget::keyPressEvent(event);
}

void LayerKeyCell::focusInEvent(QFocusEvent* event)
{
    // The ring shows only when focus is shown as keyboard focus.
    keycap_->setFocusRing(showsKeyboardFocus(this));
    QWidget::focusInEvent(event);
}

void LayerKeyCell::focusOutEvent(QFocusEvent* event)
{
    keycap_->setFocusRing(false);
    QWidget::focusOutEvent(event);
}

void LayerKeyCell::resizeEvent(QResizeEvent* event)
{
    // The cap always fills the whole cell.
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
    showColour();
}

void LayerKeyCell::dragEnterEvent(QDragEnterEvent* event)
{
    // Drags onto a missing key are refused, and so are drags that carry no behaviour.
    if (behavior_->error() || !behaviorFromMimeData(event->mimeData())) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    setDragOver(true);
}

void LayerKeyCell::dragMoveEvent(QDragMoveEvent* event)
{
    // A move is accepted only after the enter was accepted.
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
    // Checked again at the drop, since the key's provider can change between the enter and the
    // drop.
    const BehaviorPtr dropped = behavior_->error() ? nullptr : behaviorFromMimeData(event->mimeData());
    if (!dropped) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    container_.read<LayersEditor>().edit(keyPosition(), *dropped);
}

} // namespace korvane
