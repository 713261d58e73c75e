#pragma once

#include "editor/drawing/keycap_content.h"
#include "editor/drawing/keycap_options.h"

#include <QFont>
#include <QRectF>
#include <QStringList>
#include <QWidget>

namespace korvane {

inline constexpr const char* keycapLegendFamily = "Barlow";
inline constexpr QRgb keycapWarningColour = 0xFFFFEB3B;
inline constexpr int keycapLegendMaxLines = 4;

QFont keycapLegendFont(int size);
QFont keycapLabelFont(int size);

// The legend broken into at most `maxLines` lines of `width`; explicit newlines are kept and a cut
// last line ends with an ellipsis.
QStringList layoutLegendLines(const QString& text, const QFont& font, double width, int maxLines = keycapLegendMaxLines);

// Where the short label's text (and its background) sits: top-left, 1.5 in from every side, wrapped.
QRectF keycapLabelRect(const QString& label, const QFont& font, const QSizeF& box);
// The warning icon, a square of the legend size in the centre.
QRectF keycapWarningRect(const QSizeF& box, int legendSize);
// The modifier marker, 8 x 8 at 4 from the left and bottom edges.
QRectF keycapMarkerRect(const QSizeF& box);

// What lies on the cap face: label, warning or legend, modifier marker.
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

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintLabel(QPainter& painter) const;
    void paintLegend(QPainter& painter) const;

    KeycapContent content_;
    KeycapOptions options_;
};

} // namespace korvane
