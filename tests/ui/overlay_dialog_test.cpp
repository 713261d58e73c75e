// The dialogs lie over their window as a part of it: the window paints the dimming, so it needs
// no compositing manager, and the layer keeps the pointer and the Tab key away from what is below.
#include "ui/content_dialog.h"
#include "ui/frame_hold.h"
#include "ui/light_dismiss_dialog.h"
#include "ui/ui_slices.h"

#include <QApplication>
#include <QBackingStore>
#include <QEventLoop>
#include <QExposeEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include <array>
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
        // Its first frame turns its updates on.
        ASSERT_TRUE(QTest::qWaitFor([&] { return dialog->updatesEnabled(); }));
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
        QCoreApplication::sendPostedEvents();
        // The button below is covered: the window delivers the click to the layer.
        QWindow* handle = window.widget.windowHandle();
        const QPoint onButton = window.below->mapTo(&window.widget, window.below->rect().center());
        EXPECT_EQ(window.widget.childAt(onButton), dialog.get());
        QTest::mouseClick(handle, Qt::LeftButton, {}, onButton);
        EXPECT_EQ(window.clicks, 0);
        EXPECT_EQ(dialog->isVisible(), !c.dismissedByAClickBeside);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        dialog->reject();
        QCoreApplication::sendPostedEvents();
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
        QCoreApplication::sendPostedEvents();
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

// The focus opens on the first box to type into; without one on the default button, wherever it
// stands in the row, so that Return does what that button does.
TEST(OverlayDialog, OpensWithTheFocusOnItsFirstInputElseItsDefaultButton)
{
    Window window;
    window.widget.activateWindow();
    for (const bool withInput : {true, false}) {
        SCOPED_TRACE(withInput);
        ContentDialog dialog(window.below);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->addWidget(new QPushButton("Set default values"));
        auto* box = new QLineEdit;
        column->addWidget(box);
        box->setVisible(withInput);
        dialog.setContent(content);
        dialog.addAction("Cancel", false, QDialog::Rejected);
        QPushButton* go = dialog.addAction("Open Download Page", true, QDialog::Accepted);
        dialog.open();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == (withInput ? static_cast<QWidget*>(box) : go); }));
        dialog.reject();
    }
}

TEST(OverlayDialog, FollowsTheWindowsSize)
{
    Window window;
    auto dialog = lightDismissDialog(window.below);
    dialog->open();
    window.widget.resize(1200, 800);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialog->geometry(), QRect(0, 0, 1200, 800));
    EXPECT_EQ(dialog->card()->width(), 600);
    EXPECT_EQ(dialog->card()->height(), 800 - 2 * OverlayDialog::windowMargin);
    EXPECT_EQ(dialog->card()->x(), (1200 - 600) / 2);
    dialog->reject();
}

namespace {

// A plain patch of colour that counts its paints; with the focus it shows another colour.
class Patch : public QWidget {
public:
    Patch(QColor colour, QWidget* parent)
        : QWidget(parent)
        , colour(colour)
    {
        setFocusPolicy(Qt::StrongFocus);
    }

    void setColour(QColor next)
    {
        colour = next;
        update();
    }

    QColor colour;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override
    {
        ++paints;
        QPainter(this).fillRect(rect(), hasFocus() ? QColor(0x20, 0x60, 0xc0) : colour);
    }
    void focusOutEvent(QFocusEvent*) override { update(); }
};

// A window with patches along its top beside where the card lies; the first one has the focus.
struct PatchedWindow {
    PatchedWindow()
    {
        widget.resize(900, 640);
        widget.setAutoFillBackground(true);
        QPalette palette = widget.palette();
        palette.setColor(QPalette::Window, QColor(0xf3, 0xf3, 0xf3));
        widget.setPalette(palette);
        for (int i = 0; i < int(patches.size()); ++i) {
            patches[i] = new Patch(QColor(0x30 * (i + 1), 0xa0, 0x40), &widget);
            patches[i]->setGeometry(10 + 70 * i, 4, 60, 20);
        }
        widget.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&widget));
        widget.activateWindow();
        patches[0]->setFocus();
        QCoreApplication::sendPostedEvents();
    }

    // What the window shows: its backing store's pixels.
    QImage pixels() { return static_cast<QImage*>(widget.backingStore()->paintDevice())->copy(); }

    // Everything painted again as it is now, the dialog live over it.
    QImage pixelsRepaintedLive()
    {
        widget.repaint();
        return pixels();
    }

    QColor shownAt(Patch* patch) { return pixels().pixelColor(patch->geometry().center()); }

    QWidget widget;
    std::array<Patch*, 4> patches{};
};

