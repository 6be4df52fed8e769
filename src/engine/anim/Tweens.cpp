/*
 * Builds the tweens behind the Tweens shortcuts and works out the values they apply. A shortcut
 * fills in a node, ties it to a target where there is one, and registers it before a handle goes
 * back to the caller. From then on the node works in two steps: Startup captures the starting
 * value and settles the end, and Render turns a time into an eased fraction and writes the blended
 * value. Render therefore relies on Startup having run first. Transforms, rotations and paths have
 * their own nodes, while other values go through getters and setters.
 */
#include "engine/anim/Tweens.h"

#include <cmath>

#include "engine/anim/TweenNode.h"
#include "engine/core/Transform.h"

namespace engine {
namespace detail {
namespace {

float Lerp1(float a, float b, double e) {
    return static_cast<float>(a + (b - a) * e);
}
float Mix(float a, float b, double e) {
    return Lerp1(a, b, e);
}
int Mix(int a, int b, double e) {
    return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * e));
}
Vec2 Mix(Vec2 a, Vec2 b, double e) {
    return {Lerp1(a.x, b.x, e), Lerp1(a.y, b.y, e)};
}
Vec3 Mix(Vec3 a, Vec3 b, double e) {
    return {Lerp1(a.x, b.x, e), Lerp1(a.y, b.y, e), Lerp1(a.z, b.z, e)};
}
Rgba Mix(const Rgba& a, const Rgba& b, double e) {
    return {Lerp1(a.r, b.r, e), Lerp1(a.g, b.g, e), Lerp1(a.b, b.b, e), Lerp1(a.a, b.a, e)};
}

// Eased fraction for time t. A duration of zero skips the division and counts as finished, so such
// a tween lands straight on its end value.
double Progress(const TweenNode& n, double t) {
    double d = n.Duration();
    return d > 0 ? EaseValue(n.ease, t / d, n.easeParams) : 1.0;
}

// Blends two rotations along the arc between them at constant angular speed. Expects unit
// quaternions, since the dot product is read as the cosine of the angle.
Quat Slerp(Quat a, Quat b, double t) {
    double dot = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // A quaternion and its negation are the same rotation, so flipping b picks the shorter way.
    // From 0 to 270 degrees about z the dot is cos 135, about -0.71, and after the flip the turn
    // runs 90 degrees backwards.
    if (dot < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        dot = -dot;
    }
    double wa, wb;
    // Nearly equal rotations make the sine below approach zero, so plain linear weights replace
    // the division by it. The final normalizing restores unit length.
    if (dot > 0.9995) {
        wa = 1 - t;
        wb = t;
    } else {
        double theta = std::acos(std::min(1.0, dot));
        double s = std::sin(theta);
        // For a 90 degree turn theta is 45 degrees, and at t = 0.5 both weights are 0.383 / 0.707,
        // about 0.54.
        wa = std::sin((1 - t) * theta) / s;
        wb = std::sin(t * theta) / s;
    }
    Quat q{static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
           static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb)};
    return q.Normalized();
}

// Position and scale channels of a transform, without a std::function per step.
enum class Channel { Position, PositionX, PositionY, Local, LocalX, LocalY, Scale, ScaleX, ScaleY };

