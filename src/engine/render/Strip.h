#pragma once
// A band of quads along a polyline in screen space, shared by line and trail renderers.
#include <vector>

#include "engine/render/Color.h"

namespace engine {

class Texture;

struct StripPoint {
    Vec2 screen;
    float halfWidth = 0;  // pixels
    Color color = Color::White();
    float u = 0;  // texture coordinate along the band; whole numbers are texture repeats
};

// closed: the last point repeats the first, and the joint there is smoothed like the others.
// Without a texture the band is filled with the point colours.
void DrawStrip(Texture* texture, const std::vector<StripPoint>& points, bool closed);

}  // namespace engine
