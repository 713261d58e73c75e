/*
 * Lays out and paints the face of a keycap. The short label sits at the top left, the legend or
 * the warning glyph in the centre, the modifier marker at the bottom left, and the focus ring on
 * top. Free functions break text into lines with QTextLayout. KeycapFace calls layOutTexts from
 * its constructor, setContent and resizeEvent, so its cached label and legend layouts always match
 * the current content and size. paintEvent therefore only draws what is already laid out.
 */
#include "editor/drawing/keycap_face.h"

#include "editor/drawing/keycap_glyphs.h"
#include "editor/drawing/keycap_text_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <QTextOption>

namespace korvane {

namespace {

constexpr double labelInset = 1.5;
constexpr double labelRadius = 2;
constexpr double markerSize = 8;
constexpr double markerInset = 4;
constexpr QChar zeroWidthSpace(0x200B);

QRectF labelArea(const QSizeF& box)
{
    // The max keeps a box smaller than 3 pixels (twice the inset) from giving a negative area.
    return QRectF(labelInset, labelInset, std::max(0.0, box.width() - 2 * labelInset),
        std::max(0.0, box.height() - 2 * labelInset));
}

} // namespace

QFont keycapLegendFont(int size)
{
    QFont font(keycapLegendFamily);
    // Set in pixels, so `size` is in the same units as the cap's geometry.
    font.setPixelSize(size);
    return font;
}

QFont keycapLabelFont(int size)
{
    // The application's default family, only resized.
    QFont font;
    font.setPixelSize(size);
    return font;
}

namespace {

// A legend's text with its line feeds as line breaks, ready for a layout wrapped by `mode`.
QString startLegendLayout(QTextLayout& layout, const QString& text, QTextOption::WrapMode mode)
{
    // Line feeds become QChar::LineSeparator, which QTextLayout treats as a forced break. The
    // changed text is returned because the lines' textStart and textLength index it. The layout is
    // left open, so the caller must call endLayout.
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(laidOut);
    QTextOption option;
    option.setWrapMode(mode);
    layout.setTextOption(option);
    layout.beginLayout();
    return laidOut;
}

} // namespace

bool legendWordsFit(const QString& text, const QFont& font, double width)
{
    QTextLayout layout(QString(), font);
    // WordWrap breaks only between words, so a word wider than the width gets a line of its own.
    const QString laidOut = startLegendLayout(layout, text, QTextOption::WordWrap);
    // A word too long runs past the line's width (its natural width is cut to that width).
    const QFontMetricsF metrics(font);
    bool fits = true;
    // Each line's trimmed text is measured with the font metrics, and the loop stops at the first
    // line that is too wide.
    for (QTextLine line = layout.createLine(); line.isValid() && fits; line = layout.createLine()) {
        line.setLineWidth(width);
        fits = metrics.horizontalAdvance(laidOut.mid(line.textStart(), line.textLength()).trimmed()) <= width;
    }
    layout.endLayout();
    return fits;
}

QStringList layoutLegendLines(const QString& text, const QFont& font, double width, int maxLines)
{
    QStringList lines;
    // Empty text or a non-positive maxLines gives no lines.
    if (text.isEmpty() || maxLines <= 0) {
        return lines;
    }
    QTextLayout layout(QString(), font);
    // This mode breaks at word boundaries where it can and inside a word only where a word alone
    // is too wide.
    const QString laidOut = startLegendLayout(layout, text, QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // With maxLines 4, the fourth line is taken once three lines are collected. With maxLines
        // 1, the first line takes the whole text.
        if (lines.size() == maxLines - 1) {
            // The last line that fits takes the rest of the text, cut with an ellipsis if needed.
            const QString rest = laidOut.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            // elidedText adds an ellipsis only when the rest is too wide. When the layout broke
            // early but the rest still fits (e.g. at a forced break turned into a space), an
            // ellipsis is appended and elided again so the cut is visible.
            const bool cut = line.textStart() + line.textLength() < laidOut.size();
            QString shown = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            if (cut && !shown.endsWith(QChar(0x2026))) {
                shown = QFontMetricsF(font).elidedText(rest + QChar(0x2026), Qt::ElideRight, width);
            }
            lines << shown;
            break;
        }
        // The separator left at a forced break and the spaces at a wrap point are dropped from the
        // shown line.
        lines << laidOut.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

QStringList layoutLabelLines(const QString& label, const QFont& font, const QSizeF& box)
{
    const QRectF inner = labelArea(box);
    // As many lines as fit the inner height, at least one. Example: a 40-high box gives 37 inside,
    // and with a 15-pixel line height that is 2 lines.
    const int fitting = std::max(1, static_cast<int>(inner.height() / QFontMetricsF(font).height()));
    // Labels such as "grave_escape" have no space; a zero-width space after each "_" lets them
    // break there rather than inside a word.
    QString breakable = label;
    // A zero-width space after each "_" gives the layout a break opportunity there. It is removed
    // again from every line below.
    breakable.replace(QLatin1Char('_'), QStringLiteral("_") + zeroWidthSpace);
    QStringList lines = layoutLegendLines(breakable, font, inner.width(), fitting);
    for (QString& line : lines) {
        line.remove(zeroWidthSpace);
    }
    return lines;
}

QRectF keycapLabelRect(const QString& label, const QFont& font, const QSizeF& box)
{
    const QFontMetricsF metrics(font);
    const QStringList lines = layoutLabelLines(label, font, box);
    double width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    // The rect is as wide as the widest line and one line height per line, anchored at the label
    // area's corner (1.5, 1.5).
    return QRectF(labelArea(box).topLeft(), QSizeF(width, metrics.height() * lines.size()));
}

QRectF keycapWarningRect(const QSizeF& box, int legendSize)
{
    // Example: a 54 x 54 box with legend size 14 puts the square at (20, 20).
    return QRectF((box.width() - legendSize) / 2, (box.height() - legendSize) / 2, legendSize, legendSize);
}

QRectF keycapMarkerRect(const QSizeF& box)
{
    // Example: a box 54 high puts the marker's top at 54 - 4 - 8 = 42.
    return QRectF(markerInset, box.height() - markerInset - markerSize, markerSize, markerSize);
}

KeycapFace::KeycapFace(KeycapContent content, KeycapOptions options, QWidget* parent)
    : QWidget(parent)
    , content_(std::move(content))
    , options_(std::move(options))
{
    layOutTexts();
}

void KeycapFace::setContent(KeycapContent content)
{
    // Equal content skips both the relayout and the repaint.
    if (content == content_) {
        return;
    }
    content_ = std::move(content);
    layOutTexts();
    update();
}

void KeycapFace::setFocusRing(QPainterPath outer, QPainterPath inner)
{
    ringOuter_ = std::move(outer);
    ringInner_ = std::move(inner);
    update();
}

void KeycapFace::clearFocusRing()
{
    // When no ring is shown there is nothing to repaint.
    if (!showsFocusRing()) {
        return;
    }
    ringOuter_ = QPainterPath();
    ringInner_ = QPainterPath();
    update();
}

void KeycapFace::resizeEvent(QResizeEvent* event)
{
    layOutTexts();
    QWidget::resizeEvent(event);
}

void KeycapFace::layOutTexts()
{
    const QSizeF box = size();
    // A label is laid out only when it is shown and non-empty. The legend is dropped under a
    // warning because the warning glyph takes its place.
    label_ = content_.showLabel && !content_.label.empty()
        ? KeycapTextLayout::label(QString::fromStdString(content_.label), options_.labelSize, box)
        : nullptr;
    legend_ = !content_.hasWarning && !content_.legend.empty()
        ? KeycapTextLayout::legend(QString::fromStdString(content_.legend), options_.legendSize, box)
        : nullptr;
}

void KeycapFace::setLabelBackground(std::optional<QColor> background)
{
    if (background == options_.labelBackground) {
        return;
    }
    options_.labelBackground = background;
    update();
}

void KeycapFace::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    if (label_) {
        paintLabel(painter);
    }
    // Painting order is label, then warning or legend, then marker, then ring, so the ring lies
    // above everything.
    if (content_.hasWarning) {
        paintWarningGlyph(painter, keycapWarningRect(size(), options_.legendSize), QColor::fromRgba(keycapWarningColour));
    } else if (legend_) {
        painter.setPen(options_.textColor);
        legend_->draw(painter);
    }
    if (showsMarker()) {
        paintModifierGlyph(painter, keycapMarkerRect(size()), Qt::white);
    }
    if (showsFocusRing()) {
        // A 2-pixel white stroke on the outer path and a 1-pixel black one on the inner path keep
        // the ring visible on both light and dark caps.
        painter.strokePath(ringOuter_, QPen(Qt::white, 2));
        painter.strokePath(ringInner_, QPen(Qt::black, 1));
    }
}

void KeycapFace::paintLabel(QPainter& painter) const
{
    // The background is a rectangle with corners of radius 2 over the label layout's bounds,
    // filled before the text is drawn on it.
    if (options_.labelBackground) {
        QPainterPath background;
        background.addRoundedRect(label_->bounds(), labelRadius, labelRadius);
        painter.fillPath(background, *options_.labelBackground);
    }
    painter.setPen(options_.textColor);
    label_->draw(painter);
}

} // namespace korvane
