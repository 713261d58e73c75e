#pragma once

#include "editor/key_action/key_action_dialog.h"
#include "editor/macro_editor/edit_macro_config_dialog.h"
#include "editor/macro_editor/macro_binding_item.h"
#include "editor/macro_editor/macro_editor_view.h"
#include "editor/macro_editor/string_to_key_press_dialog.h"
#include "model/behavior/key_behaviors.h"
#include "state/macros_editor.h"
#include "state/provider_container.h"

#include <QApplication>
#include <QTest>

#include <vector>

namespace korvane::testing {

// The dialog of this type now on screen, or null.
template <class Dialog>
Dialog* visibleDialog()
{
    // A dialog lies over its window as a child of it, or is a window of its own.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<Dialog*>(top); dialog && dialog->isVisible())
            return dialog;
        for (auto* dialog : top->findChildren<Dialog*>())
            if (dialog->isVisible())
                return dialog;
    }
    return nullptr;
}

// The pointer as a user moves it: to a point of `window`, so Qt works out enter and leave itself.
inline void movePointer(QWidget* window, QPoint point)
{
    QTest::mouseMove(window, point);
    QCoreApplication::sendPostedEvents();
}

inline QPoint centreIn(QWidget* window, QWidget* widget)
{
    return widget->mapTo(window, widget->rect().center());
}

// Moves to the point and presses and releases on the child found under it there.
inline QWidget* clickAt(QWidget* window, QPoint point)
{
    movePointer(window, point);
    QWidget* child = window->childAt(point);
    if (!child)
        child = window;
    QTest::mouseClick(child, Qt::LeftButton, {}, child->mapFrom(window, point));
    return child;
}

inline std::vector<BehaviorPtr> keyPresses(int count, std::int64_t key = 0x070004)
{
    std::vector<BehaviorPtr> presses;
    for (int i = 0; i < count; ++i)
        presses.push_back(KeyPressBehavior::of(KeyCode::fromValue(key + i % 20)));
    return presses;
}

} // namespace korvane::testing
