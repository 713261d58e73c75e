/*
 * Shows one macro step as a keycap that follows the step's behavior provider for a macro index and
 * a binding index. watchStep subscribes to that provider, and refresh either builds a new cap or,
 * after setPosition moves the item to another step, reuses the cap when its width class matches.
 * Hover restyles the cap and shows a delete button. A click, Return, Enter or Space opens the
 * key-action dialog, whose result edits the step through the macros editor, and Delete or the
 * button removes the step.
 */
#include "editor/macro_editor/macro_binding_item.h"

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_content.h"
#include "editor/key_action/key_action_dialog.h"
#include "editor/macro_editor/macro_step_keycaps.h"
#include "log/app_logger.h"
#include "state/macro_providers.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "ui/accessible_control.h"
#include "ui/focus_ring.h"
#include "ui/icon_glyph.h"
#include "ui/key_navigation.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolButton>

namespace korvane {

namespace {

constexpr int deleteButtonSize = 16;

// One icon for every step's delete button: drawn for each of them, it was a good part of building
// a long macro's steps. White in both themes. Never freed: its pixmap would outlive the application.
const QIcon& deleteIcon()
{
    static const QIcon* icon = new QIcon(iconGlyphIcon(IconGlyph::deleteBin, Qt::white, deleteButtonSize));
    return *icon;
}

} // namespace

MacroBindingItem::MacroBindingItem(ProviderContainer& container, int macroIndex, int bindingIndex,
    std::shared_ptr<KeycapTextsSource> texts, QWidget* parent)
    : QWidget(parent)
    , container_(container)
    , macroIndex_(macroIndex)
    , bindingIndex_(bindingIndex)
    , texts_(std::move(texts))
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    // Exposes the item as a button: its name comes from accessibleText, its description from the
    // cap's tool tip (empty before a cap exists), and its press action opens the dialog.
    makeAccessibleControl(this, {QAccessible::Button, [this] { return accessibleText(); },
                                    [this] { return keycap_ ? keycap_->toolTip() : QString(); },
                                    [this] { openKeyActionDialog(); }});
    delete_ = new QToolButton(this);
    // The pointer's way to it; the keyboard's is Delete on the step.
    delete_->setFocusPolicy(Qt::NoFocus);
    delete_->setObjectName("macroStepDelete");
    delete_->setFixedSize(deleteButtonSize, deleteButtonSize);
    delete_->setIcon(deleteIcon());
    delete_->setIconSize(QSize(deleteButtonSize, deleteButtonSize));
    delete_->setAutoRaise(true);
    delete_->setStyleSheet("QToolButton { border: none; padding: 0; margin: 0; background: transparent; }");
    delete_->hide();
    connect(delete_, &QToolButton::clicked, this, &MacroBindingItem::removeStep);
    // Subscribes to the first step and builds its cap in the constructor.
    watchStep();
}

MacroBindingItem::~MacroBindingItem() = default;

void MacroBindingItem::setPosition(int macroIndex, int bindingIndex)
{
    // Same position: the connection and the cap stay as they are.
    if (macroIndex == macroIndex_ && bindingIndex == bindingIndex_)
        return;
    macroIndex_ = macroIndex;
    bindingIndex_ = bindingIndex;
    watchStep(true);
}

void MacroBindingItem::removeStep()
{
    // Editor errors are logged rather than thrown, since this runs from a click or a key press.
    try {
        container_.read<MacrosEditor>().removeBinding(macroIndex_, bindingIndex_);
    } catch (const std::exception& error) {
        appLogger().warning("Macro step not removed", error);
    }
}

QString MacroBindingItem::accessibleText() const
{
    const std::string shown = keycap_ ? keycapShownText(keycap_->content()) : std::string();
    return QString::fromStdString(globalTranslations().controlNames().macroStep(
        {.macro = macroIndex_, .index = bindingIndex_, .key = shown}));
}

void MacroBindingItem::watchStep(bool moved)
{
    // Cuts every connection from the old provider to this item, so only the new step triggers
    // refresh.
    if (step_)
        disconnect(step_.get(), nullptr, this, nullptr);
    step_ = container_.watch<MacroStepBehavior>(MacroBindingPosition{macroIndex_, bindingIndex_});
    // The slot calls refresh with moved false, so an edit that changes the behavior gets a fresh
    // cap.
    connect(step_.get(), &Notifier::changed, this, [this] { refresh(); });
    refresh(moved);
}

