#pragma once
// The one place that talks to SDL's renderer. Everything is given in screen pixels (origin at the
// bottom-left, y up) and turned into the renderer's top-down coordinates here. Every call does
// nothing when no renderer is open.
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class Texture;

struct PaintVertex {
    Vec2 position;  // screen pixels
    Color color = Color::White();
    Vec2 uv;  // normalised texture coordinates, (0, 0) at the texture's top-left
};

struct Painter {
    // True while there is a renderer to draw to and drawing is on.
    static bool active();
    // With drawing off every call below does nothing and active() is false, so a tool that runs the game
    // without looking at its frames (the derby simulator) spends no time drawing them. On unless turned
    // off; the game and its screenshot runs keep it on.
    static void SetDrawing(bool on);
    static bool drawing();
    // Limits drawing to a screen rectangle; nullopt lifts the limit.
    static void SetClip(const std::optional<Rect>& clip);
    static const std::optional<Rect>& clip();
    // Adds what is drawn to what lies under it (light on light brightens) instead of blending it over,
    // until turned off again: glows and trails.
    static void SetAdditive(bool on);
    static bool additive();

    // Making ready instead of drawing, for what a curtain covers: the calls below upload their
    // textures and make the prepared copies of their pieces at once, so that the first frames that
    // show them draw them as fast as any later one, but nothing reaches the screen. A round of making
    // everything ready may take several frames: each frame goes on where the last one stopped, at the
    // deadline (seconds on Time's real clock). EndWarm is true when this frame finished the round.
    static void BeginWarm(double deadline);
    static bool EndWarm();
    static bool warming();
    // While warming, before each piece (a graphic, a renderer): whether to make it ready now; false
    // for those made ready earlier in the round and for all once the deadline has passed. True when
    // not warming.
    static bool WarmNext();
    // While warming: true once the deadline has passed.
    static bool WarmOutOfTime();

    // Triangles; a null texture fills with the vertex colours.
    static void Triangles(Texture* texture, const std::vector<PaintVertex>& vertices,
                          const std::vector<int>& indices);
    // One quad; corners are bottom-left, top-left, top-right, bottom-right.
    static void Quad(Texture* texture, const PaintVertex corners[4]);
    // Fills the rectangle; an opaque colour replaces what was there, a translucent one is blended.
    static void FillRect(const Rect& rect, Color color);
    // The whole window in one colour, the bars around the canvas included (the start of a frame).
    static void Clear(Color color);
    // The renderer gathers what it is given and draws it when the frame is shown: this draws it now,
    // so the time it takes counts where it is spent.
    static void Flush();
};

}  // namespace engine