// Plays one channel of a transform. The start is read when the tween starts, not when it is made,
// so earlier movement is taken into account. tr is a plain pointer and must outlive the steps,
// which is why the makers also pass the transform as target.
class TransformNode : public TweenNode {
public:
    Transform* tr = nullptr;
    Channel channel = Channel::Position;
    Vec3 to{};

protected:
    Vec3 Read() const {
        switch (channel) {
            case Channel::Position:
            case Channel::PositionX:
            case Channel::PositionY:
                return tr->position();
            case Channel::Local:
            case Channel::LocalX:
            case Channel::LocalY:
                return tr->localPosition();
            default:
                return tr->localScale();
        }
    }
    void Startup() override {
        _from = Read();
        // A relative tween treats the given value as an offset: from x = 3 with to.x = 2 it ends
        // at 5.
        Vec3 end = relative ? _from + to : to;
        // Single axes take only their own axis from the end value.
        switch (channel) {
            case Channel::PositionX:
            case Channel::LocalX:
            case Channel::ScaleX:
                _end = {end.x, 0, 0};
                break;
            case Channel::PositionY:
            case Channel::LocalY:
            case Channel::ScaleY:
                _end = {0, end.y, 0};
                break;
            default:
                _end = end;
        }
    }
    void Render(double t, bool) override {
        double e = Progress(*this, t);
        switch (channel) {
            case Channel::Position:
                tr->SetPosition(Mix(_from, _end, e));
                break;
            case Channel::Local:
                tr->SetLocalPosition(Mix(_from, _end, e));
                break;
            case Channel::Scale:
                tr->SetLocalScale(Mix(_from, _end, e));
                break;
            // Single axes read the whole vector again at each step and replace only their own
            // component. Writing back the captured start instead would undo a tween or script that
            // moves the other axis meanwhile.
            case Channel::PositionX: {
                Vec3 p = tr->position();
                p.x = Lerp1(_from.x, _end.x, e);
                tr->SetPosition(p);
                break;
            }
            case Channel::PositionY: {
                Vec3 p = tr->position();
                p.y = Lerp1(_from.y, _end.y, e);
                tr->SetPosition(p);
                break;
            }
            case Channel::LocalX: {
                Vec3 p = tr->localPosition();
                p.x = Lerp1(_from.x, _end.x, e);
                tr->SetLocalPosition(p);
                break;
            }
            case Channel::LocalY: {
                Vec3 p = tr->localPosition();
                p.y = Lerp1(_from.y, _end.y, e);
                tr->SetLocalPosition(p);
                break;
            }
            case Channel::ScaleX: {
                Vec3 s = tr->localScale();
                s.x = Lerp1(_from.x, _end.x, e);
                tr->SetLocalScale(s);
                break;
            }
            case Channel::ScaleY: {
                Vec3 s = tr->localScale();
                s.y = Lerp1(_from.y, _end.y, e);
                tr->SetLocalScale(s);
                break;
            }
        }
    }

private:
    Vec3 _from{}, _end{};
};

// Turns a transform either by blending Euler angles or by slerping quaternions. Startup makes that
// choice once and fills only the pair of endpoints that Render will use.
class RotationNode : public TweenNode {
public:
    Transform* tr = nullptr;
    bool local = false;
    RotateMode mode = RotateMode::Shortest;
    Vec3 to{};

protected:
    void Startup() override {
        Quat q = local ? tr->localRotation() : tr->rotation();
        // A quaternion cannot tell 720 degrees from 0, so whole turns have to be counted in
        // angles. Relative turns take this way whatever the mode: -360 about z passes -180 halfway
        // relative to its start.
        _byAngles = relative || mode == RotateMode::FullTurns;
        if (_byAngles) {
            _fromEuler = q.EulerAngles();
            _toEuler = relative ? _fromEuler + to : to;
        } else {
            _fromQ = q;
            _toQ = Quat::Euler(to);
        }
    }
    void Render(double t, bool) override {
        double e = Progress(*this, t);
        Quat q = _byAngles ? Quat::Euler(Mix(_fromEuler, _toEuler, e)) : Slerp(_fromQ, _toQ, e);
        if (local)
            tr->SetLocalRotation(q);
        else
            tr->SetRotation(q);
    }

private:
    bool _byAngles = false;
    Vec3 _fromEuler{}, _toEuler{};
    Quat _fromQ{}, _toQ{};
};

