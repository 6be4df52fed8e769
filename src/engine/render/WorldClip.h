#pragma once
// Clips what the renderers under its object draw to a rectangle in the object's own space: a board's
// window, so that tiles falling in from above show only once they are inside it. Effects kept outside
// the clipped object draw freely.
#include "engine/core/Component.h"
#include "engine/render/Rect.h"

namespace engine {

class Transform;
struct RenderContext;

class WorldClip : public Component {
public:
    // Centred rectangle in the object's local units.
    void SetLocalRect(Rect rect) { _rect = rect; }
    Rect localRect() const { return _rect; }

    // The rectangle in screen pixels for that camera's mapping.
    Rect ScreenRect(const RenderContext& context) const;
    // The nearest active clip on the transform or above it; none when there is none (the common case,
    // decided without walking up while no clip is enabled).
    static const WorldClip* Above(const Transform& transform);

protected:
    void OnEnable() override { ++s_enabled; }
    void OnDisable() override { --s_enabled; }
    bool WantsUpdate() const override { return false; }

private:
    Rect _rect;
    static inline int s_enabled = 0;
};

}  // namespace engine
