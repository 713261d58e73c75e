#include "ui/key_navigation.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

using namespace korvane;

// Shift+Tab from a button after a scrolled column of buttons, and Tab from one before it, reach the
// column's far end, which then shows.
TEST(TabFocusScrollsIntoView, AControlReachedByTabFromOutsideItsScrollAreaShows)
{
    installTabFocusScrollsIntoView();
    for (const bool backwards : {true, false}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* before = new QPushButton("before");
        auto* scroll = new QScrollArea;
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setFixedHeight(80);
        auto* column = new QWidget;
        auto* columnLayout = new QVBoxLayout(column);
        std::vector<QPushButton*> buttons;
        for (int i = 0; i < 8; ++i)
            columnLayout->addWidget(buttons.emplace_back(new QPushButton(QString::number(i))));
        scroll->setWidget(column);
        auto* after = new QPushButton("after");
        layout->addWidget(before);
        layout->addWidget(scroll);
        layout->addWidget(after);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QApplication::setActiveWindow(&window);
        // The column's far end from the side Tab comes from lies out of view.
        QPushButton* target = backwards ? buttons.back() : buttons.front();
        scroll->verticalScrollBar()->setValue(backwards ? 0 : scroll->verticalScrollBar()->maximum());
        QPushButton* from = backwards ? after : before;
        from->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(target->visibleRegion().isEmpty());
        QTest::keyClick(from, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        ASSERT_TRUE(QTest::qWaitFor([&] { return target->hasFocus(); }));
        EXPECT_FALSE(target->visibleRegion().isEmpty()) << (backwards ? "Shift+Tab" : "Tab");
    }
}

// The window system activates the window clicked on; behind an open modal window, that window
// hands the activation on, so Escape reaches the dialog in front. A window of the dialog's own and
// one it does not block keep theirs.
TEST(ModalWindowKeepsTheKeys, AWindowBehindAModalOneHandsItsActivationToIt)
{
    installModalWindowKeepsTheKeys();
    QWidget main;
    main.resize(400, 300);
    main.show();
    QWidget other;
    other.resize(200, 100);
    other.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));

    for (const Qt::WindowModality modality : {Qt::WindowModal, Qt::ApplicationModal}) {
        auto* dialog = new QDialog(&main);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->setWindowModality(modality);
        dialog->resize(200, 100);
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
        dialog->windowHandle()->requestActivate();
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == dialog->windowHandle(); }));

        // The window system's activation of the window behind, as a click on it makes.
        bool mainActivated = false;
        const auto watch = QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &main,
            [&](QWindow* window) { mainActivated = mainActivated || window == main.windowHandle(); });
        main.windowHandle()->requestActivate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return mainActivated && QGuiApplication::focusWindow() == dialog->windowHandle(); }))
            << "modality " << modality << (mainActivated ? ": the window behind kept the activation" : ": not activated");
        QObject::disconnect(watch);
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Escape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::modalWindow() == nullptr; })) << "modality " << modality;
        // With the dialog gone the main window keeps the activation.
        main.windowHandle()->requestActivate();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == main.windowHandle(); }));
    }

}

// Which windows a modal one blocks, as Qt takes their input: an application-modal one all but its
// own, a window-modal one those of the windows it belongs to (the others of that window too); a
// hidden one none.
TEST(ModalWindowKeepsTheKeys, AModalWindowBlocksTheWindowsItShould)
{
    QWindow main, other;
    QWindow dialog;
    dialog.setTransientParent(&main);
    QWindow ofDialog;
    ofDialog.setTransientParent(&dialog);
    QWindow nested;
    nested.setTransientParent(&main);
    dialog.show();
    struct Case {
        Qt::WindowModality modality;
        QWindow* window;
        bool blocked;
    };
    const std::vector<Case> cases{
        {Qt::WindowModal, &main, true},
        {Qt::WindowModal, &other, false},
        {Qt::WindowModal, &ofDialog, false},
        {Qt::WindowModal, &nested, true},
        {Qt::WindowModal, &dialog, false},
        {Qt::ApplicationModal, &main, true},
        {Qt::ApplicationModal, &other, true},
        {Qt::ApplicationModal, &nested, true},
        {Qt::ApplicationModal, &ofDialog, false},
        {Qt::ApplicationModal, nullptr, false},
    };
    for (const Case& c : cases) {
        dialog.setModality(c.modality);
        EXPECT_EQ(modalWindowBlocks(&dialog, c.window), c.blocked)
            << "modality " << c.modality << ", window " << (c.window ? c.window - &main : -1);
    }
    dialog.hide();
    EXPECT_FALSE(modalWindowBlocks(&dialog, &main));
    EXPECT_FALSE(modalWindowBlocks(nullptr, &main));
}
