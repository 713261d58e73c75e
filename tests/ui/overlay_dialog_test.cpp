// The dialogs lie over their window as a part of it: the window paints the dimming, so it needs
// no compositing manager, and the layer keeps the pointer and the Tab key away from what is below.
#include "ui/content_dialog.h"
#include "ui/light_dismiss_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace korvane;

namespace {

// A plain window in a light colour with a button that counts its clicks.
struct Window {
    Window()
    {
        widget.resize(900, 640);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(0xf3, 0xf3, 0xf3));
        widget.setPalette(palette);
        auto* column = new QVBoxLayout(&widget);
        below = new QPushButton("below", &widget);
        column->addWidget(below, 0, Qt::AlignLeft | Qt::AlignTop);
        QObject::connect(below, &QPushButton::clicked, [this] { ++clicks; });
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
    }

    QWidget widget;
    QPushButton* below = nullptr;
    int clicks = 0;
};

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<OverlayDialog>(QWidget*)> make;
    bool dismissedByAClickBeside;
};

std::unique_ptr<OverlayDialog> contentDialog(QWidget* parent)
{
    auto dialog = std::make_unique<ContentDialog>(parent);
    dialog->setContent(new QLabel("Reset the keymap?"));
    dialog->addAction("Reset", true, QDialog::Accepted);
    dialog->addAction("Cancel", false, QDialog::Rejected);
    return dialog;
}

std::unique_ptr<OverlayDialog> lightDismissDialog(QWidget* parent)
{
    auto dialog = std::make_unique<LightDismissDialog>(parent);
    dialog->setContent(new QLineEdit);
    dialog->addButton("Apply", true);
    dialog->addButton("Cancel", false);
    return dialog;
}

const DialogCase cases[] = {
    {"confirmation", contentDialog, false},
    {"key action", lightDismissDialog, true},
};

} // namespace

TEST(OverlayDialog, DimsItsWindowFromInsideTheWindowWithoutTurningItBlack)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        auto dialog = c.make(window.below);
        dialog->open();
        QApplication::processEvents();
        EXPECT_FALSE(dialog->isWindow());
        EXPECT_EQ(dialog->parentWidget(), &window.widget);
        EXPECT_EQ(dialog->geometry(), window.widget.rect());

        const QImage shot = window.widget.grab().toImage();
        const QRect card = dialog->card()->geometry();
        EXPECT_TRUE(window.widget.rect().contains(card));
        // Beside the card: the window's colour under 30 % black, neither untouched nor black.
        const QColor beside = shot.pixelColor(window.widget.width() - 5, window.widget.height() / 2);
        EXPECT_NEAR(beside.red(), 0xf3 * 0.7, 4);
        EXPECT_EQ(beside.red(), beside.blue());
        const QColor onCard = shot.pixelColor(card.center());
        EXPECT_GT(onCard.red(), 0xe0) << "the card is not dimmed";
        dialog->reject();
    }
}

TEST(OverlayDialog, TakesThePointerFromTheWindowAndOnlyTheKeyActionDialogClosesOnAClickBeside)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        auto dialog = c.make(window.below);
        dialog->open();
        QApplication::processEvents();
        // The button below is covered: the window delivers the click to the layer.
        QWindow* handle = window.widget.windowHandle();
        const QPoint onButton = window.below->mapTo(&window.widget, window.below->rect().center());
        EXPECT_EQ(window.widget.childAt(onButton), dialog.get());
        QTest::mouseClick(handle, Qt::LeftButton, {}, onButton);
        EXPECT_EQ(window.clicks, 0);
        EXPECT_EQ(dialog->isVisible(), !c.dismissedByAClickBeside);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        dialog->reject();
        QApplication::processEvents();
        QTest::mouseClick(handle, Qt::LeftButton, {}, onButton);
        EXPECT_EQ(window.clicks, 1) << "the window takes clicks again once the dialog is gone";
    }
}

TEST(OverlayDialog, KeepsTheFocusInsideWhileOpenAndGivesItBackWhenClosed)
{
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Window window;
        window.widget.activateWindow();
        window.below->setFocus();
        auto dialog = c.make(window.below);
        dialog->open();
        QApplication::processEvents();
        ASSERT_TRUE(dialog->isAncestorOf(QApplication::focusWidget()));
        for (int i = 0; i < 6; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            EXPECT_TRUE(dialog->isAncestorOf(QApplication::focusWidget())) << "Tab " << i << " left the dialog";
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), window.below);
    }
}

TEST(OverlayDialog, FollowsTheWindowsSize)
{
    Window window;
    auto dialog = lightDismissDialog(window.below);
    dialog->open();
    window.widget.resize(1200, 800);
    QApplication::processEvents();
    EXPECT_EQ(dialog->geometry(), QRect(0, 0, 1200, 800));
    EXPECT_EQ(dialog->card()->width(), 600);
    EXPECT_EQ(dialog->card()->height(), 800 - 2 * OverlayDialog::windowMargin);
    EXPECT_EQ(dialog->card()->x(), (1200 - 600) / 2);
    dialog->reject();
}
