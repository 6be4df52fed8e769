#pragma once
// The draw pass. For each camera (lowest depth first) it draws, into the camera's viewport, the
// renderers on the camera's layers and the canvases that use the camera, sorted by sorting layer,
// order, distance from the camera (farther first) and hierarchy (later on top). Screen-overlay
// canvases follow, over everything. It runs in the frame's draw phase after the canvas clear and
// does nothing without a renderer.
//
// When an item covers the whole screen with an opaque picture (see Drawable::CoversScreen: a curtain
// closed over a scene being changed), nothing before it is drawn, since none of it would show; it is
// made ready to be shown instead (textures uploaded, prepared copies made, see Painter::BeginWarm),
// as far as the frame's time allows. So a curtain can wait until what it covers is ready and then
// uncover a scene whose first frames cost no more than any other.
#include <cstdint>
#include <vector>

#include "engine/render/HierarchyOrder.h"
#include "engine/render/Renderer.h"

namespace engine {

struct DrawItem {
    int layer = 0;
    int order = 0;
    float depth = 0;  // distance from the camera
    int hierarchy = 0;
    Drawable* drawable = nullptr;
};

// Something that adds its own items to a camera's list (the interface's canvases).
class DrawSource {
public:
    virtual ~DrawSource() = default;
    // camera is null for the screen-overlay pass.
    virtual void Collect(const Camera* camera, const HierarchyOrder& hierarchy,
                         std::vector<DrawItem>& out) = 0;
};

struct RenderSystem {
    // Registers the draw hook once; renderers and cameras call it when they are enabled.
    static void Install();
    static void AddSource(DrawSource* source);
    static void RemoveSource(DrawSource* source);

    // One draw pass now (the hook calls this).
    static void RenderFrame();
    // The draw order of every item of one camera (null: the overlay pass), as RenderFrame uses it.
    static std::vector<DrawItem> CollectItems(const Camera* camera);

    // The hierarchy walk of the last pass (rebuilt on demand for tools and tests).
    static const HierarchyOrder& hierarchy();
    static void RebuildHierarchy();

    // Draw passes run so far (one a frame), and the latest that left nothing covered unready: no item
    // covered the screen, or what lay under it was all made ready. Every pass counts as ready when
    // there is no renderer. Something that waits for what it covers asks for a ready pass after the
    // passes run when it started waiting.
    static std::int64_t passesRun();
    static std::int64_t coveredReadyPass();
    // How long after the start of a frame (seconds, real clock) making covered content ready stops,
    // and with it the making of prepared copies (see QuadCache::SetBuildDeadline).
    static constexpr double kWarmUntil = 0.009;
    // Until when in a frame the textures not yet on the renderer are put there ahead, after the
    // frame is drawn (see Texture::UploadAhead). One upload of a full-screen picture takes several
    // milliseconds, so only a frame that has drawn in less than this starts one.
    static constexpr double kUploadAheadUntil = 0.005;
};

}  // namespace engine
