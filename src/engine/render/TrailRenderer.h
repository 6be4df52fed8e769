#pragma once
// A fading band behind a moving object: the object's positions of the last `time` seconds, newest
// first (width and colour at 0 belong to the object's end).
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/WidthCurve.h"

namespace engine {

class TrailRenderer : public Renderer {
public:
    // Seconds a point stays.
    float time = 1;
    // A new point is kept once the object has moved this far from the last one.
    float minVertexDistance = 0.1f;
    bool emitting = true;
    WidthCurve widthCurve{1.0f};
    float widthMultiplier = 1;
    Gradient colorGradient;

    // Forgets every point (after teleporting the object, so no streak is drawn).
    void Clear() { _points.clear(); }
    int positionCount() const { return static_cast<int>(_points.size()); }
    // Newest first.
    std::vector<Vec3> positions() const;

protected:
    void Render(const RenderContext& context) override;
    void OnEnable() override;
    void LateUpdate() override;
    bool WantsUpdate() const override { return true; }

private:
    struct Point {
        Vec3 position;
        double born = 0;
    };
    void Age();
    std::vector<Point> _points;  // oldest first
};

}  // namespace engine
