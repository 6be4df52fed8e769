#pragma once
// Every lobby layer puts its canvases on its own sorting layer: the scale canvas at order 0 and the
// others at order 100, all filmed by the main camera.
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Canvas;
}  // namespace engine

struct LobbyLayerCanvases {
    static constexpr int ScaleCanvasOrder = 0;
    static constexpr int CanvasOrder = 100;

    engine::Ref<engine::Canvas> ScaleCanvas;
    std::vector<engine::Ref<engine::Canvas>> Canvases;

    void Apply(const std::string& sortingLayer) const;
};