// Counts the paint events a widget receives.
struct PaintCount : QObject {
    explicit PaintCount(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
    bool waitForPaint()
    {
        const int before = paints;
        static_cast<void>(QTest::qWaitFor([&] { return paints > before; }));
        return paints > before;
    }
    int paints = 0;
};

QColor dimmed(QColor colour)
{
    const double kept = 1.0 - OverlayDialog::dimColour().alphaF();
    return QColor(qRound(colour.red() * kept), qRound(colour.green() * kept), qRound(colour.blue() * kept));
}

void expectNear(QColor shown, QColor wanted, const char* what)
{
    EXPECT_NEAR(shown.red(), wanted.red(), 2) << what;
    EXPECT_NEAR(shown.green(), wanted.green(), 2) << what;
    EXPECT_NEAR(shown.blue(), wanted.blue(), 2) << what;
}

} // namespace

// The first frame of the dialog repaints nothing beneath it: the window's pixels are kept under
// the dimming. They must be the pixels the window would paint then, whatever changed while the
// dialog opened: a change waiting for its frame, the focus leaving a widget, a resize, a new palette.
TEST(OverlayDialog, ItsFirstFrameRepaintsNothingBeneathAndShowsWhatALivePaintWould)
{
    struct Case {
        const char* name;
        std::function<void(PatchedWindow&)> beforeOpening;
        std::function<void(PatchedWindow&)> beforeTheFirstFrame;
        int changedPatch; // -1: none
        bool repaintsBeneath;
    };
    const QColor changed(0xe0, 0x30, 0x30);
    const Case cases[] = {
        {"nothing changes", {}, {}, -1, false},
        {"a change waits for its frame", [&](PatchedWindow& w) { w.patches[1]->setColour(changed); }, {}, 1, false},
        {"a change before the first frame", {}, [&](PatchedWindow& w) { w.patches[2]->setColour(changed); }, 2, false},
        {"the window resized", {}, [](PatchedWindow& w) { w.widget.resize(1000, 700); }, -1, true},
        {"a new palette", {},
            [](PatchedWindow& w) {
                QPalette palette = w.widget.palette();
                palette.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
                w.widget.setPalette(palette);
            },
            -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PatchedWindow window;
        Patch* untouched = window.patches[3];
        auto dialog = lightDismissDialog(window.patches[0]);
        PaintCount dialogPaints(dialog.get());
        if (c.beforeOpening)
            c.beforeOpening(window);
        const int paintsBefore = untouched->paints;
        dialog->open();
        if (c.beforeTheFirstFrame)
            c.beforeTheFirstFrame(window);
        ASSERT_TRUE(dialogPaints.waitForPaint()) << "the dialog was never painted";
        const QImage shown = window.pixels();
        EXPECT_EQ(untouched->paints > paintsBefore, c.repaintsBeneath) << "painted again beneath the dialog";
        EXPECT_EQ(dialog->geometry(), window.widget.rect());
        // The focus left the first patch as the dialog opened.
        expectNear(window.shownAt(window.patches[0]), dimmed(window.patches[0]->colour), "the patch that had the focus");
        if (c.changedPatch >= 0)
            expectNear(window.shownAt(window.patches[c.changedPatch]), dimmed(changed), "the changed patch");
        EXPECT_TRUE(shown == window.pixelsRepaintedLive()) << "the first frame differs from a live paint";
        dialog->reject();
    }
}

// The first frame waits for a timer of the loop, not for the posted events that follow the turn that
// opened the dialog: the loop's other timers come between the dialog's building and its frame.
TEST(OverlayDialog, ItsFirstFrameComesOnATimerNotWithThePostedEvents)
{
    PatchedWindow window;
    auto dialog = lightDismissDialog(window.patches[0]);
    PaintCount dialogPaints(dialog.get());
    dialog->open();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(dialogPaints.paints, 0);
    ASSERT_TRUE(dialogPaints.waitForPaint());
    expectNear(window.shownAt(window.patches[1]), dimmed(window.patches[1]->colour), "beside the card");
    dialog->reject();
}

// An expose paints the window at once (a tooltip going away leaves one): held for its timer, the
// dialog's first frame is painted with it, not a frame of the window without the dialog.
TEST(OverlayDialog, AnExposeBeforeItsFirstFrameShowsTheDialog)
{
    PatchedWindow window;
    auto dialog = lightDismissDialog(window.patches[0]);
    PaintCount dialogPaints(dialog.get());
    dialog->open();
    QExposeEvent expose(QRegion(window.widget.rect()));
    QCoreApplication::sendEvent(window.widget.windowHandle(), &expose);
    EXPECT_GT(dialogPaints.paints, 0) << "the expose's frame has no dialog";
    expectNear(window.shownAt(window.patches[1]), dimmed(window.patches[1]->colour), "beside the card");
    dialog->reject();
}

TEST(OverlayDialog, AfterItsFirstFrameWhatChangesBeneathShowsThroughTheDimming)
{
    PatchedWindow window;
    auto dialog = lightDismissDialog(window.patches[0]);
    PaintCount dialogPaints(dialog.get());
    dialog->open();
    ASSERT_TRUE(dialogPaints.waitForPaint());
    const QColor changed(0xe0, 0x30, 0x30);
    Patch* patch = window.patches[2];
    const int patchPaints = patch->paints;
    patch->setColour(changed);
    static_cast<void>(QTest::qWaitFor([&] { return patch->paints > patchPaints; }));
    ASSERT_GT(patch->paints, patchPaints);
    expectNear(window.shownAt(patch), dimmed(changed), "the patch changed under the open dialog");
    EXPECT_TRUE(window.pixels() == window.pixelsRepaintedLive());
    dialog->reject();
}

// Closed before its first frame, the dialog shows as before when it opens again.
TEST(OverlayDialog, ClosedBeforeItsFirstFrameItOpensAgainDimmingTheWindow)
{
    PatchedWindow window;
    auto dialog = lightDismissDialog(window.patches[0]);
    PaintCount dialogPaints(dialog.get());
    dialog->open();
    dialog->reject();
    dialog->open();
    ASSERT_TRUE(dialogPaints.waitForPaint());
    expectNear(window.shownAt(window.patches[1]), dimmed(window.patches[1]->colour), "beside the card");
    EXPECT_TRUE(window.pixels() == window.pixelsRepaintedLive());
    dialog->reject();
}

// A dialog's first frame paints over a copy of the window made for that frame and freed after it:
// no memory of the window's size is kept between dialogs, at any size of the window.
TEST(OverlayDialog, TheCopyOfTheWindowLastsOnlyItsFirstFrame)
{
    PatchedWindow window;
    for (const QSize size : {QSize(1013, 687), QSize(877, 633)}) {
        SCOPED_TRACE(size.width());
        window.widget.resize(size);
        const auto stored = [&] {
            const auto* device = window.widget.backingStore()->paintDevice();
            return device && device->devType() == QInternal::Image ? static_cast<const QImage*>(device)->size() : QSize();
        };
        ASSERT_TRUE(QTest::qWaitFor([&] { return stored() == size * window.widget.devicePixelRatio(); }));
        const int beneathPaints = window.patches[1]->paints;

        auto dialog = lightDismissDialog(window.patches[0]);
        PaintCount dialogPaints(dialog.get());
        dialog->open();
        ASSERT_TRUE(dialogPaints.waitForPaint());
        EXPECT_EQ(window.patches[1]->paints, beneathPaints) << "the window beneath was painted again";
        EXPECT_EQ(OverlayDialog::windowCopiesHeld(), 0) << "the copy outlived the first frame";
        EXPECT_TRUE(window.pixels() == window.pixelsRepaintedLive()) << "the first frame differs from a live paint";
        dialog->reject();
    }
}

// The window's frames pass through one owner: a hold over posted work (a page change), a dialog's
// first frame and a question asked inside a held step each see the others.

// Held over what is posted so far, a change is painted once, when the hold ends, not in the turn
// that made it.
TEST(FrameHold, AChangeUnderAHoldIsPaintedOnceATurnLater)
{
    PatchedWindow window;
    Patch* patch = window.patches[1];
    ASSERT_TRUE(QTest::qWaitFor([&] { return patch->paints > 0; }));
    const int before = patch->paints;
    const QColor changed(0xe0, 0x30, 0x30);
    holdFramesOverPostedWork(&window.widget);
    EXPECT_TRUE(holdsFrames(&window.widget));
    patch->setColour(changed);
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(patch->paints, before) << "painted in the turn of the change";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !holdsFrames(&window.widget) && patch->paints > before; }));
    EXPECT_EQ(patch->paints, before + 1);
    EXPECT_EQ(window.shownAt(patch), changed);
}

