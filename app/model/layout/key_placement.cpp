/*
 * Computes the drawing position of every key by walking rows top to bottom and keys left to right
 * with a running cursor.
 */
#include "model/layout/key_placement.h"

namespace korvane {

std::vector<KeyPlacement> placeKeys(const KeyboardLayout& layout, const KeycapShape& keycapTemplate)
{
    const double pitchX = keycapTemplate.unitSize.width * keycapTemplate.width + keycapTemplate.spacing;
    const double pitchY = keycapTemplate.unitSize.height * keycapTemplate.height + keycapTemplate.spacing;
    std::vector<KeyPlacement> placements;
    placements.reserve(layout.keyCount());
    double rowTop = 0;
    for (const KeyLayoutRow& row : layout.layout) {
        rowTop += row.y * pitchY;
        double cursor = 0;
        for (const KeyLayout& key : row.keys) {
            // The key's own polygon wins over the template's, and spacing is set to 0.1 here
            // whatever the template holds.
            KeycapShape shape{keycapTemplate.unitSize, key.w, key.h, 0.1,
                key.polygon ? key.polygon : keycapTemplate.polygon};
            placements.push_back({layout.keyIndex(key), {cursor + key.x * pitchX, rowTop + key.y * pitchY},
                std::move(shape)});
            // The cursor advances by gap plus width in pitches; for example, a key with a 0.25 gap
            // and width 1.5 moves it 1.75 pitches.
            cursor += (key.x + key.w) * pitchX;
        }
        rowTop += pitchY;
    }
    return placements;
}

} // namespace korvane
