/*
 * Draws one keyboard unit's status card: a pill badge for the side, a battery icon, and an info
 * icon whose tooltip gives the firmware version. Below these it shows either the battery
 * percentage with a fill bar or, when the right unit is missing, an offline word and a note. The
 * static helpers turn the raw battery level and version into colour, text, fill fraction and icon
 * bars, and the constructor uses them once, so the values a chip shows are fixed when it is built.
 * The card's outline is a rounded box when the chip stands alone, or otherwise the unit's
 * silhouette. Icons and dimmed labels are drawn again when the theme changes.
 */
#include "shell/load_page/unit_status_chip.h"

#include "editor/drawing/unit_silhouette_path.h"
#include "i18n/translation_registry.h"
#include "i18n/translations.h"
#include "keyboard/version/tool_version_number.h"
#include "shell/load_page/load_page_colors.h"
#include "ui/icon_glyph.h"
#include "ui/rounded_box.h"
#include "ui/themed_style_sheet.h"
#include "ui/ui_theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace korvane {

namespace {

// The colour is taken by value, so the caller's colour is unchanged; alpha is a fraction from 0 to
// 1.
QColor withAlpha(QColor color, double alpha)
{
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

QColor dimmedText()
{
    // Reads the current theme on every call, so each caller gets the text colour of the theme in
    // force at that moment, at 65% opacity.
    return withAlpha(UiTheme::current().text(), 0.65);
}

// "L" or "R" on a pill tinted with the chip's colour: half its height as the radius, whatever
// height the language's font gives it (a style sheet's fixed radius too big for a low label
// falls back to square corners).
class UnitBadge : public QLabel {
public:
    UnitBadge(const QString& text, const QColor& color, QWidget* parent)
        : QLabel(text, parent)
        , tint_(withAlpha(color, 0.14))
    {
        // HexArgb keeps the colour's alpha in the style sheet.
        setStyleSheet(QString("QLabel { font-weight: bold; color: %1; padding: 1px 8px; }").arg(color.name(QColor::HexArgb)));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        {
            QPainter painter(this);
            // The inner scope ends this painter before QLabel::paintEvent opens its own painter on
            // the widget, and the pill is drawn first so the text lies on top; a 21 px tall label
            // gets a radius of 10.
            paintRoundedBox(painter, rect(), (height() - 1) / 2.0, tint_, Qt::transparent);
        }
        QLabel::paintEvent(event);
    }

private:
    QColor tint_;
};

// A battery drawn as a body with up to six bars; full fills the body, unknown shows a "?".
QPixmap batteryPixmap(int bars, const QColor& color, int size)
{
    // Drawn at twice the logical size with device pixel ratio 2, so a size of 16 still covers 16
    // logical units, at double resolution.
    QPixmap pixmap(size * 2, size * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // The body starts a quarter of the way down and is half the size tall, leaving 3 units at the
    // right for the terminal nib; for size 16 the body is 13 wide, from y 4 to 12.
    const QRectF body(0.5, size * 0.25, size - 3.0, size * 0.5);
    p.setPen(QPen(color, 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(body, 1.5, 1.5);
    p.fillRect(QRectF(size - 2.5, size * 0.4, 2.0, size * 0.2), color);
    const QRectF inner = body.adjusted(2, 2, -2, -2);
    if (bars < 0) {
        QFont font;
        font.setPixelSize(std::max(6, size / 2));
        font.setBold(true);
        p.setFont(font);
        p.drawText(body, Qt::AlignCenter, "?");
    } else if (bars >= 7) {
        // Seven or more, meaning a level of 100 and above, fills the whole inner body instead of
        // separate slots.
        p.fillRect(inner, color);
    } else {
        // Six equal slots across the inner width, each bar 0.6 narrower than its slot; for size 16
        // the inner width is 9, so the step is 1.5 and each bar is 0.9 wide.
        const double step = inner.width() / 6.0;
        for (int i = 0; i < bars; ++i)
            p.fillRect(QRectF(inner.left() + i * step, inner.top(), step - 0.6, inner.height()), color);
    }
    return pixmap;
}

// The battery bar: a rounded track with the fill from the left.
class BatteryBar : public QWidget {
public:
    BatteryBar(QColor color, double fraction, QWidget* parent)
        : QWidget(parent)
        , color_(color)
        , fraction_(fraction)
    {
        setObjectName("batteryBar");
        setFixedHeight(8);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        const QRectF track = QRectF(rect());
        p.setBrush(withAlpha(color_, 0.18));
        p.drawRoundedRect(track, 4, 4);
        // A zero fraction draws no fill at all, which is also the case for an unknown battery;
        // otherwise a 200 px track at 0.42 fills 84 px.
        if (fraction_ > 0) {
            p.setBrush(color_);
            p.drawRoundedRect(QRectF(track.left(), track.top(), track.width() * fraction_, track.height()), 4, 4);
        }
    }

private:
    QColor color_;
    double fraction_;
};

} // namespace

// The order of the checks decides the colour: a missing right unit is orange whatever its battery,
// an unknown level is grey, under 20 is red, 20 to 49 is orange, and 50 and up takes the theme
// accent; for example 19 gives red and 20 gives orange.
QColor UnitStatusChip::chipColor(bool rightUnitMissing, std::int64_t batteryLevel)
{
    if (rightUnitMissing)
        return loadPageOrange();
    if (batteryLevel == unknownBattery)
        return loadPageGrey();
    if (batteryLevel < 20)
        return loadPageRed();
    if (batteryLevel < 50)
        return loadPageOrange();
    return UiTheme::current().accent();
}

QString UnitStatusChip::batteryText(std::int64_t batteryLevel)
{
    // Known levels are printed as given, without the clamp that fillFraction applies.
    return batteryLevel == unknownBattery ? QStringLiteral("--") : QString::number(batteryLevel);
}

double UnitStatusChip::fillFraction(std::int64_t batteryLevel)
{
    if (batteryLevel == unknownBattery)
        return 0.0;
    // Clamped before scaling, so 130 fills the bar fully and -5 fills nothing.
    return static_cast<double>(std::clamp<std::int64_t>(batteryLevel, 0, 100)) / 100.0;
}

QString UnitStatusChip::firmwareText(std::int64_t firmwareVersion)
{
    if (firmwareVersion == unknownVersion)
        return QStringLiteral("xx.xx.xx");
    return QString::fromStdString(formatPackedVersion(firmwareVersion));
}

// Levels under 10 give 0 bars, 10 to 19 give 1, 20 to 34 give 2, 35 to 49 give 3, 50 to 79 give 4,
// 80 to 99 give 6, and 100 and up give 7 (full); for example 85 gives 6.
int UnitStatusChip::batteryIconBars(std::int64_t batteryLevel)
{
    if (batteryLevel == unknownBattery)
        return -1;
    if (batteryLevel < 10)
        return 0;
    if (batteryLevel < 20)
        return 1;
    if (batteryLevel < 35)
        return 2;
    if (batteryLevel < 50)
        return 3;
    if (batteryLevel < 80)
        return 4;
    if (batteryLevel < 100)
        return 6;
    return 7;
}

QString UnitStatusChip::versionTooltip() const
{
    const Translations& t = globalTranslations();
    // Reads the side word and the version text from the translations in force when it is called;
    // the constructor calls it once, to set the info icon's tooltip.
    const std::string unit = isRight_ ? t.common().widget().right() : t.common().widget().left();
    const std::string version = firmwareText(firmwareVersion_).toStdString();
    return QString::fromStdString(t.configLoadPage().unitVersion({.unit = unit, .version = version}));
}

UnitStatusChip::UnitStatusChip(bool isRight, bool rightUnitMissing, SplitCardSide position,
    std::int64_t firmwareVersion, std::int64_t batteryLevel, QWidget* parent)
    : QFrame(parent)
    , isRight_(isRight)
    , rightUnitMissing_(rightUnitMissing)
    , position_(position)
    , firmwareVersion_(firmwareVersion)
    , batteryLevel_(batteryLevel)
    , color_(chipColor(rightUnitMissing, batteryLevel))
{
    setObjectName(isRight ? "rightUnitChip" : "leftUnitChip");
    const Translations& t = globalTranslations();
    // The side facing the other unit gets more room, clear of the silhouette's inner curve.
    const int towardLeft = position == SplitCardSide::right ? 20 : 14;
    const int towardRight = position == SplitCardSide::left ? 20 : 14;
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(towardLeft, 14, towardRight, 14);
    column->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setSpacing(0);
    auto* badge = new UnitBadge(isRight ? "R" : "L", color_, this);
    badge->setObjectName("unitBadge");
    top->addWidget(badge);
    top->addStretch(1);
    const int bars = batteryIconBars(batteryLevel);
    auto* battery = new QLabel(this);
    battery->setObjectName("batteryIcon");
    // The bar count is stored on the icon label as its "bars" property as well as being drawn.
    battery->setProperty("bars", bars);
    top->addWidget(battery);
    top->addSpacing(8);
    auto* info = new QLabel(this);
    info->setObjectName("versionInfo");
    info->setToolTip(versionTooltip());
    // The dimmed icons take the theme's text colour: drawn again when the theme changes, or after
    // a switch from dark to light they stayed white on the light card.
    const auto paintIcons = [this, battery, info, bars] {
        // The unknown-battery icon (-1 bars) uses the dimmed text colour; a known level uses the
        // chip colour at 90%.
        battery->setPixmap(batteryPixmap(bars, bars < 0 ? dimmedText() : withAlpha(color_, 0.9), 16));
        info->setPixmap(iconGlyphPixmap(IconGlyph::info, dimmedText(), 16));
    };
    paintIcons();
    // With this as the context object, Qt ends the connection when the chip is destroyed, so the
    // captured labels are never used after they are gone.
    connect(&UiTheme::current(), &UiTheme::changed, this, paintIcons);
    top->addWidget(info);
    column->addLayout(top);
    column->addSpacing(8);

    // A missing right unit replaces the battery figure and bar with an offline word in the chip
    // colour and a wrapped note.
    if (rightUnitMissing) {
        auto* offline = new QLabel(QString::fromStdString(t.configLoadPage().chip().offline()), this);
        offline->setObjectName("unitOffline");
        offline->setStyleSheet(QString("color: %1; font-weight: bold;").arg(color_.name()));
        column->addWidget(offline);
        column->addSpacing(8);
        auto* missing = new QLabel(QString::fromStdString(t.configLoadPage().warn().noRightUnit()), this);
        missing->setObjectName("noRightUnit");
        missing->setWordWrap(true);
        setThemedStyleSheet(missing, [] { return QString("color: %1;").arg(dimmedText().name(QColor::HexArgb)); });
        column->addWidget(missing);
        column->addSpacing(8);
    } else {
        auto* value = new QHBoxLayout;
        value->setSpacing(2);
        auto* level = new QLabel(batteryText(batteryLevel), this);
        level->setObjectName("batteryText");
        QFont big = level->font();
        big.setPixelSize(28);
        big.setBold(true);
        level->setFont(big);
        // An unknown level's "--" keeps the default text colour rather than taking the grey chip
        // colour.
        if (batteryLevel != unknownBattery)
            level->setStyleSheet(QString("color: %1;").arg(color_.name()));
        value->addWidget(level, 0, Qt::AlignBottom);
        auto* percent = new QLabel("%", this);
        QFont semi = percent->font();
        semi.setWeight(QFont::DemiBold);
        percent->setFont(semi);
        setThemedStyleSheet(percent, [] { return QString("color: %1;").arg(dimmedText().name(QColor::HexArgb)); });
        value->addWidget(percent, 0, Qt::AlignBottom);
        value->addStretch(1);
        column->addLayout(value);
        column->addSpacing(8);
        column->addWidget(new BatteryBar(color_, fillFraction(batteryLevel), this));
    }
    // The trailing stretch keeps the content at the top when the chip is taller than it needs to
    // be.
    column->addStretch(1);
}

void UnitStatusChip::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1 px outline on whole pixels, inside the widget's edge.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    // A standalone chip is a plain rounded box; a side chip uses that side's silhouette, sized to
    // the box and moved to its corner.
    if (position_ == SplitCardSide::standalone)
        outline.addRoundedRect(box, 5, 5);
    else
        outline = unitSilhouettePath(box.size(), position_).translated(box.topLeft());
    // In pieces: the chip's whole height in one fill or stroke would go to the thread pool; its
    // corners and slant give each line several runs.
    paintInPieces(
        p, rect(), [&] {
            p.save();
            // The clip keeps the card fill inside the silhouette; restore removes the clip before
            // the stroke, so the outline is not cut in half.
            p.setClipPath(outline, Qt::IntersectClip);
            p.fillPath(outline, UiTheme::current().card());
            p.restore();
            p.setPen(QPen(withAlpha(color_, 0.45), 1));
            p.drawPath(outline);
        },
        10);
}

} // namespace korvane
