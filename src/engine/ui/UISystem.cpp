// Index of this file:
//   [SECTION] Helpers: units, walks and root placement
//   [SECTION] Masks
//   [SECTION] Set-up and canvases
//   [SECTION] Drawing
//   [SECTION] Raycasts
#include "engine/ui/UISystem.h"
#include "engine/ui/ComponentCast.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// [SECTION] Helpers: units, walks and root placement --------------------------------------------------------
namespace {

// A unit is sorted and drawn as one item. A nested canvas that does not override sorting is no
// unit; its graphics are met in the walk of the unit above it.
bool IsUnit(const Canvas& c) {
    return c.isRootCanvas() || c.overrideSorting();
}

Canvas* UnitCanvasOn(const GameObject& go) {
    Canvas* c = FirstEnabledComponent<Canvas>(go);
    return c && IsUnit(*c) ? c : nullptr;
}

template <class T>
T* FirstEnabled(const GameObject& go) {
    for (auto& c : go.components())
        if (!c->IsDestroyRequested() && c->enabled())
            if (auto* t = ComponentCast<T>(c.get()))
                return t;
    return nullptr;
}

Rect Bounds(const Vec2* p, int n) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < n; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

// Which pass draws a unit: a camera, or the overlay (null). `draws` is false when no pass does.
const Camera* PassOf(const Canvas& unit, bool& draws) {
    const Canvas* root = unit.rootCanvas();
    draws = true;
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera: {
            Camera* cam = root->worldCamera();
            // With its camera missing or disabled, the canvas returns null while `draws` stays
            // true, so it goes into the overlay pass instead of vanishing.
            return cam && cam->isActiveAndEnabled() ? cam : nullptr;
        }
        case RenderMode::WorldSpace: {
            Camera* cam = root->worldCamera();
            if (cam && cam->isActiveAndEnabled())
                return cam;
            draws = false;  // world canvases are drawn by every camera that sees their layer (Collect)
            return nullptr;
        }
    }
    return nullptr;
}

// Larger values are sorted first and so end up underneath. A world unit at z 5 seen by a camera at
// z -10 gets 15; units of an overlay canvas get 0, so layer, order and hierarchy settle their
// order among themselves.
float DepthOf(const Canvas& unit, const Camera* cam) {
    const Canvas* root = unit.rootCanvas();
    if (root->renderMode == RenderMode::ScreenSpaceCamera)
        return root->planeDistance;
    if (root->renderMode == RenderMode::WorldSpace && cam)
        return unit.transform().position().z - cam->transform().position().z;
    return 0;
}

// State handed down a walk. It is passed by value, so what an object changes reaches its
// descendants but not its siblings. `stencil` limits drawing and `rayClip` limits hits. A rect
// mask narrows just `rayClip` here, because drawing reads that clip from the graphic itself.
struct Walk {
    float alpha = 1;
    bool blocks = true;
    bool hasStencil = false;
    Rect stencil;  // screen pixels
    bool hasRayClip = false;
    Rect rayClip;  // screen pixels
};

// A graphic met in a walk, with the state it is drawn or hit with. Walks for hits also meet the scroll
// views the player drags (with no graphic): each takes presses over its whole view rectangle, so a drag
// that starts on a picture, a caption or a gap between the items still scrolls the list.
struct Visit {
    // Null for a scroll view entry. Those are added only when Gather runs with `forHits`, so the
    // drawing walks may use the pointer unchecked.
    Graphic* graphic;
    Walk state;
    ScrollRect* scroll = nullptr;
};

