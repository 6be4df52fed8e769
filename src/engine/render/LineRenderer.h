#pragma once
// A polyline drawn as a band: width along its length from a curve, colour from a gradient, and the
// material's texture stretched over it or repeated once per world unit. A "_ScrollSpeed" on the
// material (or the property block) slides the repeated texture along the line.
#include <vector>

#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/render/WidthCurve.h"

namespace engine {

enum class LineTextureMode { Stretch, Tile };

class LineRenderer : public Renderer {
public:
    int positionCount() const { return static_cast<int>(_positions.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> positions) { _positions = std::move(positions); }
    const std::vector<Vec3>& positions() const { return _positions; }

    bool loop = false;
    // Positions are world points, or points in the object's space when false.
    bool useWorldSpace = true;
    WidthCurve widthCurve{1.0f};
    float widthMultiplier = 1;
    void SetWidth(float start, float end) { widthCurve = WidthCurve::Linear(start, end); }
    Gradient colorGradient;
    void SetColors(Color start, Color end) { colorGradient = Gradient::Between(start, end); }
    LineTextureMode textureMode = LineTextureMode::Stretch;

    Rect bounds() const override;
    // Loop flag, width, colours, texture mode, sorting and material, as a child line copies them.
    void CopySettingsFrom(const LineRenderer& other);

protected:
    void Render(const RenderContext& context) override;

private:
    Vec3 WorldPoint(std::size_t i) const;
    std::vector<Vec3> _positions;
};

}  // namespace engine
