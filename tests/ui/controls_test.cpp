#include "support/dialog_buttons.h"
#include "ui/colour_contrast.h"
#include "ui/content_dialog.h"
#include "ui/custom_choice_chip.h"
#include "ui/loading_page.h"
#include "ui/progress_ring.h"
#include "ui/status_chip.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

using namespace korvane;

TEST(CustomChoiceChip, PressReportsTheOppositeOfSelected)
{
    for (bool selected : {true, false}) {
        std::vector<bool> reported;
        CustomChoiceChip chip("Layer 1", selected, [&](bool value) { reported.push_back(value); });
        chip.show();
        QTest::mouseClick(&chip, Qt::LeftButton);
        EXPECT_EQ(reported, std::vector<bool>{!selected});
    }
}

TEST(CustomChoiceChip, RoomyHasMorePadding)
{
    CustomChoiceChip normal("A", false, {}, CustomChoiceChipDensity::normal);
    CustomChoiceChip roomy("A", false, {}, CustomChoiceChipDensity::roomy);
    EXPECT_EQ(normal.padding(), QMargins(10, 4, 10, 4));
    EXPECT_EQ(roomy.padding(), QMargins(14, 6, 14, 6));
    EXPECT_GT(roomy.sizeHint().width(), normal.sizeHint().width());
}

TEST(CustomChoiceChip, DisabledChipsAreDrawnDimmedInBothThemes)
{
    for (bool dark : {false, true}) {
        UiTheme::current().set(dark, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
        for (bool selected : {true, false}) {
            CustomChoiceChip live("Layer 1", selected, {});
            CustomChoiceChip locked("Layer 1", selected, {});
            locked.setEnabled(false);
            live.resize(live.sizeHint());
            locked.resize(live.sizeHint());
            // The middle of the chip, between its label's letters: its fill.
            const QImage a = live.grab().toImage();
            const QImage b = locked.grab().toImage();
            EXPECT_NE(a, b) << "dark " << dark << ", selected " << selected;
            if (selected) {
                EXPECT_NE(a.pixelColor(3, a.height() / 2), b.pixelColor(3, b.height() / 2)) << "no accent fill while disabled";
            }
        }
    }
    UiTheme::current().set(false, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
}

TEST(FilledButton, DisabledIsDrawnWithoutTheAccent)
{
    QPushButton live("Yes"), locked("Yes");
    live.setStyleSheet(filledButtonStyleSheet());
    locked.setStyleSheet(filledButtonStyleSheet());
    locked.setEnabled(false);
    live.resize(80, 32);
    locked.resize(80, 32);
    EXPECT_NE(live.grab().toImage().pixelColor(4, 16), locked.grab().toImage().pixelColor(4, 16));
}

TEST(LoadingPage, ShowsTheLogoTurningOncePerTwoSeconds)
{
    LoadingPage page("init applicaiton ...");
    page.resize(400, 300);
    page.show();
    EXPECT_EQ(LoadingPage::turnMs, 2000);
    EXPECT_EQ(LoadingPage::backdrop(), QColor(50, 49, 48, 204));
    qreal first = page.angle();
    EXPECT_TRUE(QTest::qWaitFor([&] { return page.angle() != first; }, 20000));
    QImage image = page.grab().toImage();
    // The logo's ring is orange against the grey backdrop somewhere near the centre.
    bool orange = false;
    for (int y = 50; y < 200 && !orange; ++y)
        for (int x = 100; x < 300 && !orange; ++x)
            orange = image.pixelColor(x, y).red() > 180 && image.pixelColor(x, y).blue() < 120;
    EXPECT_TRUE(orange);
}

TEST(ProgressRing, AnAccentArcThatRunsRoundOnlyWhileShown)
{
    UiTheme::current().set(false, QColor(0x00, 0x78, 0xd4), QColor(0x26, 0x8c, 0xdc), QColor(0x00, 0x66, 0xb4));
    ProgressRing ring;
    EXPECT_EQ(ring.sizeHint(), QSize(32, 32));
    EXPECT_FALSE(ring.turning()) << "not before it is shown";
    ring.show();
    EXPECT_TRUE(ring.turning());
    const qreal first = ring.phase();
    EXPECT_TRUE(QTest::qWaitFor([&] { return ring.phase() != first; }, 5000));
    ring.hide();
    EXPECT_FALSE(ring.turning());
    const qreal paused = ring.phase();
    ring.show();
    EXPECT_TRUE(ring.turning()) << "shown again, it goes on";
    EXPECT_EQ(ring.phase(), paused) << "from where it was";
    ring.hide();

    // The arc moves on and changes its length over a cycle, and never closes to a full circle.
    EXPECT_NE(ProgressRing::arcAt(0.0).first, ProgressRing::arcAt(0.25).first);
    EXPECT_LT(std::abs(ProgressRing::arcAt(0.0).second), std::abs(ProgressRing::arcAt(0.5).second));
    for (qreal phase = 0; phase <= 1; phase += 0.05)
        EXPECT_LT(std::abs(ProgressRing::arcAt(phase).second), 360);

    // Painted in the theme's accent, and in the new one after a change of the theme.
    const auto hasInk = [&](const QColor& colour) {
        const QImage image = ring.grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).rgb() == colour.rgb())
                    return true;
        return false;
    };
    EXPECT_TRUE(hasInk(QColor(0x00, 0x78, 0xd4)));
    // Back to the theme's first accent, for the tests after this one.
    UiTheme::current().set(false, QColor(0xf7, 0x63, 0x0c), QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
    EXPECT_TRUE(hasInk(QColor(0xf7, 0x63, 0x0c)));
    EXPECT_FALSE(hasInk(QColor(0x00, 0x78, 0xd4)));
}

namespace {
// The regions a widget is asked to paint.
class PaintRegions : public QObject {
public:
    explicit PaintRegions(QWidget* widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            regions.push_back(static_cast<QPaintEvent*>(event)->region());
        return false;
    }
    std::vector<QRegion> regions;
};
} // namespace

// A turn of the logo repaints the square it sweeps, not the whole backdrop (over a page, that
// would repaint the page under it at every step).
TEST(LoadingPage, ATurnRepaintsOnlyTheLogo)
{
    LoadingPage page("init applicaiton ...");
    page.resize(1000, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    PaintRegions paints(&page);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !paints.regions.empty(); }, 20000));
    const QRect logo = page.logoArea();
    EXPECT_LT(logo.width() * logo.height() * 20, page.width() * page.height());
    for (const QRegion& region : paints.regions)
        EXPECT_TRUE(logo.contains(region.boundingRect())) << "painted " << region.boundingRect().width() << "x"
                                                          << region.boundingRect().height();
}

