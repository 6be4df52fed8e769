#pragma once
// Making tweens, and the controls over all of them. Shortcuts on transforms are tied to the transform
// (they stop when it goes, and Tweens::Kill(&transform) finds them); so are the widget shortcuts, which
// play on anything with the members TweenTargets.h lists (sprite renderers, images, canvas groups,
// rect transforms).
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "engine/anim/Rgba.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenPath.h"
#include "engine/anim/TweenTargets.h"
#include "engine/core/Math.h"

namespace engine {

class Transform;

enum class RotateMode {
    Shortest,   // to the end rotation the shortest way round
    FullTurns,  // through the angles as given: 0 to 720 about one axis is two whole turns
};

struct Tweens {
    // ---- positions (world, or local; single axes leave the others as they are at each step) -------
    static Tween Move(Transform& t, Vec3 to, float duration);
    static Tween MoveX(Transform& t, float to, float duration);
    static Tween MoveY(Transform& t, float to, float duration);
    static Tween LocalMove(Transform& t, Vec3 to, float duration);
    static Tween LocalMoveX(Transform& t, float to, float duration);
    static Tween LocalMoveY(Transform& t, float to, float duration);

    // ---- local scale ---------------------------------------------------------------------------------
    static Tween Scale(Transform& t, Vec3 to, float duration);
    static Tween Scale(Transform& t, float uniform, float duration);
    static Tween ScaleX(Transform& t, float to, float duration);
    static Tween ScaleY(Transform& t, float to, float duration);

    // ---- rotation in Euler degrees (world or local). SetRelative() turns by the angles from wherever
    // the rotation is (always counting full turns: -360 about z is one whole clockwise turn).
    static Tween Rotate(Transform& t, Vec3 eulerTo, float duration, RotateMode mode = RotateMode::Shortest);
    static Tween LocalRotate(Transform& t, Vec3 eulerTo, float duration,
                             RotateMode mode = RotateMode::Shortest);

    // ---- paths from the current position through the points (TweenPath.h) ---------------------------
    static Tween Path(Transform& t, std::vector<Vec3> points, float duration, PathOptions options = {});

    // ---- any value through a getter and a setter (the getter is read when the tween starts). Pass
    // the object the setter works on as target, or set one later, so the tween dies with it.
    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float to,
                    float duration, const Object* target = nullptr);
    static Tween To(std::function<int()> getter, std::function<void(int)> setter, int to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration,
                    const Object* target = nullptr);
    static Tween To(std::function<Rgba()> getter, std::function<void(Rgba)> setter, Rgba to, float duration,
                    const Object* target = nullptr);

    // ---- plain values from a to b, handed to onUpdate at every step (ints round half to even) -----
    static Tween Value(float from, float to, float duration, std::function<void(float)> onUpdate);
    static Tween Value(int from, int to, float duration, std::function<void(int)> onUpdate);

    // ---- widgets (TweenTargets.h) ----------------------------------------------------------------------
    // Alpha: alpha() when the widget has it (canvas groups), otherwise the alpha of color().
    template <class T>
    requires AlphaTarget<T> || ColorTarget<T>
    static Tween Fade(T& widget, float to, float duration);
    template <ColorTarget T>
    static Tween ColorTo(T& widget, decltype(std::declval<T&>().color()) to, float duration);
    template <AnchoredTarget T>
    static Tween AnchorPos(T& rect, Vec2 to, float duration);
    template <AnchoredTarget T>
    static Tween AnchorPosX(T& rect, float to, float duration);
    template <AnchoredTarget T>
    static Tween AnchorPosY(T& rect, float to, float duration);

    // ---- every tween at once -------------------------------------------------------------------------
    // Tweens and sequences tied to the target (SetTarget, or made by a shortcut on it). Tweens inside a
    // sequence belong to the sequence and are reached through it. Return how many were found.
    static int Kill(const Object* target, bool complete = false);
    static int Complete(const Object* target);
    static int KillAll(bool complete = false);
    static std::size_t ActiveCount();
};

template <class T>
requires AlphaTarget<T> || ColorTarget<T> Tween Tweens::Fade(T& w, float to, float duration) {
    std::function<float()> get;
    std::function<void(float)> set;
    if constexpr (AlphaTarget<T>) {
        get = [&w] { return static_cast<float>(w.alpha()); };
        set = [&w](float v) { w.SetAlpha(v); };
    } else {
        get = [&w] { return static_cast<float>(w.color().a); };
        set = [&w](float v) {
            auto c = w.color();
            c.a = v;
            w.SetColor(c);
        };
    }
    return To(std::move(get), std::move(set), to, duration, &w);
}

template <ColorTarget T>
Tween Tweens::ColorTo(T& w, decltype(std::declval<T&>().color()) to, float duration) {
    std::function<Rgba()> get = [&w] {
        auto c = w.color();
        return Rgba{static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b),
                    static_cast<float>(c.a)};
    };
    std::function<void(Rgba)> set = [&w](Rgba v) {
        auto c = w.color();
        c.r = v.r;
        c.g = v.g;
        c.b = v.b;
        c.a = v.a;
        w.SetColor(c);
    };
    Rgba end{static_cast<float>(to.r), static_cast<float>(to.g), static_cast<float>(to.b),
             static_cast<float>(to.a)};
    return To(std::move(get), std::move(set), end, duration, &w);
}

template <AnchoredTarget T>
Tween Tweens::AnchorPos(T& r, Vec2 to, float duration) {
    std::function<Vec2()> get = [&r] { return static_cast<Vec2>(r.anchoredPosition()); };
    std::function<void(Vec2)> set = [&r](Vec2 v) { r.SetAnchoredPosition(v); };
    return To(std::move(get), std::move(set), to, duration, &r);
}

template <AnchoredTarget T>
Tween Tweens::AnchorPosX(T& r, float to, float duration) {
    std::function<float()> get = [&r] { return static_cast<Vec2>(r.anchoredPosition()).x; };
    std::function<void(float)> set = [&r](float x) {
        Vec2 p = r.anchoredPosition();
        p.x = x;
        r.SetAnchoredPosition(p);
    };
    return To(std::move(get), std::move(set), to, duration, &r);
}

template <AnchoredTarget T>
Tween Tweens::AnchorPosY(T& r, float to, float duration) {
    std::function<float()> get = [&r] { return static_cast<Vec2>(r.anchoredPosition()).y; };
    std::function<void(float)> set = [&r](float y) {
        Vec2 p = r.anchoredPosition();
        p.y = y;
        r.SetAnchoredPosition(p);
    };
    return To(std::move(get), std::move(set), to, duration, &r);
}

}  // namespace engine
