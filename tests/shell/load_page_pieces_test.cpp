#include "shell/load_page/config_load_choices.h"
#include "shell/load_page/unit_status_chip.h"
#include "editor/drawing/unit_silhouette_path.h"
#include "support/held_thread_pool.h"
#include "ui/ui_theme.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

#include <algorithm>

using namespace korvane;
using testsupport::HeldThreadPool;

namespace {

QImage rendered(QWidget& widget)
{
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xf3, 0xf3, 0xf3));
    widget.render(&image);
    return image;
}

// The chip as it drew itself in one run: the silhouette filled inside its own clip, then stroked.
class OneRunChip : public UnitStatusChip {
public:
    using UnitStatusChip::UnitStatusChip;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath outline;
        if (position() == SplitCardSide::standalone)
            outline.addRoundedRect(box, 5, 5);
        else
            outline = unitSilhouettePath(box.size(), position()).translated(box.topLeft());
        p.setClipPath(outline);
        p.fillPath(outline, UiTheme::current().card());
        p.setClipping(false);
        QColor stroke = color();
        stroke.setAlphaF(0.45f);
        p.setPen(QPen(stroke, 1));
        p.drawPath(outline);
    }
};

struct ChipCase {
    const char* name;
    bool isRight;
    bool rightUnitMissing;
    SplitCardSide position;
    std::int64_t battery;
    QSize size;
};

const ChipCase chips[] = {
    {"left", false, false, SplitCardSide::left, 80, {190, 180}},
    {"right", true, false, SplitCardSide::right, 15, {190, 180}},
    {"missingRight", true, true, SplitCardSide::right, UnitStatusChip::unknownBattery, {170, 260}},
    {"standalone", false, false, SplitCardSide::standalone, 45, {240, 150}},
};

} // namespace

// Painted in pieces, the unit chips keep their pixels and no longer wait for the thread pool.
TEST(LoadPagePieces, UnitChipsPaintTheirPixelsOnTheUiThread)
{
    for (const ChipCase& c : chips) {
        UnitStatusChip chip(c.isRight, c.rightUnitMissing, c.position, 0x010203, c.battery);
        OneRunChip reference(c.isRight, c.rightUnitMissing, c.position, 0x010203, c.battery);
        chip.resize(c.size);
        reference.resize(c.size);
        QImage pieces;
        {
            HeldThreadPool pool;
            pieces = rendered(chip);
            EXPECT_FALSE(pool.waitedFor()) << c.name;
        }
        EXPECT_TRUE(pieces == rendered(reference)) << c.name;
    }
}

// The "L" and "R" badges are pills in the fonts of both languages: no tint in their corners, the
// tint along their middle from end to end.
TEST(LoadPagePieces, UnitBadgesArePillsInBothLanguagesFonts)
{
    // The font a Japanese system picks is taller; where it is missing the default stands in.
    for (const QString& family : {QApplication::font().family(), QStringLiteral("Noto Sans CJK JP")}) {
        for (bool isRight : {false, true}) {
            SCOPED_TRACE((family + (isRight ? " R" : " L")).toStdString());
            UnitStatusChip chip(isRight, false, SplitCardSide::standalone, 0x010203, 80);
            chip.setFont(QFont(family));
            chip.resize(240, 150);
            chip.ensurePolished();
            auto* badge = chip.findChild<QLabel*>("unitBadge");
            ASSERT_NE(badge, nullptr);
            badge->ensurePolished();
            badge->resize(badge->sizeHint());
            QImage image(badge->size(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            badge->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            const int middle = image.height() / 2;
            for (const QPoint corner : {QPoint(0, 0), QPoint(image.width() - 1, 0), QPoint(0, image.height() - 1),
                     QPoint(image.width() - 1, image.height() - 1)})
                EXPECT_EQ(image.pixelColor(corner).alpha(), 0) << corner.x() << "," << corner.y() << " of "
                                                               << image.width() << "x" << image.height();
            EXPECT_GT(image.pixelColor(1, middle).alpha(), 0);
            EXPECT_GT(image.pixelColor(image.width() - 2, middle).alpha(), 0);
        }
    }
}

// The load buttons paint as the push button they are, with the same style sheet.
// The dimmed icons (the info icon, the unknown battery) follow a switch of the theme: built in the
// dark theme and shown in the light one, they are drawn dark, as the light theme's text.
TEST(LoadPagePieces, UnitChipIconsFollowTheTheme)
{
    const UiTheme& theme = UiTheme::current();
    const QColor accent = theme.accent();
    UiTheme::current().set(true, accent, theme.accentLight(), theme.accentDark());
    UnitStatusChip chip(false, false, SplitCardSide::standalone, 0x010203, UnitStatusChip::unknownBattery);
    UiTheme::current().set(false, accent, theme.accentLight(), theme.accentDark());
    for (const char* name : {"versionInfo", "batteryIcon"}) {
        SCOPED_TRACE(name);
        const auto* icon = chip.findChild<QLabel*>(QLatin1String(name));
        ASSERT_NE(icon, nullptr);
        const QImage image = icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        int lightest = 0;
        int shown = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 100) {
                    lightest = std::max(lightest, qGray(image.pixel(x, y)));
                    ++shown;
                }
        EXPECT_GT(shown, 0);
        EXPECT_LT(lightest, 100);
    }
    UiTheme::current().resetForTests();
}

TEST(LoadPagePieces, LoadButtonsPaintTheirPixelsOnTheUiThread)
{
    for (bool primary : {true, false}) {
        for (bool enabled : {true, false}) {
            const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DriveHDIcon);
            LoadChoiceButton button(primary, enabled ? [] {} : std::function<void()>(), icon, "Load from a keyboard");
            QPushButton reference(icon, "Load from a keyboard");
            reference.setIconSize(button.iconSize());
            reference.setEnabled(button.isEnabled());
            reference.setStyleSheet(button.styleSheet());
            button.resize(406, 44);
            reference.resize(406, 44);
            button.ensurePolished();
            reference.ensurePolished();
            QImage pieces;
            {
                HeldThreadPool pool;
                pieces = rendered(button);
                EXPECT_FALSE(pool.waitedFor()) << primary << enabled;
            }
            EXPECT_TRUE(pieces == rendered(reference)) << primary << enabled;
        }
    }
}
