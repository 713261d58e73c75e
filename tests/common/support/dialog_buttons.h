#pragma once

// For tests that link the control set: what the content dialog about to show offers.

#include "ui/content_dialog.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <vector>

namespace testsupport {

// Once the content dialog about to show is laid out, records the heights of its buttons and
// answers it with the button reading `answer`.
inline void buttonHeightsWhenShown(std::vector<int>& heights, const QString& answer)
{
    QTimer::singleShot(0, [&heights, answer] {
        korvane::ContentDialog* shown = nullptr;
        static_cast<void>(QTest::qWaitFor([&] {
            // A dialog over a window is a child of it, not a window of its own.
            for (QWidget* widget : QApplication::allWidgets())
                if (auto* dialog = qobject_cast<korvane::ContentDialog*>(widget); dialog && dialog->isVisible())
                    shown = dialog;
            if (!shown)
                return false;
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (auto* button : shown->findChildren<QPushButton*>())
                if (!button->isVisible() || button->height() < button->minimumSizeHint().height())
                    return false;
            return true;
        },
            20000));
        if (!shown)
            return;
        heights.clear();
        for (auto* button : shown->findChildren<QPushButton*>())
            heights.push_back(button->height());
        for (auto* button : shown->findChildren<QPushButton*>())
            if (button->text() == answer)
                button->click();
    });
}

} // namespace testsupport
