/*
 * Shared helpers for the drawing tests. They render widgets or painter calls to images, compare
 * colours with a tolerance, load preset configs from the source tree, and build a keycap styled
 * like the keymap page's layer keys. Both image helpers paint on a transparent premultiplied image
 * and return plain ARGB32, so pixelColor reads unpremultiplied colours that tests can compare
 * directly.
 */
#pragma once

#include "editor/drawing/keycap.h"
#include "editor/drawing/keycap_content.h"
#include "editor/drawing/shaded_keycap_style.h"
#include "model/behavior/behavior.h"
#include "model/keys/key_catalogue.h"
#include "model/korvane_config.h"
#include "support.h"

#include <nlohmann/json.hpp>

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvane::drawingtest {

// What a widget paints, on a transparent image of its own size.
inline QImage renderToImage(QWidget& widget)
{
    // Polishing first applies the style, so the render matches what the shown widget would paint.
    widget.ensurePolished();
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without DrawWindowBackground leaves every area the widget does not paint
    // transparent.
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

inline QImage paintToImage(QSize size, const std::function<void(QPainter&)>& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        paint(painter);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Channel-wise distance, for antialiased or blended pixels.
inline int colourDistance(QColor a, QColor b)
{
    // The largest difference over the four channels; for example, (0,0,0,255) against
    // (30,10,0,255) gives 30.
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue()),
        std::abs(a.alpha() - b.alpha())});
}

inline KorvaneConfig presetConfig(const std::string& fileName)
{
    std::ifstream in(testsupport::sourceDir() + "/assets/presets/" + fileName);
    // A missing file throws with the file name instead of failing later inside the JSON parser.
    if (!in) {
        throw std::runtime_error("missing preset " + fileName);
    }
    const auto json = nlohmann::ordered_json::parse(in);
    // Only the preset's "config" member is read, and at() throws if it is absent.
    return KorvaneConfig::fromJson(json.at("config"));
}

inline std::vector<BehaviorPtr> presetLayer(const std::string& fileName, int layer)
{
    const KorvaneConfig config = presetConfig(fileName);
    std::vector<BehaviorPtr> behaviors;
    // at() throws for a layer the preset does not have.
    for (const BehaviorRaw& raw : config.keymap().layerMap().at(layer)) {
        behaviors.push_back(Behavior::fromRaw(raw));
    }
    return behaviors;
}

inline KeycapOptions layerKeyOptions()
{
    KeycapOptions options;
    options.labelSize = 12;
    options.legendSize = 14;
    options.labelBackground = QColor(0, 0, 0, 128);
    return options;
}

// A key of the layer keyboard as the keymap page draws it (unedited, not hovered).
inline Keycap* layerKeycap(QWidget* parent, const BehaviorPtr& behavior, const KeycapShape& shape)
{
    // Dark grey shaded style, with content from keycapContentOf using the US macOS names and no
    // spec, so no warning check runs.
    auto style = makeKeycapStyle<ShadedKeycapStyle>(QColor(0x2A, 0x2A, 0x2A), shape, 4.0);
    return new Keycap(behavior, std::move(style), layerKeyOptions(),
        keycapContentOf(*behavior, hidKeyNamesUsMacOs(), nullptr), parent);
}

} // namespace korvane::drawingtest
