#include "editor/drawing/keycap_face.h"

#include "editor/drawing/keycap_glyphs.h"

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

} // namespace

QFont keycapLegendFont(int size)
{
    QFont font(keycapLegendFamily);
    font.setPixelSize(size);
    return font;
}

QFont keycapLabelFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}

QStringList layoutLegendLines(const QString& text, const QFont& font, double width, int maxLines)
{
    QStringList lines;
    if (text.isEmpty() || maxLines <= 0) {
        return lines;
    }
    QString laidOut = text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(laidOut, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        if (lines.size() == maxLines - 1) {
            // The last line that fits takes the rest of the text, cut with an ellipsis if needed.
            const QString rest = laidOut.mid(line.textStart()).replace(QChar::LineSeparator, QLatin1Char(' '));
            const bool cut = line.textStart() + line.textLength() < laidOut.size();
            QString shown = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, width);
            if (cut && !shown.endsWith(QChar(0x2026))) {
                shown = QFontMetricsF(font).elidedText(rest + QChar(0x2026), Qt::ElideRight, width);
            }
            lines << shown;
            break;
        }
        lines << laidOut.mid(line.textStart(), line.textLength()).remove(QChar::LineSeparator).trimmed();
    }
    layout.endLayout();
    return lines;
}

QRectF keycapLabelRect(const QString& label, const QFont& font, const QSizeF& box)
{
    const QRectF inner(labelInset, labelInset, std::max(0.0, box.width() - 2 * labelInset),
        std::max(0.0, box.height() - 2 * labelInset));
    const QRectF bounds = QFontMetricsF(font).boundingRect(inner, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
    return QRectF(inner.topLeft(), bounds.size());
}

QRectF keycapWarningRect(const QSizeF& box, int legendSize)
{
    return QRectF((box.width() - legendSize) / 2, (box.height() - legendSize) / 2, legendSize, legendSize);
}

QRectF keycapMarkerRect(const QSizeF& box)
{
    return QRectF(markerInset, box.height() - markerInset - markerSize, markerSize, markerSize);
}

KeycapFace::KeycapFace(KeycapContent content, KeycapOptions options, QWidget* parent)
    : QWidget(parent)
    , content_(std::move(content))
    , options_(std::move(options))
{
}

void KeycapFace::setContent(KeycapContent content)
{
    if (content == content_) {
        return;
    }
    content_ = std::move(content);
    update();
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
    if (content_.showLabel && !content_.label.empty()) {
        paintLabel(painter);
    }
    if (content_.hasWarning) {
        paintWarningGlyph(painter, keycapWarningRect(size(), options_.legendSize), QColor::fromRgba(keycapWarningColour));
    } else {
        paintLegend(painter);
    }
    if (showsMarker()) {
        paintModifierGlyph(painter, keycapMarkerRect(size()), Qt::white);
    }
}

void KeycapFace::paintLabel(QPainter& painter) const
{
    const QString label = QString::fromStdString(content_.label);
    const QFont font = keycapLabelFont(options_.labelSize);
    const QRectF rect = keycapLabelRect(label, font, size());
    if (options_.labelBackground) {
        QPainterPath background;
        background.addRoundedRect(rect, labelRadius, labelRadius);
        painter.fillPath(background, *options_.labelBackground);
    }
    painter.setFont(font);
    painter.setPen(options_.textColor);
    painter.drawText(rect, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, label);
}

void KeycapFace::paintLegend(QPainter& painter) const
{
    if (content_.legend.empty()) {
        return;
    }
    const QFont font = keycapLegendFont(options_.legendSize);
    const QStringList lines = layoutLegendLines(QString::fromStdString(content_.legend), font, width());
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height();
    double top = (height() - lineHeight * lines.size()) / 2;
    painter.setFont(font);
    painter.setPen(options_.textColor);
    for (const QString& line : lines) {
        painter.drawText(QRectF(0, top, width(), lineHeight), Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, line);
        top += lineHeight;
    }
}

} // namespace korvane
