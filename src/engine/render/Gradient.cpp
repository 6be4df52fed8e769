/*
 * Colour and alpha are two separate key tracks under one shared mode. SetKeys clamps and sorts
 * each, and Evaluate searches each for the segment around the time and blends there, so the search
 * relies on that order.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

Gradient Gradient::Between(Color from, Color to) {
    Gradient g;
    g.SetKeys({{from, 0}, {to, 1}}, {{from.a, 0}, {to.a, 1}});
    return g;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys)
        k.time = Clamp01(k.time);
    for (auto& k : alphaKeys)
        k.time = Clamp01(k.time);
    // Stable, so keys with equal times keep the caller's order: of two keys at 0.5 the second
    // takes over past that time, which gives a hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    _colorKeys = std::move(colorKeys);
    _alphaKeys = std::move(alphaKeys);
}

namespace {
// Index of the last key at or before t and the blend towards the next one.
template <class Key>
std::pair<std::size_t, float> Locate(const std::vector<Key>& keys, float t, GradientMode mode) {
    // Needs at least one key, which Evaluate checks before calling.
    if (t <= keys.front().time)
        return {0, 0};
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (t < keys[i + 1].time) {
            // Fixed mode takes the colour of the key that ends the segment.
            if (mode == GradientMode::Fixed)
                return {i + 1, 0};
            // With keys at 0.2 and 0.6, a time of 0.3 gives 0.1 / 0.4, a blend of 0.25.
            float span = keys[i + 1].time - keys[i].time;
            return {i, span > 0 ? (t - keys[i].time) / span : 0};
        }
    }
    return {keys.size() - 1, 0};
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    float t = Clamp01(time);
    Color out = Color::White();
    if (!_colorKeys.empty()) {
        auto [i, f] = Locate(_colorKeys, t, mode);
        Color a = _colorKeys[i].color;
        // The last key has no next one, so it blends with itself.
        Color b = i + 1 < _colorKeys.size() ? _colorKeys[i + 1].color : a;
        out.r = Lerp(a.r, b.r, f);
        out.g = Lerp(a.g, b.g, f);
        out.b = Lerp(a.b, b.b, f);
    }
    if (!_alphaKeys.empty()) {
        auto [i, f] = Locate(_alphaKeys, t, mode);
        float a = _alphaKeys[i].alpha;
        float b = i + 1 < _alphaKeys.size() ? _alphaKeys[i + 1].alpha : a;
        out.a = Lerp(a, b, f);
    } else {
        out.a = 1;
    }
    return out;
}

}  // namespace engine
