#pragma once
// The engine's rectangular clipping mask with three switches:
//   m_useCulling   whether masked graphics wholly outside the clip are hidden at all (off: they are only
//                  clipped, so partly visible items stay drawn and scrolling never re-culls them);
//   m_ForceClip    whether the clip rectangle is handed out again every frame even when it did not
//                  change (then only graphics that moved since the last pass are culled again);
//   m_UseSoftness  whether the mask's edge softness is handed to its targets.
//
// The masks that clip together with this one are every active rectangular mask on it and above it,
// outermost first, up to a canvas with its own sorting. The list is worked out again when the mask is
// enabled or when the masks above it are no longer the ones it knew; per-frame scratch lists come from
// the list pool, so a pass allocates nothing once warm.
//
// A graphic that newly comes under the mask always gets the clip rectangle in its first pass, even when
// the rectangle itself did not change and the clip is not forced: it would be drawn unclipped otherwise.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
class Canvas;
class Graphic;
}  // namespace engine

namespace framework {

class RectMask2DCulling : public engine::RectMask2D {
public:
    bool m_useCulling = false;
    bool m_ForceClip = true;
    bool m_UseSoftness = false;

    void PerformClipping() override;

    const std::vector<engine::RectMask2D*>& clippers() const { return _clippers; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ClippersStillHold() const;
    void RecalculateClippers();
    bool TargetsChanged() const;
    bool MovedSinceLastPass(const engine::Graphic& graphic) const;
    void RememberTargets();

    engine::Ref<engine::Canvas> m_Canvas;
    std::vector<engine::RectMask2D*> _clippers;
    bool m_ShouldRecalculateClipRects = true;
    engine::Rect m_LastClipRectCanvasSpace;
    engine::Vec3 _corners[4];

    struct Seen {
        engine::LifetimeToken life;
        std::uint64_t version = 0;
        std::uint64_t pass = 0;
    };
    std::vector<engine::Graphic*> _lastTargets;
    std::unordered_map<const engine::Graphic*, Seen> _seen;
    std::uint64_t _pass = 0;
};

}  // namespace framework
