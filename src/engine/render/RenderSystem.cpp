/*
 * Gathers, sorts and paints the drawables of a frame. RenderFrame rebuilds the hierarchy, has
 * Collect fill one sorted list per pass, searches those lists from the top for a covering item,
 * warms what lies under it and paints the rest. The hook, the sources, the lists and the pass
 * counters live in the single State behind S(), which the public methods share.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
struct State {
    bool installed = false;
    std::vector<DrawSource*> sources;
    HierarchyOrder hierarchy;
    std::vector<DrawItem> items;
    // Kept between frames so the inner vectors reuse their storage. It never shrinks: once there
    // are fewer cameras, the lists past the current pass count hold old pointers and must not be
    // read.
    std::vector<std::vector<DrawItem>> passItems;
    std::int64_t passes = 0;
    std::int64_t coveredReady = 0;
};
// Built on first use, so even a call made during static initialisation finds it constructed.
State& S() {
    static State s;
    return s;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer)
        return a.layer < b.layer;
    if (a.order != b.order)
        return a.order < b.order;
    // Farther first: depth 10 sorts before depth 5, so the nearer item is painted over it.
    if (a.depth != b.depth)
        return a.depth > b.depth;
    return a.hierarchy < b.hierarchy;
}

void Collect(const Camera* camera, std::vector<DrawItem>& items) {
    items.clear();
    if (camera) {
        float camZ = camera->transform().position().z;
        for (Renderer* r : Renderer::enabledRenderers()) {
            if (!r->isActiveAndEnabled())
                continue;
            int layer = r->gameObject().layer();
            // The range test must come first, since shifting by a negative count or by 32 and more
            // is undefined. Layer 5 is drawn when the mask holds the bit 1u << 5, that is 32.
            if (layer < 0 || layer > 31 || !(camera->cullingMask() & (1u << layer)))
                continue;
            items.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform().position().z - camZ,
                             S().hierarchy.Of(&r->gameObject()), r});
        }
    }
    // A copy, so the loop stays valid when a source adds or removes sources while collecting. One
    // removed meanwhile is still called in this pass.
    auto sources = S().sources;
    for (DrawSource* src : sources)
        src->Collect(camera, S().hierarchy, items);
    // Stable, so items equal in all four keys stay as collected: renderers in the order they were
    // enabled, then the sources' items.
    std::stable_sort(items.begin(), items.end(), DrawsBefore);
}
}  // namespace

void RenderSystem::Install() {
    if (S().installed)
        return;
    S().installed = true;
    Application::AddHook(FramePhase::Draw, &RenderSystem::RenderFrame, 0);
}

void RenderSystem::AddSource(DrawSource* source) {
    // A second registration is ignored, as it would list the source's items twice.
    if (std::find(S().sources.begin(), S().sources.end(), source) == S().sources.end())
        S().sources.push_back(source);
}

void RenderSystem::RemoveSource(DrawSource* source) {
    std::erase(S().sources, source);
}

const HierarchyOrder& RenderSystem::hierarchy() {
    return S().hierarchy;
}
void RenderSystem::RebuildHierarchy() {
    S().hierarchy.Rebuild();
}

std::vector<DrawItem> RenderSystem::CollectItems(const Camera* camera) {
    S().hierarchy.Rebuild();
    std::vector<DrawItem> items;
    Collect(camera, items);
    return items;
}

std::int64_t RenderSystem::passesRun() {
    return S().passes;
}

std::int64_t RenderSystem::coveredReadyPass() {
    return S().coveredReady;
}

void RenderSystem::RenderFrame() {
    State& s = S();
    ++s.passes;
    if (!Painter::active()) {
        s.coveredReady = s.passes;
        return;
    }
    QuadCache::SetBuildDeadline(Time::frameStartRealtime() + kWarmUntil);
    s.hierarchy.Rebuild();
    // Every pass's items first (the cameras', then the overlay's), to find the last item that covers
    // the screen: what comes before it is only made ready.
    const auto& cameras = Camera::allCameras();
    // The extra pass is the overlay: with two cameras, passes 0 and 1 are theirs and pass 2 has a
    // null camera.
    const std::size_t passCount = cameras.size() + 1;
    if (s.passItems.size() < passCount)
        s.passItems.resize(passCount);
    std::vector<RenderContext> contexts;
    contexts.reserve(passCount);
    for (std::size_t p = 0; p < passCount; ++p) {
        const Camera* cam = p < cameras.size() ? cameras[p] : nullptr;
        contexts.push_back(RenderContext::For(cam));
        Collect(cam, s.passItems[p]);
    }
    std::size_t coverPass = 0, coverItem = 0;
    bool covered = false;
    // Going down from the topmost item, the first hit is the cover that hides the most. The break
    // leaves only the inner loop; covered ends the outer one.
    for (std::size_t p = passCount; p-- > 0 && !covered;)
        for (std::size_t i = s.passItems[p].size(); i-- > 0;)
            if (s.passItems[p][i].drawable->CoversScreen(contexts[p])) {
                covered = true;
                coverPass = p;
                coverItem = i;
                break;
            }
    auto draw = [&](std::size_t p, std::size_t first, std::size_t end) {
        for (std::size_t i = first; i < end; ++i) {
            // Set again for each item, so a clip changed by one Draw does not carry over to the
            // next.
            Painter::SetClip(contexts[p].viewport);
            s.passItems[p][i].drawable->Draw(contexts[p]);
        }
    };
    // What the cover hides (the passes before its own, and what comes before it in its own) is made
    // ready, cameras' clears left out; then the rest is drawn.
    bool ready = true;
    // With the cover at item 3 of pass 1, pass 0 and items 0 to 2 of pass 1 are warmed; item 3
    // onwards and the later passes are painted.
    if (covered) {
        Painter::BeginWarm(Time::frameStartRealtime() + kWarmUntil);
        for (std::size_t p = 0; p < coverPass; ++p)
            draw(p, 0, s.passItems[p].size());
        draw(coverPass, 0, coverItem);
        ready = Painter::EndWarm();
    }
    for (std::size_t p = covered ? coverPass : 0; p < passCount; ++p) {
        const Camera* cam = p < cameras.size() ? cameras[p] : nullptr;
        // The cover's own pass skips its clear, which would lie under the cover.
        // RenderContext::For sets a viewport with or without a camera, so it can be dereferenced
        // below.
        if ((!covered || p > coverPass) && cam && cam->clearFlags == CameraClearFlags::SolidColor) {
            Painter::SetClip(contexts[p].viewport);
            Painter::FillRect(*contexts[p].viewport, cam->backgroundColor.WithAlpha(1));
        }
        draw(p, covered && p == coverPass ? coverItem : 0, s.passItems[p].size());
    }
    Painter::SetClip(std::nullopt);
    if (ready)
        s.coveredReady = s.passes;
    // What is left of the frame, once it is drawn, goes to putting textures on the renderer ahead.
    Painter::Flush();
    Texture::UploadAhead(Time::frameStartRealtime() + kUploadAheadUntil);
}

}  // namespace engine