// Walks a unit's subtree in draw order (parents before children, children in sibling order), leaving
// out inactive objects and the subtrees of other units.
void Gather(Transform* t, Walk st, bool unitRoot, const Camera* cam, std::vector<Visit>& out,
            bool forHits = false) {
    GameObject& go = t->gameObject();
    if (!go.activeSelf())
        return;
    // Collect lists a nested unit as its own item, so entering it here would draw it twice. The
    // unit the walk starts from is exempt.
    if (!unitRoot && UnitCanvasOn(go))
        return;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    ScrollRect* scroll = nullptr;
    // One look at the components (the first of each kind counts).
    for (auto& comp : go.components()) {
        Component* c = comp.get();
        if (c->IsDestroyRequested() || !c->enabled())
            continue;
        if (!graphic)
            if (auto* g = ComponentCast<Graphic>(c)) {
                graphic = g;
                continue;
            }
        // Groups take effect whatever their place among the components, as the graphic is added
        // after the loop. An inherited alpha of 0.5 and a group alpha of 0.5 give 0.25, or 0.5
        // when the group ignores its parents.
        if (auto* g = ComponentCast<CanvasGroup>(c)) {
            st.alpha = (g->ignoreParentGroups ? 1.0f : st.alpha) * g->alpha;
            st.blocks = (g->ignoreParentGroups ? true : st.blocks) && g->blocksRaycasts;
            continue;
        }
        if (!mask)
            if (auto* m = ComponentCast<Mask>(c)) {
                mask = m;
                continue;
            }
        if (!rectMask)
            if (auto* m = ComponentCast<RectMask2D>(c)) {
                rectMask = m;
                continue;
            }
        if (forHits && !scroll)
            if (auto* s = ComponentCast<ScrollRect>(c); s && s->IsDraggable())
                scroll = s;
    }
    auto* rt = ComponentCast<RectTransform>(t);
    Rect screen;
    if (rt && (mask || rectMask))
        screen = RectTransformUtility::ScreenRect(*rt, cam);
    if (rectMask) {
        st.rayClip = st.hasRayClip ? Rect::Intersect(st.rayClip, screen) : screen;
        st.hasRayClip = true;
    }
    // Under the object's own graphic, which then stays the one hit.
    if (scroll)
        out.push_back({nullptr, st, scroll});
    if (graphic && !(mask && !mask->showMaskGraphic))
        out.push_back({graphic, st});
    // Done after the object's own graphic was added: the mask's picture is not cut by its own
    // rectangle, while the children copy the narrowed state. Nested masks intersect, so x 0 to 100
    // inside x 50 to 200 leaves 50 to 100.
    if (mask) {
        st.stencil = st.hasStencil ? Rect::Intersect(st.stencil, screen) : screen;
        st.hasStencil = true;
        st.rayClip = st.hasRayClip ? Rect::Intersect(st.rayClip, screen) : screen;
        st.hasRayClip = true;
    }
    for (Transform* c : t->children())
        Gather(c, st, false, cam, out, forHits);
}

// The walk starts at the unit, so alpha from the groups above has to be fetched here. The lookup
// begins at the parent because Gather multiplies in the unit's own groups. Masks above a nested
// unit are not carried in.
Walk StartState(const Canvas& unit) {
    Walk w;
    if (Transform* p = unit.transform().parent())
        w.alpha = CanvasGroup::AlphaAt(p->gameObject());
    return w;
}

bool HasRaycaster(const Canvas& unit) {
    for (const Transform* t = &unit.transform(); t; t = t->parent())
        if (auto* r = FirstEnabledComponent<GraphicRaycaster>(t->gameObject()); r && r->isActiveAndEnabled())
            return true;
    return false;
}