// A held step that asks a question runs a nested loop: the window paints inside it, or the
// question would never show.
TEST(FrameHold, AChangeInsideANestedLoopOfAHeldStepIsPaintedWhileTheLoopRuns)
{
    PatchedWindow window;
    Patch* patch = window.patches[1];
    const QColor changed(0xe0, 0x30, 0x30);
    holdFramesOverPostedWork(&window.widget);
    bool stepRan = false;
    bool paintedInside = false;
    runWhileFramesHeld(&window.widget, [&] {
        stepRan = true;
        const int before = patch->paints;
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] { patch->setColour(changed); });
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, &loop, [&] {
            if (patch->paints > before) {
                paintedInside = true;
                loop.quit();
            }
        });
        look.start(5);
        // Not a verdict on time: the loop ends this way only when the frame never comes.
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);
        loop.exec();
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return stepRan && !holdsFrames(&window.widget); }));
    EXPECT_TRUE(paintedInside) << "the window painted nothing while the held step's loop ran";
    EXPECT_EQ(window.shownAt(patch), changed);
}

// A dialog opened while a page change holds the window's frames paints its first frame once the
// hold ends, over the window's pixels: nothing beneath it is painted again, and the change made
// under the hold shows, dimmed, beneath it.
TEST(FrameHold, AnOverlayOpenedUnderAHoldRepaintsNothingBeneathIt)
{
    PatchedWindow window;
    Patch* untouched = window.patches[3];
    Patch* patch = window.patches[2];
    const QColor changed(0xe0, 0x30, 0x30);
    auto dialog = contentDialog(&window.widget);
    PaintCount dialogPaints(dialog.get());
    holdFramesOverPostedWork(&window.widget);
    const int untouchedBefore = untouched->paints;
    const int patchBefore = patch->paints;
    patch->setColour(changed);
    dialog->open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return dialogPaints.paints > 0 && !holdsFrames(&window.widget); }));
    EXPECT_EQ(untouched->paints, untouchedBefore) << "painted again beneath the dialog";
    EXPECT_EQ(patch->paints, patchBefore + 1) << "the change under the hold, painted once";
    expectNear(window.shownAt(patch), dimmed(changed), "the patch changed under the hold");
    EXPECT_TRUE(window.pixels() == window.pixelsRepaintedLive()) << "the first frame differs from a live paint";
    dialog->reject();
}
