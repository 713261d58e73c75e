/*
 * Lays out a row of tool buttons and separators by hand and moves whatever does not fit into the
 * menu of a trailing "more" button. Each Entry pairs a button or line with a hidden menu action.
 * relayout runs on every resize, addition and separator, and decides for each entry which of the
 * two is visible. An event filter copies each button's enabled state and tooltip to its action,
 * and triggering the action clicks the button. Theme changes redraw every icon through applyIcons.
 */
#include "ui/command_bar.h"

#include "ui/focus_ring.h"
#include "ui/ui_theme.h"

#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QToolButton>

#include <algorithm>

namespace korvane {

namespace {

constexpr int iconSize = 16;

// With badge set, an accent dot is drawn into the pixmap's corner; this marks a menu entry whose
// button shows its badge.
QIcon glyphIcon(IconGlyph glyph, bool badge)
{
    QPixmap pixmap = iconGlyphPixmap(glyph, UiTheme::current().text(), iconSize);
    if (badge) {
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UiTheme::current().accent());
        painter.drawEllipse(QRectF(0, 0, 6, 6));
    }
    return QIcon(pixmap);
}

// The dot on an item's top-left corner; the pointer goes through it to the button.
class Badge : public QWidget {
public:
    explicit Badge(QWidget* parent)
        : QWidget(parent)
    {
        setObjectName("commandBarBadge");
        setFixedSize(8, 8);
        move(1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Hidden until setBadgeVisible shows it.
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(UiTheme::current().accent());
        painter.drawEllipse(rect());
    }
};

} // namespace

CommandBar::CommandBar(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    menu_ = new QMenu(this);
    menu_->setObjectName("commandBarOverflowMenu");
    menu_->setToolTipsVisible(true);
    more_ = new QToolButton(this);
    more_->setObjectName("commandBarMore");
    more_->setAutoRaise(true);
    more_->setIconSize(QSize(iconSize, iconSize));
    // The menu opens on press; the stylesheet hides the menu arrow.
    more_->setPopupMode(QToolButton::InstantPopup);
    more_->setMenu(menu_);
    more_->setAccessibleName("More");
    more_->setStyleSheet("QToolButton::menu-indicator { image: none; }");
    more_->hide();
    installFocusRing(more_);
    connect(&UiTheme::current(), &UiTheme::changed, this, &CommandBar::applyIcons);
    applyIcons();
}

QToolButton* CommandBar::addItem(const QString& name, IconGlyph icon, const QString& label, const QString& tooltip,
    std::function<void()> action)
{
    Entry entry;
    entry.icon = icon;
    entry.button = new QToolButton(this);
    entry.button->setObjectName(name);
    entry.button->setText(label);
    entry.button->setToolTip(tooltip);
    entry.button->setAutoRaise(true);
    entry.button->setIconSize(QSize(iconSize, iconSize));
    entry.button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A button without an action starts disabled, and nothing is connected to its click.
    entry.button->setEnabled(static_cast<bool>(action));
    // Lets eventFilter copy enabled and tooltip changes onto the menu entry.
    entry.button->installEventFilter(this);
    installFocusRing(entry.button);
    entry.action = menu_->addAction(label);
    entry.action->setObjectName(name);
    entry.action->setToolTip(tooltip);
    // Hidden until relayout moves the entry into the overflow menu.
    entry.action->setVisible(false);
    if (action)
        connect(entry.button, &QToolButton::clicked, entry.button, [action = std::move(action)] { action(); });
    // The menu entry stands for the button: the same enabling, the same action.
    QToolButton* button = entry.button;
    connect(entry.action, &QAction::triggered, button, [button] {
        if (button->isEnabled())
            button->click();
    });
    entries_.push_back(entry);
    // Synced through entries_.back(), the copy the bar keeps.
    syncAction(entries_.back());
    applyIcons();
    relayout();
    return button;
}

void CommandBar::addSeparator()
{
    Entry entry;
    entry.line = new QFrame(this);
    entry.line->setFrameShape(QFrame::VLine);
    entry.line->setFrameShadow(QFrame::Plain);
    // Fixed at 1 by 20, so entryWidth can read its width directly.
    entry.line->setFixedSize(1, 20);
    entry.action = menu_->addSeparator();
    entry.action->setVisible(false);
    entries_.push_back(entry);
    relayout();
}

const CommandBar::Entry* CommandBar::find(const QToolButton* item) const
{
    for (const auto& entry : entries_)
        if (entry.button && entry.button == item)
            return &entry;
    return nullptr;
}

void CommandBar::setBadgeVisible(QToolButton* item, bool visible)
{
    // Every entry with this button is updated; an unknown item changes nothing. The badge is made
    // on first use, as a child of the button.
    for (auto& entry : entries_) {
        if (entry.button != item)
            continue;
        if (!entry.badge)
            entry.badge = new Badge(item);
        entry.badge->setVisible(visible);
        // The menu entry gets the dot too, so an overflowed item still shows its badge.
        entry.action->setIcon(glyphIcon(entry.icon, visible));
    }
}

QWidget* CommandBar::badge(QToolButton* item) const
{
    const Entry* entry = find(item);
    return entry ? entry->badge : nullptr;
}

QAction* CommandBar::overflowAction(QToolButton* item) const
{
    const Entry* entry = find(item);
    return entry ? entry->action : nullptr;
}

bool CommandBar::isOverflowed(QToolButton* item) const
{
    const Entry* entry = find(item);
    return entry && entry->overflowed;
}

int CommandBar::entryWidth(const Entry& entry) const
{
    // A separator has no useful size hint; its fixed width is used.
    return entry.button ? entry.button->sizeHint().width() : entry.line->width();
}

QSize CommandBar::sizeHint() const
{
    // Every item shown: the width the bar asks for does not depend on what overflows now.
    int width = 0;
    int height = more_->sizeHint().height();
    for (const auto& entry : entries_) {
        // Spacing goes between entries, not before the first: three 40-pixel buttons give 40 + 44
        // + 44 = 128.
        width += entryWidth(entry) + (width > 0 ? spacing : 0);
        if (entry.button)
            height = std::max(height, entry.button->sizeHint().height());
    }
    return {width, height};
}

QSize CommandBar::minimumSizeHint() const
{
    // The narrowest the bar goes: only the more button, with every item in the menu.
    return {more_->sizeHint().width(), sizeHint().height()};
}

void CommandBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

bool CommandBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only these two events resync. When syncAction runs, it also copies the button's text.
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::ToolTipChange) {
        for (const auto& entry : entries_)
            if (entry.button == watched)
                syncAction(entry);
    }
    return QWidget::eventFilter(watched, event);
}