// The outer rectangle minus a hole: up to four strips.
int Complement(const Rect& outer, const Rect& hole, Rect out[4]) {
    Rect h = Rect::Intersect(outer, hole);
    if (h.empty()) {
        out[0] = outer;
        return 1;
    }
    int n = 0;
    auto add = [&](Rect r) {
        if (!r.empty())
            out[n++] = r;
    };
    // Two strips of full width, then the pieces left and right of the hole. For an outer square of
    // 0 to 100 and a hole of 20 to 60 both ways: y 0 to 20, y 60 to 100, then x 0 to 20 and x 60
    // to 100 within y 20 to 60. The strips do not overlap, so a translucent graphic is not blended
    // twice.
    add(Rect::MinMax(outer.xMin(), outer.yMin(), outer.xMax(), h.yMin()));
    add(Rect::MinMax(outer.xMin(), h.yMax(), outer.xMax(), outer.yMax()));
    add(Rect::MinMax(outer.xMin(), h.yMin(), h.xMin(), h.yMax()));
    add(Rect::MinMax(h.xMax(), h.yMin(), outer.xMax(), h.yMax()));
    return n;
}

// Makes a screen-space root canvas fill its camera's pixel rectangle or the whole screen. On a
// 1920 by 1080 overlay with a scale factor of 1.5 it becomes 1280 by 720 units, scaled by 1.5 and
// centred at (960, 540). World canvases keep the placement they were given.
void PlaceRootCanvas(Canvas& c) {
    if (!c.isActiveAndEnabled() || !c.isRootCanvas() || c.renderMode == RenderMode::WorldSpace)
        return;
    if (CanvasScaler* s = FirstEnabled<CanvasScaler>(c.gameObject()))
        s->Apply();
    RectTransform* rt = c.rectTransform();
    if (!rt)
        return;
    float sf = c.scaleFactor();
    const Camera* cam = c.eventCamera();
    Rect screen = cam ? cam->pixelRect()
                      : Rect{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    Vec3 position;
    float scale;
    if (cam) {
        Vec3 centre = cam->ScreenToWorldPoint({screen.center().x, screen.center().y, c.planeDistance});
        position = centre;
        float size = cam->orthographicSize();
        // An orthographic size is half the visible height, so 2 * size / height is world units per
        // pixel: 5 on 1000 pixels gives 0.01, and a scale factor of 2 makes it 0.02. The height
        // test avoids a division by zero.
        scale = screen.height > 0 ? (2 * size / screen.height) * sf : sf;
    } else {
        position = {screen.center().x, screen.center().y, 0};
        scale = sf;
    }
    Vec2 size = screen.size() / sf;
    // Each setter runs only on a difference, so a canvas that is already in place is left
    // untouched from frame to frame.
    if (rt->anchorMin() != Vec2{0, 0} || rt->anchorMax() != Vec2{0, 0})
        rt->SetAnchors({0, 0}, {0, 0});
    if (rt->pivot() != Vec2{0.5f, 0.5f})
        rt->SetPivot({0.5f, 0.5f});
    if (rt->sizeDelta() != size)
        rt->SetSizeDelta(size);
    if (rt->localScale() != Vec3{scale, scale, scale})
        rt->SetLocalScale({scale, scale, scale});
    if (rt->position() != position)
        rt->SetPosition(position);
    Quat q = rt->localRotation();
    if (q.x != 0 || q.y != 0 || q.z != 0)
        rt->SetLocalRotation(Quat::Identity());
}

// Kept between calls to reuse their memory. They hold one DrawUnit call's work at a time, so
// DrawUnit must not be entered again while it runs.
std::vector<Visit> g_visits;
std::vector<PaintVertex> g_paint;
UIMesh g_mesh;

}  // namespace

