#pragma once
// A scene with one of every drawing and interface piece, for eyeballing changes and for the golden
// image test: world sprites on layers, a line and a trail, world text, and on a canvas texts with
// tags, gradients and auto-size, buttons, a slider, input fields, a scrolling list behind a rect
// mask, a layout row, a faded group, a stencil mask with an inverse image, and an overlay canvas.
#include <string>

namespace engine {

struct WidgetGallery {
    // Frames of 1/60 s the gallery runs before its picture is taken (the trail needs some).
    static constexpr int kFrames = 30;
    // Builds the scene in the active scene (a fresh world is expected).
    static void Build();
    // Builds it, runs kFrames frames and saves the canvas as a PNG. Needs an open display.
    static bool RenderToPng(const std::string& path, std::string* error = nullptr);
};

}  // namespace engine