// The backdrop takes the keys as it takes the pointer: the control it covers loses the focus to it
// and gets none back while it shows (not by Tab from outside, nor from a dialog handing it back),
// keys pressed then reach nothing under it, Tab goes on to what lies beside it, and the focus comes
// back to the covered control when the backdrop goes.
TEST(LoadingPage, CoveredControlsTakeNoKeysWhileItShows)
{
    QWidget window;
    auto* beside = new QPushButton("beside", &window);
    beside->setGeometry(0, 0, 80, 30);
    auto* area = new QWidget(&window);
    area->setGeometry(0, 40, 400, 300);
    auto* page = new QWidget(area);
    page->setGeometry(area->rect());
    auto* covered = new QPushButton("covered", page);
    covered->setGeometry(10, 10, 80, 30);
    int pressed = 0;
    QObject::connect(covered, &QPushButton::clicked, [&] { ++pressed; });
    auto* overlay = new LoadingPage("busy", area);
    overlay->setGeometry(area->rect());
    overlay->hide();
    window.resize(400, 340);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    covered->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(covered->hasFocus());

    overlay->show();
    EXPECT_TRUE(overlay->hasFocus());
    EXPECT_EQ(overlay->accessibleName(), "busy");
    for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(pressed, 0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_TRUE(beside->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(covered->hasFocus());
    covered->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(overlay->hasFocus());

    overlay->hide();
    EXPECT_TRUE(covered->hasFocus());
    QTest::keyClick(covered, Qt::Key_Space);
    EXPECT_EQ(pressed, 1);
}

namespace {
// Clicks the button with this text on the dialog that is about to show.
void clickWhenShown(const QString& text)
{
    QTimer::singleShot(0, [text] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<ContentDialog*>(widget); dialog && dialog->isVisible()) {
                for (auto* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == text)
                        button->click();
            }
        }
    });
}
} // namespace

TEST(ConfirmDialog, ButtonsAnswerTrueAndCancelFalse)
{
    clickWhenShown("Reset");
    EXPECT_TRUE(showConfirmDialog(nullptr, "Reset", "Reset the keyboard?"));
    clickWhenShown("Cancel");
    EXPECT_FALSE(showConfirmDialog(nullptr, "Reset", "Reset the keyboard?"));
}

