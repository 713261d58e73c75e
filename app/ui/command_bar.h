#pragma once

#include "ui/icon_glyph.h"

#include <QWidget>

#include <functional>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QToolButton;

namespace korvane {

// A row of commands: icon-and-text buttons in groups split by separators. Items that do not fit
// the bar's width move, in order, into the menu of a "more" button at its end and come back
// when there is room again. The buttons exist for the bar's life; only their visibility changes.
class CommandBar : public QWidget {
    Q_OBJECT

public:
    explicit CommandBar(QWidget* parent = nullptr);

    // A command with its tooltip; the button and its menu entry run `action` when enabled.
    QToolButton* addItem(const QString& name, IconGlyph icon, const QString& label, const QString& tooltip,
        std::function<void()> action);
    void addSeparator();
    // The information badge at the item's top-left corner (also marks its menu entry).
    void setBadgeVisible(QToolButton* item, bool visible);
    QWidget* badge(QToolButton* item) const;

    QToolButton* moreButton() const { return more_; }
    QMenu* overflowMenu() const { return menu_; }
    // The menu entry that stands for `item` while it does not fit.
    QAction* overflowAction(QToolButton* item) const;
    bool isOverflowed(QToolButton* item) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QToolButton* button = nullptr; // none for a separator
        QFrame* line = nullptr;
        QAction* action = nullptr;
        IconGlyph icon = IconGlyph::more;
        QWidget* badge = nullptr;
        bool overflowed = false;
    };

    const Entry* find(const QToolButton* item) const;
    int entryWidth(const Entry& entry) const;
    void relayout();
    void applyIcons();
    void syncAction(const Entry& entry);

    static constexpr int spacing = 4;
    std::vector<Entry> entries_;
    QToolButton* more_ = nullptr;
    QMenu* menu_ = nullptr;
};

} // namespace korvane
