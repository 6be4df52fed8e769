#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
struct State {
    bool installed = false;
    std::vector<DrawSource*> sources;
    HierarchyOrder hierarchy;
    std::vector<DrawItem> items;
};
State& S() {
    static State s;
    return s;
}

bool DrawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.layer != b.layer)
        return a.layer < b.layer;
    if (a.order != b.order)
        return a.order < b.order;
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
            if (layer < 0 || layer > 31 || !(camera->cullingMask() & (1u << layer)))
                continue;
            items.push_back({r->sortingLayerValue(), r->sortingOrder(), r->transform().position().z - camZ,
                             S().hierarchy.Of(&r->gameObject()), r});
        }
    }
    auto sources = S().sources;
    for (DrawSource* src : sources)
        src->Collect(camera, S().hierarchy, items);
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

void RenderSystem::RenderFrame() {
    if (!Painter::active())
        return;
    State& s = S();
    s.hierarchy.Rebuild();
    for (Camera* cam : Camera::allCameras()) {
        RenderContext ctx = RenderContext::For(cam);
        Painter::SetClip(ctx.viewport);
        if (cam->clearFlags == CameraClearFlags::SolidColor)
            Painter::FillRect(*ctx.viewport, cam->backgroundColor.WithAlpha(1));
        Collect(cam, s.items);
        for (const DrawItem& item : s.items) {
            Painter::SetClip(ctx.viewport);
            item.drawable->Draw(ctx);
        }
    }
    RenderContext overlay = RenderContext::For(nullptr);
    Collect(nullptr, s.items);
    for (const DrawItem& item : s.items) {
        Painter::SetClip(overlay.viewport);
        item.drawable->Draw(overlay);
    }
    Painter::SetClip(std::nullopt);
}

}  // namespace engine
