/*
 * Each mask works out one clip rectangle per pass by intersecting its own box with those of the
 * active masks above it, then hands it to its target graphics. NearestFor and Clippers climb the
 * parents with the same stopping rule, so the mask that owns a graphic and the masks that cut it
 * agree. The target list holds bare pointers, so it must be filled shortly before PerformClipping,
 * and disabling a mask empties it.
 */
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
std::vector<RectMask2D*>& Enabled() {
    static std::vector<RectMask2D*> list;
    return list;
}

// A root canvas does not count, even with its own sorting set.
bool IsSortingCanvas(const GameObject& go) {
    Canvas* c = go.GetComponent<Canvas>();
    return c && c->isActiveAndEnabled() && c->overrideSorting() && !c->isRootCanvas();
}
}  // namespace

void RectMask2D::OnEnable() {
    Enabled().push_back(this);
}
void RectMask2D::OnDisable() {
    std::erase(Enabled(), this);
    // The next clipping pass frees its former targets (they may be gone already).
    _targets.clear();
}
const std::vector<RectMask2D*>& RectMask2D::enabledMasks() {
    return Enabled();
}

Canvas* RectMask2D::rootCanvas() const {
    Canvas* c = gameObject().GetComponentInParent<Canvas>();
    return c ? c->rootCanvas() : nullptr;
}

Rect RectMask2D::canvasRect() const {
    auto* rt = ComponentCast<RectTransform>(&transform());
    Canvas* root = rootCanvas();
    if (!rt)
        return {};
    Vec3 c[4];
    rt->GetWorldCorners(c);
    // With no canvas above, the box is left in world space.
    Mat4 toCanvas = root ? root->transform().worldToLocalMatrix() : Mat4::Identity();
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    for (int i = 0; i < 4; ++i) {
        // The result is the upright box around the four corners, so a turned mask clips to more
        // than its own shape: a 100 by 100 square turned 45 degrees gives about 141 by 141.
        Vec3 p = toCanvas.MultiplyPoint(c[i]);
        if (i == 0 || p.x < x0)
            x0 = p.x;
        if (i == 0 || p.x > x1)
            x1 = p.x;
        if (i == 0 || p.y < y0)
            y0 = p.y;
        if (i == 0 || p.y > y1)
            y1 = p.y;
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

RectMask2D* RectMask2D::NearestFor(const Transform& start) {
    for (const Transform* t = &start; t; t = t->parent()) {
        for (RectMask2D* m : t->gameObject().GetComponents<RectMask2D>())
            if (m->isActiveAndEnabled())
                return m;
        // Tested after the object's own masks, so a mask sitting on the sorting canvas itself
        // still applies.
        if (IsSortingCanvas(t->gameObject()))
            return nullptr;
    }
    return nullptr;
}

std::vector<RectMask2D*> RectMask2D::Clippers() const {
    std::vector<RectMask2D*> out;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        for (RectMask2D* m : t->gameObject().GetComponents<RectMask2D>())
            if (m->isActiveAndEnabled())
                out.push_back(m);
        if (IsSortingCanvas(t->gameObject()))
            break;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

Rect RectMask2D::FindCullAndClipRect(const std::vector<RectMask2D*>& clippers, bool& valid) {
    valid = false;
    if (clippers.empty())
        return {};
    Rect r = clippers.front()->canvasRect();
    for (std::size_t i = 1; i < clippers.size(); ++i)
        r = Rect::Intersect(r, clippers[i]->canvasRect());
    // Clippers that do not overlap still reach the targets as an invalid clip, which differs from
    // no pass at all.
    valid = !r.empty();
    return r;
}

void RectMask2D::PerformClipping() {
    if (!rootCanvas())
        return;
    bool valid = false;
    Rect clip = FindCullAndClipRect(Clippers(), valid);
    for (Graphic* g : _targets) {
        g->SetClipRect(clip, valid);
        g->Cull(clip, valid);
        g->SetClipSoftness(softness);
    }
}

}  // namespace engine
