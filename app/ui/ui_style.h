#pragma once

#include <QHash>
#include <QIcon>
#include <QProxyStyle>

namespace korvane {

// The platform's style with the control set's habits: tooltips appear without a waiting time.
class UiStyle : public QProxyStyle {
    Q_OBJECT

public:
    UiStyle();

    int styleHint(StyleHint hint, const QStyleOption* option = nullptr, const QWidget* widget = nullptr,
        QStyleHintReturn* returnData = nullptr) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    // A frame larger than a few dozen pixels is drawn in pieces: the raster engine hands its strokes
    // to its thread pool, which on a loaded machine costs more than the drawing. The same pixels.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
    // Each icon is read once: the base style reads every size of its image files at each call.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
        const QWidget* widget = nullptr) const override;

private:
    bool fusionBase_;
    // By icon and the application's layout direction (arrows turn with it).
    mutable QHash<int, QIcon> standardIcons_;
};

// Makes UiStyle the application's style, once; every window and control takes it. Style sheets
// from then on set only the colours they name, so that the rest follows the theme.
void installUiStyle();

} // namespace korvane
