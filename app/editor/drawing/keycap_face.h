#pragma once

#include "editor/drawing/keycap_content.h"
#include "editor/drawing/keycap_options.h"

#include <QFont>
#include <QPainterPath>
#include <QRectF>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace korvane {

inline constexpr const char* keycapLegendFamily = "Barlow";
inline constexpr QRgb keycapWarningColour = 0xFFFFEB3B;
inline constexpr int keycapLegendMaxLines = 4;

QFont keycapLegendFont(int size);
QFont keycapLabelFont(int size);

// Whether every word of the legend fits the width on a line of its own: breaking only between
// words, no line runs wider.
bool legendWordsFit(const QString& text, const QFont& font, double width);
// The legend broken into at most `maxLines` lines of `width`; explicit newlines are kept and a cut
// last line ends with an ellipsis.
QStringList layoutLegendLines(const QString& text, const QFont& font, double width, int maxLines = keycapLegendMaxLines);

// The short label broken into the lines that fit inside the insets: after a "_" or between words
// where it can, inside a word where it must; a label longer than the cap ends with an ellipsis.
QStringList layoutLabelLines(const QString& label, const QFont& font, const QSizeF& box);
// Where the short label's lines (and their background) sit: top-left, 1.5 in from every side.
QRectF keycapLabelRect(const QString& label, const QFont& font, const QSizeF& box);
// The warning icon, a square of the legend size in the centre.
QRectF keycapWarningRect(const QSizeF& box, int legendSize);
// The modifier marker, 8 x 8 at 4 from the left and bottom edges.
QRectF keycapMarkerRect(const QSizeF& box);

class KeycapTextLayout;

// What lies on the cap face: label, warning or legend, modifier marker, and the keyboard focus
// ring when its key has focus. The texts are laid out when the content or the size changes.
class KeycapFace : public QWidget {
    Q_OBJECT

public:
    KeycapFace(KeycapContent content, KeycapOptions options, QWidget* parent = nullptr);

    const KeycapContent& content() const { return content_; }
    void setContent(KeycapContent content);
    const KeycapOptions& options() const { return options_; }
    // The picker marks search hits by the label's background, on the face it already has.
    void setLabelBackground(std::optional<QColor> background);
    bool showsMarker() const { return content_.hasModifier && !options_.hideModifierMarker; }
    // The ring along the cap's outline: a light stroke outside a dark one, seen on any cap colour.
    void setFocusRing(QPainterPath outer, QPainterPath inner);
    void clearFocusRing();
    bool showsFocusRing() const { return !ringOuter_.isEmpty(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void layOutTexts();
    void paintLabel(QPainter& painter) const;

    KeycapContent content_;
    KeycapOptions options_;
    std::shared_ptr<const KeycapTextLayout> label_;
    std::shared_ptr<const KeycapTextLayout> legend_;
    QPainterPath ringOuter_;
    QPainterPath ringInner_;
};

} // namespace korvane