TEST(ConfirmDialog, ClosingWithoutAButtonCountsAsNo)
{
    QTimer::singleShot(0, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<ContentDialog*>(widget); dialog && dialog->isVisible())
                dialog->reject();
    });
    EXPECT_FALSE(showDiscardConfirmDialog(nullptr));
}

TEST(ConfirmDialog, DiscardDialogAsksWithItsTexts)
{
    QString content;
    QTimer::singleShot(0, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* dialog = qobject_cast<ContentDialog*>(widget); dialog && dialog->isVisible()) {
                content = dialog->findChild<QLabel*>()->text();
                for (auto* button : dialog->findChildren<QPushButton*>())
                    if (button->text() == "Discard and reload")
                        button->click();
            }
        }
    });
    EXPECT_TRUE(showDiscardConfirmDialog(nullptr));
    EXPECT_EQ(content, "The state being edited will be discarded. Discard and reload?");
}

// The filled button and "Cancel" stand in one row of one height, in every confirmation.
TEST(ConfirmDialog, BothButtonsAreOfOneHeight)
{
    struct Case {
        const char* name;
        QString answer;
        std::function<bool()> ask;
    };
    const Case cases[] = {
        {"confirm", "Cancel", [] { return showConfirmDialog(nullptr, "Manufacture Reset", "Reset the keyboard?"); }},
        {"discard", "Cancel", [] { return showDiscardConfirmDialog(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> heights;
        testsupport::buttonHeightsWhenShown(heights, c.answer);
        EXPECT_FALSE(c.ask());
        ASSERT_EQ(heights.size(), 2u);
        EXPECT_EQ(heights[0], heights[1]);
    }
}

TEST(ConfirmDialog, ScriptedAnswersSkipTheDialog)
{
    DialogScript::clear();
    DialogScript::answerNext(true);
    DialogScript::answerNext(false);
    EXPECT_TRUE(showConfirmDialog(nullptr, "Yes", "first"));
    EXPECT_FALSE(showDiscardConfirmDialog(nullptr));
    EXPECT_EQ(DialogScript::asked(), (std::deque<QString>{"first", "The state being edited will be discarded. Discard and reload?"}));
    DialogScript::clear();
}

// The label reads on the chip's tinted face in both themes (4.5:1 at least), in the chip's hue, as
// worked out and as painted.
TEST(StatusChip, TheLabelReadsOnItsFaceInBothThemesInTheChipsHue)
{
    const QColor green(0x10, 0x7c, 0x10);
    const QColor red(0xe8, 0x11, 0x23);
    const QColor orange(0xf7, 0x63, 0x0c);
    for (bool dark : {false, true}) {
        UiTheme::current().set(dark, orange, orange.lighter(), orange.darker());
        for (const QColor& colour : {green, red, orange}) {
            SCOPED_TRACE((colour.name() + (dark ? " dark" : " light")).toStdString());
            StatusChip chip(QIcon(), "Online", colour);
            const QColor text = chip.textColor();
            EXPECT_GE(contrastRatio(text, chip.fill()), 4.5) << text.name().toStdString() << " on " << chip.fill().name().toStdString();
            EXPECT_NEAR(text.hslHueF(), colour.hslHueF(), 0.01);
            // On the painted pixels too: the raster engine's blend of the tint over the card, and the
            // label's solid strokes (the pixels that differ most from the face).
            chip.resize(chip.sizeHint());
            QImage image(chip.size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(UiTheme::current().background());
            {
                QPainter card(&image);
                card.fillRect(image.rect(), UiTheme::current().card());
            }
            chip.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            const QColor face = image.pixelColor(image.width() - 8, image.height() / 2);
            double painted = 1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    painted = std::max(painted, contrastRatio(image.pixelColor(x, y), face));
            EXPECT_GE(painted, 4.5) << "painted, on " << face.name().toStdString();
        }
    }
    UiTheme::current().set(false, orange, QColor(0xf9, 0x91, 0x54), QColor(0xd1, 0x54, 0x0a));
}

TEST(StatusChip, KeepsItsLabelAndColour)
{
    StatusChip chip(QIcon(), "Online", QColor(0, 200, 0));
    EXPECT_EQ(chip.label(), "Online");
    EXPECT_GT(chip.sizeHint().width(), 12 + 14 + 8 + 12);
}
