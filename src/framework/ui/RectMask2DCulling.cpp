/*
 * Each clipping pass walks up the hierarchy to learn which masks apply, combines them into one
 * clip rectangle and hands it to the graphics under this mask. What the pass saw (the rectangle,
 * the target list, each target's transform version) is kept and compared in the next pass, so that
 * unmoved graphics can be skipped. The snapshot is therefore written only after the targets have
 * been served. Enabling and disabling only mark the mask list as stale; the next pass rebuilds it.
 */
#include "framework/ui/RectMask2DCulling.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/ListPool.h"

namespace framework {

namespace {
bool IsSortingCanvas(const engine::GameObject& go) {
    engine::Canvas* c = go.GetComponent<engine::Canvas>();
    return c && c->isActiveAndEnabled() && c->overrideSorting() && !c->isRootCanvas();
}

// Calls fn(mask) for every active rectangular mask on t and above it, innermost first, stopping after
// the first canvas with its own sorting.
template <class F>
void ForEachClipperUpwards(const engine::Transform& start, F fn) {
    // The sorting canvas is tested after its object's components, so masks on that canvas object
    // still count; only those above it are left out.
    for (const engine::Transform* t = &start; t; t = t->parent()) {
        for (const auto& c : t->gameObject().components()) {
            if (c->IsDestroyRequested())
                continue;
            if (auto* m = dynamic_cast<engine::RectMask2D*>(c.get()); m && m->isActiveAndEnabled())
                fn(m);
        }
        if (IsSortingCanvas(t->gameObject()))
            break;
    }
}
}  // namespace

void RectMask2DCulling::OnEnable() {
    RectMask2D::OnEnable();
    m_ShouldRecalculateClipRects = true;
}

// Dropping the snapshot makes the first pass after re-enabling treat the targets as new, so they
// get the clip rectangle even if it is unchanged.
void RectMask2DCulling::OnDisable() {
    RectMask2D::OnDisable();
    m_ShouldRecalculateClipRects = true;
    _lastTargets.clear();
    _seen.clear();
}

// Whether the masks above are still, in order, the ones recorded (a walk, no list).
bool RectMask2DCulling::ClippersStillHold() const {
    // The record is outermost first and the walk innermost first, so i counts down from the end.
    // With [A, B] recorded, meeting B then A takes i from 2 to 0 and the list holds; meeting only
    // B leaves i at 1, and a third mask finds i already at 0.
    std::size_t i = _clippers.size();
    bool same = true;
    ForEachClipperUpwards(transform(), [&](engine::RectMask2D* m) {
        if (!same)
            return;
        if (i == 0 || _clippers[i - 1] != m)
            same = false;
        else
            --i;
    });
    return same && i == 0;
}

void RectMask2DCulling::RecalculateClippers() {
    std::vector<engine::RectMask2D*>* found = ListPool<engine::RectMask2D*>::Get();
    ForEachClipperUpwards(transform(), [found](engine::RectMask2D* m) { found->push_back(m); });
    _clippers.assign(found->rbegin(), found->rend());
    ListPool<engine::RectMask2D*>::Release(found);
    m_Canvas = rootCanvas();
    m_ShouldRecalculateClipRects = false;
}

bool RectMask2DCulling::TargetsChanged() const {
    const auto& now = maskableTargets();
    return now.size() != _lastTargets.size() || !std::equal(now.begin(), now.end(), _lastTargets.begin());
}

bool RectMask2DCulling::MovedSinceLastPass(const engine::Graphic& graphic) const {
    auto it = _seen.find(&graphic);
    // An expired token means the entry belongs to a destroyed graphic whose address a new one now
    // uses, so its version says nothing about this graphic.
    if (it == _seen.end() || it->second.life.expired())
        return true;
    return it->second.version != graphic.transform().version();
}

void RectMask2DCulling::RememberTargets() {
    const auto& now = maskableTargets();
    _lastTargets.assign(now.begin(), now.end());
    // Entries stamped with this pass number are current targets. As each target has an entry after
    // the loop, a larger map must hold stale ones.
    ++_pass;
    for (engine::Graphic* g : now) {
        Seen& s = _seen[g];
        s.life = g->Lifetime();
        s.version = g->transform().version();
        s.pass = _pass;
    }
    // Graphics that left the mask are forgotten (their pointers may be reused by new objects).
    if (_seen.size() > now.size())
        std::erase_if(_seen, [this](const auto& entry) { return entry.second.pass != _pass; });
}

void RectMask2DCulling::PerformClipping() {
    if (!m_Canvas)
        m_Canvas = rootCanvas();
    engine::Canvas* canvas = m_Canvas.get();
    if (!canvas)
        return;

    if (std::find(_clippers.begin(), _clippers.end(), this) == _clippers.end())
        _clippers.push_back(this);
    if (!m_ShouldRecalculateClipRects && !ClippersStillHold())
        m_ShouldRecalculateClipRects = true;
    if (m_ShouldRecalculateClipRects) {
        RecalculateClippers();
        // RecalculateClippers looks the canvas up again, so the pointer taken earlier may be out
        // of date.
        canvas = m_Canvas.get();
        if (!canvas)
            return;
    }

    bool valid = false;
    engine::Rect clipRect = FindCullAndClipRect(_clippers, valid);
    if (canvas->renderMode != engine::RenderMode::WorldSpace) {
        auto* own = dynamic_cast<engine::RectTransform*>(&transform());
        engine::Rect ownRect;
        if (own) {
            own->GetWorldCorners(_corners);
            const engine::Mat4 toCanvas = canvas->transform().worldToLocalMatrix();
            engine::Vec3 a = toCanvas.MultiplyPoint(_corners[0]);
            engine::Vec3 b = toCanvas.MultiplyPoint(_corners[2]);
            ownRect = engine::Rect::MinMax(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x),
                                           std::max(a.y, b.y));
        }
        // A mask wholly outside the clip passes on one fixed empty rectangle. While it stays
        // outside, its own movement does not count as a change of the clip.
        if (!clipRect.Overlaps(ownRect)) {
            clipRect = engine::Rect{};
            valid = false;
        }
    }

    const auto& targets = maskableTargets();
    const bool changed = clipRect != m_LastClipRectCanvasSpace || TargetsChanged();
    // A changed rectangle or target list culls every target again; a forced pass with nothing
    // changed culls only those that moved.
    if (changed || m_ForceClip) {
        for (engine::Graphic* g : targets) {
            g->SetClipRect(clipRect, valid);
            if (!m_useCulling)
                g->SetCulled(false);
            else if (changed || MovedSinceLastPass(*g))
                g->Cull(clipRect, valid);
        }
    } else {
        // The targets already hold this rectangle, but they may have moved within it, so culling
        // is still tested for each one. With culling off, the call shows graphics hidden while it
        // was on.
        for (engine::Graphic* g : targets) {
            if (m_useCulling)
                g->Cull(clipRect, valid);
            else
                g->SetCulled(false);
        }
    }
    m_LastClipRectCanvasSpace = clipRect;
    RememberTargets();

    if (m_UseSoftness)
        for (engine::Graphic* g : targets)
            g->SetClipSoftness(softness);
}

}  // namespace framework