// Moves a transform along a curve and can turn it to face the way it goes. The curve is built at
// startup because its first point is wherever the object is by then.
class PathNode : public TweenNode {
public:
    Transform* tr = nullptr;
    std::vector<Vec3> points;
    PathOptions options;

protected:
    void Startup() override {
        Vec3 from = options.local ? tr->localPosition() : tr->position();
        _curve = PathCurve(from, points, options.type, options.resolution);
    }
    void Render(double t, bool) override {
        float p = static_cast<float>(Progress(*this, t));
        Vec3 at = _curve.PointAt(p);
        if (options.local)
            tr->SetLocalPosition(at);
        else
            tr->SetPosition(at);
        if (!options.orientToPath)
            return;
        // The floor keeps the two sample points apart even when lookAhead is zero or negative, as
        // they are needed to get a direction.
        float ahead = std::max(1e-4f, options.lookAhead);
        Vec3 a = at, b = _curve.PointAt(p + ahead);
        // Near the end there is no path left to look along, so the facing is taken from the last
        // stretch instead. With a lookAhead of 0.01 and p = 0.995, it looks from 0.99 to 1.
        if (p + ahead > 1) {
            a = _curve.PointAt(std::max(0.0f, 1 - ahead));
            b = _curve.PointAt(1);
        }
        Vec3 dir = b - a;
        // Without movement in the plane there is no direction to face, so the rotation is left as
        // it was.
        if (dir.x * dir.x + dir.y * dir.y < 1e-12f)
            return;
        float angle = std::atan2(dir.y, dir.x) * kRad2Deg;
        // An unrotated up axis already points at 90 degrees. A path heading right has angle 0, and
        // a turn of -90 brings the up axis onto it.
        if (options.mode == PathMode::TopDown2D)
            angle -= 90.0f;
        Quat q = Quat::Euler({0, 0, angle});
        if (options.local)
            tr->SetLocalRotation(q);
        else
            tr->SetRotation(q);
    }

private:
    PathCurve _curve;
};

}  // namespace

// The getter is read only if no start was given. The end goes into its own field, leaving the
// caller's value untouched; a relative tween with start 2 and end 3 finishes at 5.
template <class T>
void ValueNode<T>::Startup() {
    if (!fromGiven && getter)
        start = getter();
    endValue = relative ? start + end : end;
}

template <class T>
void ValueNode<T>::Render(double t, bool) {
    if (setter)
        setter(Mix(start, endValue, Progress(*this, t)));
}

// The member bodies live in this source file, so the types used elsewhere must be instantiated
// here. A new value type needs a line here and a matching Mix.
template class ValueNode<float>;
template class ValueNode<int>;
template class ValueNode<Vec2>;
template class ValueNode<Vec3>;
template class ValueNode<Rgba>;

}  // namespace detail

namespace {

// Creates a node with its target set. Negative and NaN durations both fail the comparison and
// become 0.
template <class N>
std::shared_ptr<N> Make(float duration, const Object* target) {
    auto n = std::make_shared<N>();
    n->duration = duration > 0 ? duration : 0;
    detail::SetTarget(n.get(), target);
    return n;
}

// Last step of the makers: the node's fields are filled in before it is registered, so it is
// complete once the tween system knows it.
Tween Finish(const std::shared_ptr<detail::TweenNode>& n) {
    detail::Register(n);
    return detail::WrapTween(n);
}

Tween ChannelTween(Transform& t, detail::Channel c, Vec3 to, float duration) {
    auto n = Make<detail::TransformNode>(duration, &t);
    n->tr = &t;
    n->channel = c;
    n->to = to;
    return Finish(n);
}

template <class T, class G, class S>
Tween MakeValue(G getter, S setter, T to, float duration, const Object* target) {
    auto n = Make<detail::ValueNode<T>>(duration, target);
    n->getter = std::move(getter);
    // Wrapping an empty function would give a setter that looks usable and throws when called.
    // Leaving it unset lets Render skip it.
    if (setter)
        n->setter = [s = std::move(setter)](const T& v) { s(v); };
    n->end = to;
    return Finish(n);
}

// The start is fixed here, so no getter is needed. There is no target either, so the tween is not
// tied to an object's lifetime unless one is set on it later.
template <class T>
Tween MakeFromTo(T from, T to, float duration, std::function<void(T)> onUpdate) {
    auto n = Make<detail::ValueNode<T>>(duration, nullptr);
    n->start = from;
    n->fromGiven = true;
    n->end = to;
    if (onUpdate)
        n->setter = [s = std::move(onUpdate)](const T& v) { s(v); };
    return Finish(n);
}

Tween Rotation(Transform& t, Vec3 to, float duration, RotateMode mode, bool local) {
    auto n = Make<detail::RotationNode>(duration, &t);
    n->tr = &t;
    n->to = to;
    n->mode = mode;
    n->local = local;
    return Finish(n);
}

}  // namespace