void CommandBar::syncAction(const Entry& entry)
{
    entry.action->setEnabled(entry.button->isEnabled());
    entry.action->setText(entry.button->text());
    entry.action->setToolTip(entry.button->toolTip());
}

void CommandBar::applyIcons()
{
    more_->setIcon(glyphIcon(IconGlyph::more, false));
    for (auto& entry : entries_) {
        if (!entry.button)
            continue;
        entry.button->setIcon(glyphIcon(entry.icon, false));
        entry.action->setIcon(glyphIcon(entry.icon, entry.badge && !entry.badge->isHidden()));
    }
}

void CommandBar::relayout()
{
    const int available = width();
    const bool allFit = sizeHint().width() <= available;
    // If anything overflows, the more button and one spacing are kept free at the right end. For
    // example, width 300 with a 32-pixel more button leaves 300 - 32 - 4 = 264.
    const int room = allFit ? available : available - more_->sizeHint().width() - spacing;
    const int rowHeight = height();

    // Items go in order until one does not fit; it and everything after it overflow.
    int x = 0;
    bool cut = false;
    for (auto& entry : entries_) {
        const int w = entryWidth(entry);
        // A separator never starts the cut. If it ends up last before one, the loop below hides
        // it.
        if (!cut && x + w > room && entry.button)
            cut = true;
        entry.overflowed = cut;
        QWidget* widget = entry.button ? static_cast<QWidget*>(entry.button) : entry.line;
        if (!cut) {
            // Buttons are centred vertically and no taller than the bar.
            const int h = entry.button ? std::min(rowHeight, entry.button->sizeHint().height()) : entry.line->height();
            widget->setGeometry(x, (rowHeight - h) / 2, w, h);
            x += w + spacing;
        }
        widget->setVisible(!cut);
        entry.action->setVisible(cut);
    }
    // A separator just before the cut would end the row with nothing after it.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Overflowed entries are skipped to reach the last one still in the row. Only that one is
        // checked, then the loop stops.
        if (it->overflowed)
            continue;
        if (it->line && std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.overflowed; }))
            it->line->hide();
        break;
    }
    // The more button shows exactly when not everything fits, flush with the right edge.
    more_->setVisible(!allFit);
    if (!allFit) {
        const int h = std::min(rowHeight, more_->sizeHint().height());
        more_->setGeometry(available - more_->sizeHint().width(), (rowHeight - h) / 2, more_->sizeHint().width(), h);
    }
}

} // namespace korvane