// [SECTION] Masks -------------------------------------------------------------------------------------------
// Gives each rect mask its targets; graphics under no mask lose any clip they had.
void UISystem::AssignMaskTargets(Transform* t, RectMask2D* current) {
    GameObject& go = t->gameObject();
    if (!go.activeSelf())
        return;
    RectMask2D* own = nullptr;
    bool sortingCanvas = false;
    for (auto& comp : go.components()) {
        Component* c = comp.get();
        if (c->IsDestroyRequested() || !c->enabled())
            continue;
        if (auto* m = ComponentCast<RectMask2D>(c); m && !own)
            own = m;
        if (auto* cv = ComponentCast<Canvas>(c); cv && cv->overrideSorting() && !cv->isRootCanvas())
            sortingCanvas = true;
    }
    // A nested canvas with its own sorting is a separate unit and leaves the mask above it. This
    // comes before `own` is applied, so a mask on the same object still counts.
    if (sortingCanvas)
        current = nullptr;
    if (own)
        current = own;
    // A second pass, because the mask may stand after the graphic in the component list. A graphic
    // goes to the nearest mask alone; the reset below also serves graphics that have stopped being
    // maskable.
    for (auto& comp : go.components()) {
        auto* g = ComponentCast<Graphic>(comp.get());
        if (!g || g->IsDestroyRequested() || !g->enabled())
            continue;
        if (current && g->maskable) {
            current->_targets.push_back(g);
        } else {
            g->DisableClipRect();
            g->SetCulled(false);
        }
    }
    for (Transform* c : t->children())
        AssignMaskTargets(c, current);
}

// [SECTION] Set-up and canvases -----------------------------------------------------------------------------
UISystem& UISystem::Get() {
    static UISystem s;
    return s;
}

void UISystem::Install() {
    if (_installed)
        return;
    _installed = true;
    RenderSystem::Install();
    RenderSystem::AddSource(this);
    // After the canvas clear (-1000), before the draw pass (0); runs headless too.
    Application::AddHook(
        FramePhase::Draw, [] { UISystem::Get().UpdateCanvases(); }, -500);
}

void UISystem::AddCanvas(Canvas* c) {
    // A canvas listed twice would be collected and drawn twice.
    if (std::find(_canvases.begin(), _canvases.end(), c) == _canvases.end())
        _canvases.push_back(c);
}

void UISystem::RemoveCanvas(Canvas* c) {
    std::erase(_canvases, c);
}

// Root sizes are settled first because layout builds on them, and clipping comes last because it
// needs the finished layout. The loops use a copy, so a canvas added meanwhile does not disturb
// them and is placed in the next frame.
void UISystem::UpdateCanvases() {
    auto canvases = _canvases;
    for (Canvas* c : canvases)
        PlaceRootCanvas(*c);
    LayoutRebuilder::RebuildAll();
    // Targets are appended during the walk below, so last frame's must go first or they would pile
    // up.
    for (RectMask2D* m : RectMask2D::enabledMasks())
        m->_targets.clear();
    for (Canvas* c : canvases)
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            AssignMaskTargets(&c->transform(), nullptr);
    auto masks = RectMask2D::enabledMasks();
    for (RectMask2D* m : masks)
        if (m->isActiveAndEnabled())
            m->PerformClipping();
}

// [SECTION] Drawing -----------------------------------------------------------------------------------------
void UISystem::Collect(const Camera* camera, const HierarchyOrder& hierarchy, std::vector<DrawItem>& out) {
    for (Canvas* c : _canvases) {
        if (!c->isActiveAndEnabled() || !IsUnit(*c))
            continue;
        bool draws = false;
        const Camera* pass = PassOf(*c, draws);
        if (!draws) {
            // A world canvas without its own camera: every camera that sees its layer.
            int layer = c->gameObject().layer();
            // The overlay pass takes no such canvas. The range test keeps the shift valid for 32
            // bits; layer 5, for example, needs bit 1 << 5 = 32 in the camera's mask.
            if (!camera || layer < 0 || layer > 31 || !(camera->cullingMask() & (1u << layer)))
                continue;
        } else if (pass != camera) {
            continue;
        }
        const Canvas* s = c->sortingCanvas();
        out.push_back({s->sortingLayerValue(), s->sortingOrder(), DepthOf(*c, camera),
                       hierarchy.Of(&c->gameObject()), c});
    }
}