void MacroBindingItem::refresh(bool moved)
{
    // A step that is gone: the editor view drops this item.
    if (!step_->exists())
        return;
    const BehaviorPtr behavior = step_->value();
    if (keycap_ && sameBehavior(keycap_->behavior(), behavior))
        return;
    const bool wide = isWideMacroStep(behavior->type());
    // A macro switch moves every item to another step: a cap of the same shape takes it in place.
    // An edited step gets a cap of its own.
    if (moved && keycap_ && wide == wide_) {
        keycap_->setBehavior(behavior);
        accessibleNameChanged(this);
        return;
    }
    wide_ = wide;
    const QSize size = macroStepKeycapSize(wide_);
    if (this->size() != size || minimumSize() != size)
        setFixedSize(size);
    // The new cap is built and placed before the old one is hidden, so the item never shows empty.
    // deleteLater defers the old cap's deletion to the event loop.
    auto* next = new Keycap(behavior, macroStepKeycapStyle(wide_, hovered_), macroStepKeycapOptions(wide_), texts_, this);
    next->setGeometry(QRect(QPoint(0, 0), size));
    if (keycap_) {
        keycap_->hide();
        keycap_->deleteLater();
    }
    keycap_ = next;
    // A new cap shows the focus ring only if the item has focus and showsKeyboardFocus holds.
    keycap_->setFocusRing(hasFocus() && showsKeyboardFocus(this));
    keycap_->show();
    accessibleNameChanged(this);
    // Moved to the top-right corner and raised, because the newer cap was created after the button
    // and would otherwise cover it.
    delete_->move(size.width() - deleteButtonSize, 0);
    delete_->raise();
}

void MacroBindingItem::setHovered(bool hovered)
{
    if (hovered == hovered_)
        return;
    hovered_ = hovered;
    // Colour and visibility only: nothing is made or destroyed under the pointer.
    if (keycap_)
        keycap_->setStyle(macroStepKeycapStyle(wide_, hovered_));
    delete_->setVisible(hovered_);
}

void MacroBindingItem::openKeyActionDialog()
{
    if (!step_->exists())
        return;
    // The callback copies the indexes at opening time, so the edit goes to the step that was
    // clicked even if this item moves meanwhile. It also touches no member of the item.
    ProviderContainer& container = container_;
    const int macro = macroIndex_;
    const int binding = bindingIndex_;
    showKeyActionDialog(container_, this, nullptr, Filter::macro, step_->value(),
        [&container, macro, binding](BehaviorPtr next) {
            if (!next)
                return;
            try {
                container.read<MacrosEditor>().editBinding(macro, binding, *next);
            } catch (const std::exception& error) {
                appLogger().warning("Macro step not edited", error);
            }
        });
}

void MacroBindingItem::enterEvent(QEnterEvent* event)
{
    setHovered(true);
    QWidget::enterEvent(event);
}

void MacroBindingItem::leaveEvent(QEvent* event)
{
    setHovered(false);
    QWidget::leaveEvent(event);
}

void MacroBindingItem::mousePressEvent(QMouseEvent* event)
{
    // Accepted so the press does not pass to the parent; the dialog opens on release.
    if (event->button() == Qt::LeftButton) {
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void MacroBindingItem::mouseReleaseEvent(QMouseEvent* event)
{
    // Opens only when released inside the item, so dragging off cancels the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        openKeyActionDialog();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void MacroBindingItem::keyPressEvent(QKeyEvent* event)
{
    // Number-pad keys carry KeypadModifier, so the pad's Enter still counts as unmodified.
    const bool alone = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    if (alone && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)) {
        openKeyActionDialog();
        return;
    }
    if (alone && event->key() == Qt::Key_Delete) {
        removeStep();
        return;
    }
    // Other keys may move focus to the nearest MacroBindingItem among the parent's children;
    // otherwise the default handling runs.
    if (parentWidget() && focusNearestKey(this, event, keysIn<MacroBindingItem>(parentWidget())))
        return;
    QWidget::keyPressEvent(event);
}

void MacroBindingItem::focusInEvent(QFocusEvent* event)
{
    if (keycap_)
        keycap_->setFocusRing(showsKeyboardFocus(this));
    QWidget::focusInEvent(event);
}

void MacroBindingItem::focusOutEvent(QFocusEvent* event)
{
    if (keycap_)
        keycap_->setFocusRing(false);
    QWidget::focusOutEvent(event);
}

} // namespace korvane
