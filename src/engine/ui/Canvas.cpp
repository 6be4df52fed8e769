/*
 * Registers canvases with UISystem and answers which canvas and which camera govern a given one.
 * Drawing and the covering check are passed on to the same system. The walks up the parents count
 * a canvas by its enabled flag, so disabling a parent's canvas component can turn a nested canvas
 * into a root.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentCast.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingLayer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::Awake() {
    gameObject().UseTransform<RectTransform>();
}

void Canvas::OnEnable() {
    UISystem::Get().Install();
    UISystem::Get().AddCanvas(this);
}

void Canvas::OnDisable() {
    UISystem::Get().RemoveCanvas(this);
}

void Canvas::SetSortingLayerName(std::string name) {
    // The lookup has to come before the move below, which leaves name with unspecified content.
    _sortingLayerValue = SortingLayer::ValueOf(name);
    _sortingLayerName = std::move(name);
}

RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (FirstEnabledComponent<Canvas>(t->gameObject()))
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    const Canvas* root = this;
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = FirstEnabledComponent<Canvas>(t->gameObject()))
            root = c;
    return const_cast<Canvas*>(root);
}

// Climbs one canvas at a time and stops at the first that overrides or is a root. In a chain of
// root, middle and leaf where only the middle one overrides, the leaf sorts with the middle one.
const Canvas* Canvas::sortingCanvas() const {
    const Canvas* c = this;
    while (!c->_overrideSorting && !c->isRootCanvas()) {
        const Canvas* up = nullptr;
        for (const Transform* t = c->transform().parent(); t && !up; t = t->parent())
            up = FirstEnabledComponent<Canvas>(t->gameObject());
        if (!up)
            break;
        c = up;
    }
    return c;
}

// The root's render mode decides, whatever this canvas's own says. Without an active camera a
// screen space canvas answers null, just as an overlay does, while a world canvas falls back to
// the main camera.
const Camera* Canvas::eventCamera() const {
    const Canvas* root = rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* cam = root->worldCamera();
            return cam && cam->isActiveAndEnabled() ? cam : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* cam = root->worldCamera();
            return cam && cam->isActiveAndEnabled() ? cam : Camera::main();
        }
    }
    return nullptr;
}

Rect Canvas::pixelRect() const {
    RectTransform* rt = rectTransform();
    return rt ? RectTransformUtility::ScreenRect(*rt, eventCamera()) : Rect{};
}

void Canvas::ForceUpdateCanvases() {
    UISystem::Get().UpdateCanvases();
}

void Canvas::Draw(const RenderContext& ctx) {
    UISystem::Get().DrawUnit(*this, ctx);
}

bool Canvas::CoversScreen(const RenderContext& ctx) {
    // The flag is tested first, so canvases that leave it off skip the walk.
    return mayCoverScreen && isActiveAndEnabled() && UISystem::Get().CoversScreen(*this, ctx);
}

}  // namespace engine
