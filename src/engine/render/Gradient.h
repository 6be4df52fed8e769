#pragma once
// A colour ramp over [0, 1] with separate colour and alpha keys, for line and trail colours and
// effect colour ramps.
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient() = default;
    // A two-key ramp from one colour (alpha included) to another.
    static Gradient Between(Color from, Color to);

    // Keys are kept sorted by time; times are clamped to [0, 1].
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return _colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return _alphaKeys; }
    GradientMode mode = GradientMode::Blend;

    // With no keys a channel is white and opaque; before the first key and after the last the end
    // keys hold.
    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> _colorKeys;
    std::vector<GradientAlphaKey> _alphaKeys;
};

}  // namespace engine