using C = detail::Channel;

Tween Tweens::Move(Transform& t, Vec3 to, float d) {
    return ChannelTween(t, C::Position, to, d);
}
// The zeros for the other axes are placeholders that are never written to the transform.
Tween Tweens::MoveX(Transform& t, float to, float d) {
    return ChannelTween(t, C::PositionX, {to, 0, 0}, d);
}
Tween Tweens::MoveY(Transform& t, float to, float d) {
    return ChannelTween(t, C::PositionY, {0, to, 0}, d);
}
Tween Tweens::LocalMove(Transform& t, Vec3 to, float d) {
    return ChannelTween(t, C::Local, to, d);
}
Tween Tweens::LocalMoveX(Transform& t, float to, float d) {
    return ChannelTween(t, C::LocalX, {to, 0, 0}, d);
}
Tween Tweens::LocalMoveY(Transform& t, float to, float d) {
    return ChannelTween(t, C::LocalY, {0, to, 0}, d);
}
Tween Tweens::Scale(Transform& t, Vec3 to, float d) {
    return ChannelTween(t, C::Scale, to, d);
}
Tween Tweens::Scale(Transform& t, float s, float d) {
    return ChannelTween(t, C::Scale, {s, s, s}, d);
}
Tween Tweens::ScaleX(Transform& t, float to, float d) {
    return ChannelTween(t, C::ScaleX, {to, 0, 0}, d);
}
Tween Tweens::ScaleY(Transform& t, float to, float d) {
    return ChannelTween(t, C::ScaleY, {0, to, 0}, d);
}

Tween Tweens::Rotate(Transform& t, Vec3 to, float d, RotateMode mode) {
    return Rotation(t, to, d, mode, false);
}
Tween Tweens::LocalRotate(Transform& t, Vec3 to, float d, RotateMode mode) {
    return Rotation(t, to, d, mode, true);
}

Tween Tweens::Path(Transform& t, std::vector<Vec3> points, float duration, PathOptions options) {
    auto n = Make<detail::PathNode>(duration, &t);
    n->tr = &t;
    n->points = std::move(points);
    n->options = options;
    return Finish(n);
}

// The overloads differ only in value type. The widget shortcuts in the header end up here too,
// with the widget as target.
Tween Tweens::To(std::function<float()> g, std::function<void(float)> s, float to, float d,
                 const Object* target) {
    return MakeValue<float>(std::move(g), std::move(s), to, d, target);
}
Tween Tweens::To(std::function<int()> g, std::function<void(int)> s, int to, float d, const Object* target) {
    return MakeValue<int>(std::move(g), std::move(s), to, d, target);
}
Tween Tweens::To(std::function<Vec2()> g, std::function<void(Vec2)> s, Vec2 to, float d,
                 const Object* target) {
    return MakeValue<Vec2>(std::move(g), std::move(s), to, d, target);
}
Tween Tweens::To(std::function<Vec3()> g, std::function<void(Vec3)> s, Vec3 to, float d,
                 const Object* target) {
    return MakeValue<Vec3>(std::move(g), std::move(s), to, d, target);
}
Tween Tweens::To(std::function<Rgba()> g, std::function<void(Rgba)> s, Rgba to, float d,
                 const Object* target) {
    return MakeValue<Rgba>(std::move(g), std::move(s), to, d, target);
}

Tween Tweens::Value(float from, float to, float d, std::function<void(float)> onUpdate) {
    return MakeFromTo<float>(from, to, d, std::move(onUpdate));
}
Tween Tweens::Value(int from, int to, float d, std::function<void(int)> onUpdate) {
    return MakeFromTo<int>(from, to, d, std::move(onUpdate));
}

}  // namespace engine