std::vector<Canvas*> UISystem::UnitsInDrawOrder() {
    std::vector<Canvas*> out;
    // Rebuilt here because a raycast can come after the tree has changed since the last draw.
    RenderSystem::RebuildHierarchy();
    const HierarchyOrder& h = RenderSystem::hierarchy();
    std::vector<DrawItem> items;
    auto passes = Camera::allCameras();
    std::vector<const Camera*> order(passes.begin(), passes.end());
    // The overlay goes last, on top of the cameras' units. A world canvas without its own camera
    // is listed once for each camera that sees its layer.
    order.push_back(nullptr);
    for (const Camera* cam : order) {
        items.clear();
        Collect(cam, h, items);
        // Back to front by layer, order, then depth with the farther first, then hierarchy. The
        // stable sort leaves full ties in the order the canvases were added.
        std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.layer != b.layer)
                return a.layer < b.layer;
            if (a.order != b.order)
                return a.order < b.order;
            if (a.depth != b.depth)
                return a.depth > b.depth;
            return a.hierarchy < b.hierarchy;
        });
        for (auto& it : items)
            out.push_back(static_cast<Canvas*>(it.drawable));
    }
    return out;
}

// Draws a unit's graphics in the order Gather met them. Masks are applied as clip rectangles: for
// each graphic the visible regions are worked out first, then its mesh is built once and painted
// into each region.
void UISystem::DrawUnit(Canvas& unit, const RenderContext& ctx) {
    if (!Painter::active())
        return;
    g_visits.clear();
    Gather(&unit.transform(), StartState(unit), true, ctx.camera, g_visits);
    Canvas* root = unit.rootCanvas();
    // Clip rectangles are in the root canvas's space, so its matrix takes them to the screen, not
    // the graphic's.
    const Mat4& rootMatrix = root->transform().localToWorldMatrix();
    for (const Visit& v : g_visits) {
        // Behind a curtain: made ready a part each frame, within the frame's time.
        if (!Painter::WarmNext())
            continue;
        Graphic* g = v.graphic;
        if (g->culled())
            continue;
        auto mat = g->materialForRendering();
        MaterialView mv{mat.get(), nullptr};
        Color tint = g->stateTint() * mv.GetColor(MaterialProperty::Color);
        float alpha = v.state.alpha * mv.GetFloat(MaterialProperty::Alpha, 1);
        if (alpha * g->color().a * tint.a <= 0)
            continue;

        Rect clip = ctx.viewport ? *ctx.viewport
                                 : Rect{0, 0, static_cast<float>(Screen::width()),
                                        static_cast<float>(Screen::height())};
        if (g->hasClipRect()) {
            const Rect& cr = g->clipRect();
            Vec2 corners[4];
            Vec3 local[4] = {{cr.xMin(), cr.yMin(), 0},
                             {cr.xMin(), cr.yMax(), 0},
                             {cr.xMax(), cr.yMax(), 0},
                             {cr.xMax(), cr.yMin(), 0}};
            // All four corners are converted because a rotated canvas turns the rectangle; the
            // clip is then the upright box around them.
            for (int i = 0; i < 4; ++i)
                corners[i] = ctx.ToScreen(rootMatrix.MultiplyPoint(local[i]));
            clip = Rect::Intersect(clip, Bounds(corners, 4));
        }
        Rect regions[4];
        int regionCount = 1;
        regions[0] = clip;
        auto comp = static_cast<CompareFunction>(
            mv.GetInt(MaterialProperty::StencilComp, static_cast<int>(CompareFunction::Always)));
        // A graphic that is not maskable ignores mask rectangles altogether. Otherwise NotEqual
        // draws around the mask, and the remaining comparisons, except Never, draw inside it.
        if (g->maskable) {
            if (comp == CompareFunction::Never)
                continue;
            if (comp == CompareFunction::NotEqual) {
                // Outside the mask only; with no mask above there is no outside to draw in.
                if (!v.state.hasStencil)
                    continue;
                regionCount = Complement(clip, v.state.stencil, regions);
            } else if (v.state.hasStencil) {
                regions[0] = Rect::Intersect(clip, v.state.stencil);
            }
        }

        g_mesh.Clear();
        g->PopulateMesh(g_mesh);
        const Mat4& m = g->transform().localToWorldMatrix();
        for (int r = 0; r < regionCount; ++r) {
            if (regions[r].empty())
                continue;
            Painter::SetClip(regions[r]);
            for (std::size_t b = 0; b < g_mesh.batchCount(); ++b) {
                const UIMesh::Batch& batch = g_mesh.batch(b);
                g_paint.clear();
                for (const UIVertex& uv : batch.vertices) {
                    Color c = uv.color * tint;
                    c.a *= alpha;
                    g_paint.push_back(
                        {ctx.ToScreen(m.MultiplyPoint({uv.position.x, uv.position.y, 0})), c, uv.uv});
                }
                Painter::Triangles(batch.texture, g_paint, batch.indices);
            }
        }
    }
    // Put back so that the last graphic's region does not clip what is drawn next.
    Painter::SetClip(ctx.viewport);
}

