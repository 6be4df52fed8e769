#pragma once
// What a widget needs so the widget shortcuts of Tweens can play on it. The widgets themselves
// (sprite renderers, images, canvas groups, rect transforms) only have to offer these members; they
// need no base class from here beyond being engine objects (components are), which ties each tween
// to the widget's lifetime and lets Tweens::Kill(&widget) find it.
//
//   colour:            C color() const; void SetColor(C);      C has float members r, g, b, a
//   alpha:             float alpha() const; void SetAlpha(float);
//   anchored position: Vec2 anchoredPosition() const; void SetAnchoredPosition(Vec2);
#include <concepts>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

template <class C>
concept RgbaLike = requires(C c) {
    { c.r } -> std::convertible_to<float>;
    { c.g } -> std::convertible_to<float>;
    { c.b } -> std::convertible_to<float>;
    { c.a } -> std::convertible_to<float>;
};

template <class T>
concept ColorTarget = std::derived_from<T, Object> && requires(T& t) {
    { t.color() } -> RgbaLike;
    t.SetColor(t.color());
};

template <class T>
concept AlphaTarget = std::derived_from<T, Object> && requires(T& t) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(1.0f);
};

template <class T>
concept AnchoredTarget = std::derived_from<T, Object> && requires(T& t) {
    { t.anchoredPosition() } -> std::convertible_to<Vec2>;
    t.SetAnchoredPosition(Vec2{});
};

}  // namespace engine
