#include "ui/theme_palette.h"
#include "ui/ui_style.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace korvane;

namespace {

// The tab panel of `style` on a mid-grey ground, so that the translucent shadow line shows too.
QImage tabPanel(const QStyle& style, const QPalette& palette, QSize size, QTabBar::Shape shape)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x80, 0x80, 0x80));
    QStyleOptionTabWidgetFrame frame;
    frame.rect = QRect(QPoint(0, 0), size);
    frame.palette = palette;
    frame.shape = shape;
    QPainter painter(&image);
    style.drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter);
    return image;
}

} // namespace

// The panel is drawn with fills instead of strokes; it must come out as Fusion's own, in both themes.
TEST(UiStyle, DrawsTheTabPanelPixelForPixelAsFusion)
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create("fusion"));
    ASSERT_TRUE(fusion);
    if (fusion->name().compare(QApplication::style()->name(), Qt::CaseInsensitive) != 0)
        GTEST_SKIP() << "the platform's style is not Fusion";
    UiStyle ours;
    struct Case {
        bool dark;
        QSize size;
        QTabBar::Shape shape;
    };
    const Case cases[] = {
        {false, {1100, 700}, QTabBar::RoundedNorth},
        {true, {1100, 700}, QTabBar::RoundedNorth},
        {false, {40, 30}, QTabBar::RoundedSouth},
        {true, {300, 200}, QTabBar::RoundedSouth},
    };
    for (const Case& c : cases) {
        UiTheme::current().set(c.dark, QColor(0x00, 0x78, 0xd4), QColor(0x60, 0xcd, 0xff), QColor(0x00, 0x5a, 0x9e));
        const QPalette palette = themePalette(UiTheme::current());
        EXPECT_EQ(tabPanel(ours, palette, c.size, c.shape), tabPanel(*fusion, palette, c.size, c.shape))
            << (c.dark ? "dark " : "light ") << c.size.width() << "x" << c.size.height();
    }
    UiTheme::current().set(false, QColor(0x00, 0x78, 0xd4), QColor(0x60, 0xcd, 0xff), QColor(0x00, 0x5a, 0x9e));
}

// The base style reads every size of an icon's image files at each call; ours reads them once and
// hands out the same icon, unless an option is given (it may change the icon).
TEST(UiStyle, ReadsEachStandardIconOnce)
{
    UiStyle style;
    const QIcon first = style.standardIcon(QStyle::SP_ComputerIcon);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(style.standardIcon(QStyle::SP_ComputerIcon).cacheKey(), first.cacheKey());
    EXPECT_NE(style.standardIcon(QStyle::SP_FileIcon).cacheKey(), first.cacheKey());
    EXPECT_EQ(style.standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16).toImage(),
        style.baseStyle()->standardIcon(QStyle::SP_ComputerIcon).pixmap(16, 16).toImage());

    QStyleOption option;
    EXPECT_NE(style.standardIcon(QStyle::SP_ComputerIcon, &option).cacheKey(), first.cacheKey());
}

// A line edit asks for its clear button with its frame's option: the icon depends on its direction
// alone, read once for each, the base style's images.
TEST(UiStyle, ReadsTheLineEditsClearButtonOnceForEachDirection)
{
    UiStyle style;
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::LeftToRight ? "left to right" : "right to left");
        QStyleOptionFrame frame;
        frame.direction = direction;
        const QIcon first = style.standardIcon(QStyle::SP_LineEditClearButton, &frame);
        QStyleOptionFrame again;
        again.direction = direction;
        again.rect = QRect(0, 0, 300, 32);
        EXPECT_EQ(style.standardIcon(QStyle::SP_LineEditClearButton, &again).cacheKey(), first.cacheKey());
        const QIcon base = style.baseStyle()->standardIcon(QStyle::SP_LineEditClearButton, &frame);
        EXPECT_EQ(first.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            base.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    QStyleOptionFrame leftToRight;
    QStyleOptionFrame rightToLeft;
    rightToLeft.direction = Qt::RightToLeft;
    EXPECT_NE(style.standardIcon(QStyle::SP_LineEditClearButton, &leftToRight).cacheKey(),
        style.standardIcon(QStyle::SP_LineEditClearButton, &rightToLeft).cacheKey());
}

// The icons the application shows are read from Qt's own image files, past the icon theme: each
// must be the base style's icon, size by size, where the theme has none (as here).
TEST(UiStyle, ItsOwnStandardIconsAreTheBaseStylesImages)
{
    UiStyle style;
    for (QStyle::StandardPixmap icon :
        {QStyle::SP_ComputerIcon, QStyle::SP_FileIcon, QStyle::SP_FileDialogDetailedView, QStyle::SP_BrowserReload,
            QStyle::SP_ArrowForward, QStyle::SP_LineEditClearButton,
            QStyle::SP_ToolBarHorizontalExtensionButton}) {
        const QIcon ours = style.standardIcon(icon);
        const QIcon base = style.baseStyle()->standardIcon(icon);
        ASSERT_FALSE(base.availableSizes().isEmpty()) << icon;
        EXPECT_EQ(ours.availableSizes(), base.availableSizes()) << icon;
        for (const QSize& size : base.availableSizes())
            EXPECT_EQ(ours.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                base.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied))
                << icon << " at " << size.width();
    }
}

// The menu bar's overflow mark takes the text colour of its palette: Qt's picture of it is dark,
// which on the dark title row hardly showed. The other tool buttons keep their icons as they are.
TEST(UiStyle, DrawsTheMenuBarsOverflowMarkInTheTextColour)
{
    UiStyle style;
    const auto brightest = [&style](const char* name) {
        QToolButton button;
        button.setObjectName(QLatin1String(name));
        QStyleOptionToolButton option;
        option.initFrom(&button);
        option.rect = QRect(0, 0, 24, 24);
        option.icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        option.iconSize = QSize(16, 16);
        option.toolButtonStyle = Qt::ToolButtonIconOnly;
        option.palette.setColor(QPalette::ButtonText, Qt::white);
        QImage image(24, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(0x20, 0x20, 0x20));
        QPainter painter(&image);
        style.drawControl(QStyle::CE_ToolButtonLabel, &option, &painter, &button);
        painter.end();
        int best = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                best = std::max(best, qGray(image.pixel(x, y)));
        return best;
    };
    EXPECT_GT(brightest("qt_menubar_ext_button"), 200);
    EXPECT_LT(brightest("someOtherButton"), 120);
}