namespace {
// The quad's four vertices, on the screen, cover the screen rectangle and form an upright rectangle
// showing an upright rectangle of the texture.
bool QuadCovers(const Vec2 p[4], const UIVertex* v, Texture* texture, const Rect& screen) {
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    float u0 = v[0].uv.x, u1 = u0, w0 = v[0].uv.y, w1 = w0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x);
        x1 = std::max(x1, p[i].x);
        y0 = std::min(y0, p[i].y);
        y1 = std::max(y1, p[i].y);
        u0 = std::min(u0, v[i].uv.x);
        u1 = std::max(u1, v[i].uv.x);
        w0 = std::min(w0, v[i].uv.y);
        w1 = std::max(w1, v[i].uv.y);
    }
    // Each corner must lie exactly on the sides of the bounding box, so a rotated or skewed quad
    // is turned down.
    for (int i = 0; i < 4; ++i)
        if ((p[i].x != x0 && p[i].x != x1) || (p[i].y != y0 && p[i].y != y1))
            return false;
    if (x0 > screen.xMin() || x1 < screen.xMax() || y0 > screen.yMin() || y1 < screen.yMax())
        return false;
    if (!texture)
        return true;
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    // The range of texels is rounded outwards, with 0.01 of slack against rounding errors: a start
    // of 15.995 gives 16, not 15, and an end of 48.004 gives 48, not 49. Without it a transparent
    // neighbour could fail the test.
    const int sx = static_cast<int>(std::floor(u0 * tw + 0.01f)),
              sy = static_cast<int>(std::floor(w0 * th + 0.01f));
    const int ex = static_cast<int>(std::ceil(u1 * tw - 0.01f)),
              ey = static_cast<int>(std::ceil(w1 * th - 0.01f));
    return texture->OpaqueWithin(sx, sy, ex - sx, ey - sy);
}
// Kept apart from DrawUnit's buffers, so a cover test cannot overwrite them.
std::vector<Visit> g_coverVisits;
UIMesh g_coverMesh;
}  // namespace

// True when a single quad of one image hides the whole screen by itself. Two images covering half
// each give false, so false means not proven rather than not covered.
bool UISystem::CoversScreen(Canvas& unit, const RenderContext& ctx) {
    g_coverVisits.clear();
    Gather(&unit.transform(), StartState(unit), true, ctx.camera, g_coverVisits);
    const Rect screen{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
    for (const Visit& v : g_coverVisits) {
        Graphic* g = v.graphic;
        if (g->culled() || g->hasClipRect() || v.state.hasStencil || !ComponentCast<Image>(g))
            continue;
        auto mat = g->materialForRendering();
        MaterialView mv{mat.get(), nullptr};
        if (mv.GetInt(MaterialProperty::StencilComp, static_cast<int>(CompareFunction::Always)) !=
            static_cast<int>(CompareFunction::Always))
            continue;
        const Color tint = g->stateTint() * mv.GetColor(MaterialProperty::Color);
        const float alpha = v.state.alpha * mv.GetFloat(MaterialProperty::Alpha, 1);
        g_coverMesh.Clear();
        g->PopulateMesh(g_coverMesh);
        const Mat4& m = g->transform().localToWorldMatrix();
        for (std::size_t b = 0; b < g_coverMesh.batchCount(); ++b) {
            const UIMesh::Batch& batch = g_coverMesh.batch(b);
            // Reads the layout that UIMesh::AddQuad writes: six indices per quad, the first naming
            // the first of four consecutive vertices. A second quad has indices 4, 5, 6, 4, 6, 7,
            // so its base is 4.
            if (batch.indices.size() % 6 != 0)
                continue;
            for (std::size_t i = 0; i < batch.indices.size(); i += 6) {
                const int base = batch.indices[i];
                if (base < 0 || static_cast<std::size_t>(base) + 4 > batch.vertices.size())
                    continue;
                const UIVertex* q = &batch.vertices[static_cast<std::size_t>(base)];
                Vec2 p[4];
                bool opaque = true;
                for (int k = 0; k < 4; ++k) {
                    Color c = q[k].color * tint;
                    c.a *= alpha;
                    // Tested as a byte at all four corners, so an alpha that converts to 255
                    // counts as opaque.
                    opaque = opaque && Color::ToByte(c.a) == 255;
                    p[k] = ctx.ToScreen(m.MultiplyPoint({q[k].position.x, q[k].position.y, 0}));
                }
                if (opaque && QuadCovers(p, q, batch.texture, screen))
                    return true;
            }
        }
    }
    return false;
}

// [SECTION] Raycasts ----------------------------------------------------------------------------------------
std::vector<RaycastResult> UISystem::Raycast(Vec2 screen) {
    // Returns the hits from front to back: units and the visits inside them are walked in reverse
    // draw order. The walk goes on past the first hit, so the caller also gets what lies behind.
    std::vector<RaycastResult> hits;
    auto units = UnitsInDrawOrder();
    std::vector<Visit> visits;
    for (auto it = units.rbegin(); it != units.rend(); ++it) {
        Canvas* unit = *it;
        if (!HasRaycaster(*unit))
            continue;
        const Camera* cam = unit->eventCamera();
        visits.clear();
        Gather(&unit->transform(), StartState(*unit), true, cam, visits, true);
        const Canvas* sorting = unit->sortingCanvas();
        for (auto v = visits.rbegin(); v != visits.rend(); ++v) {
            if (!v->state.blocks)
                continue;
            // The clip holds the rectangles of both mask kinds, so a point outside a mask cannot
            // hit the children under it.
            if (v->state.hasRayClip && !v->state.rayClip.Contains(screen))
                continue;
            Graphic* g = v->graphic;
            RectTransform* rt = nullptr;
            if (g) {
                if (!g->raycastTarget || g->culled() || !g->Raycast(screen, cam))
                    continue;
                rt = g->rectTransform();
            } else {
                // A scroll view is hit over its view rectangle, without a graphic; `graphic` in
                // the result is then null, so receivers must check it.
                rt = v->scroll->viewRect();
                if (!rt || !RectTransformUtility::RectangleContainsScreenPoint(*rt, screen, cam))
                    continue;
            }
            RaycastResult r;
            r.gameObject = g ? &g->gameObject() : &v->scroll->gameObject();
            r.graphic = g;
            r.camera = cam;
            r.screenPosition = screen;
            if (rt)
                RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, screen, cam, r.worldPosition);
            r.sortingLayer = sorting->sortingLayerValue();
            r.sortingOrder = sorting->sortingOrder();
            hits.push_back(r);
        }
    }
    return hits;
}

}  // namespace engine
