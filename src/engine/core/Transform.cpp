/*
 * Stores local placement and works out world placement from it on demand. A setter writes a local
 * value and calls MarkDirty, which flags the transform and its descendants; the next
 * localToWorldMatrix call rebuilds what is flagged, parents first, and caches it. World setters
 * turn their argument into the parent's space and then go through the local setters. Changes of
 * parent or sibling order also raise the global counters, so that results cached against those
 * counters are seen to be stale.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/TreeVersion.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::uint64_t g_treeVersion = 0;
std::uint64_t g_activityVersion = 1;  // above the zero a fresh object starts with
}  // namespace

std::uint64_t TreeVersion() {
    return g_treeVersion;
}

void TouchTree() {
    ++g_treeVersion;
    ++g_activityVersion;
}

std::uint64_t ActivityVersion() {
    return g_activityVersion;
}

void TouchActivity() {
    ++g_activityVersion;
}

// Walks the whole subtree even when it is already dirty, because the version has to rise on every
// move for those who compare it.
void Transform::MarkDirty() {
    _dirty = true;
    ++_version;
    OnTransformChanged();
    for (Transform* c : _children)
        c->MarkDirty();
}

const Mat4& Transform::localToWorldMatrix() const {
    // A clean flag stands for the parents too: building a matrix builds those above it first, and
    // MarkDirty flags downwards.
    if (_dirty) {
        Mat4 local = Mat4::TRS(_localPosition, _localRotation, _localScale);
        _world = _parent ? _parent->localToWorldMatrix() * local : local;
        _dirty = false;
    }
    return _world;
}

void Transform::SetLocalPosition(Vec3 p) {
    _localPosition = p;
    MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
    _localRotation = q.Normalized();
    MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
    _localScale = s;
    MarkDirty();
}

Vec3 Transform::position() const {
    return localToWorldMatrix().MultiplyPoint({0, 0, 0});
}

void Transform::SetPosition(Vec3 p) {
    // With an unrotated parent at (10, 0, 0) and scale 2, world (14, 0, 0) becomes local (2, 0,
    // 0).
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p);
}

Quat Transform::rotation() const {
    return _parent ? (_parent->rotation() * _localRotation).Normalized() : _localRotation;
}

void Transform::SetRotation(Quat q) {
    SetLocalRotation(_parent ? _parent->rotation().Inverse() * q : q);
}

// Multiplies the scales up the chain axis by axis and ignores rotations, so the skew of a rotated
// child under an unevenly scaled parent is not in the result.
Vec3 Transform::lossyScale() const {
    Vec3 s = _localScale;
    for (const Transform* p = _parent; p; p = p->_parent)
        s = Vec3::Scale(s, p->_localScale);
    return s;
}

Vec3 Transform::TransformPoint(Vec3 p) const {
    return localToWorldMatrix().MultiplyPoint(p);
}
Vec3 Transform::InverseTransformPoint(Vec3 p) const {
    return worldToLocalMatrix().MultiplyPoint(p);
}
// Turns by rotation alone, so scale has no effect here, while TransformVector goes through the
// matrix and is scaled.
Vec3 Transform::TransformDirection(Vec3 d) const {
    return rotation().Rotate(d);
}
Vec3 Transform::TransformVector(Vec3 v) const {
    return localToWorldMatrix().MultiplyVector(v);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->_parent)
        t = t->_parent;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    return _children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!_parent)
        return 0;
    auto& s = _parent->_children;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    auto& s = _parent->_children;
    s.erase(std::find(s.begin(), s.end(), this));
    // The limit is the size after the removal: in A, B, C, moving A to 2 or beyond gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
    TouchTree();
    ++_parent->_version;
    _parent->OnTransformChanged();
}

void Transform::SetAsLastSibling() {
    if (_parent)
        SetSiblingIndex(static_cast<int>(_parent->_children.size()));
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* c : _children)
        if (c->name() == childName)
            return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == ancestor)
            return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent)
        return;
    if (parent && parent->IsChildOf(this))
        return;  // would make a loop
    // World values have to be read before the links change, since they are derived through the old
    // parent.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    // A subtree that becomes a root stays in the scene it was in (kept-across-loads included), so
    // the next scene load still finds it.
    int formerScene = gameObject().scene();
    if (_parent) {
        auto& s = _parent->_children;
        s.erase(std::remove(s.begin(), s.end(), this), s.end());
        ++_parent->_version;
    }
    _parent = parent;
    // Comes after the new link and before activeInHierarchy is asked again, so that activity
    // remembered under the old parent is not reused.
    TouchTree();
    if (parent)
        parent->_children.push_back(this);
    else
        gameObject()._scene = formerScene;
    if (worldPositionStays) {
        _localPosition = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        _localRotation = parent ? (parent->rotation().Inverse() * worldRot).Normalized() : worldRot;
        Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
        // A parent scale of 0 cannot be undone, so the world scale is then taken as it is;
        // otherwise world 6 under parent 2 gives local 3.
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        _localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    MarkDirty();
    OnParentChanged();
    // Moving under an inactive parent (or out of one) switches the subtree like SetActive would.
    bool nowActive = gameObject().activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            World::Get().ActivateTree(gameObject());
        else
            World::Get().DeactivateTree(gameObject());
    }
}

void Transform::CopyPlacementFrom(const Transform& other) {
    _localPosition = other._localPosition;
    _localRotation = other._localRotation;
    _localScale = other._localScale;
    // Flags this transform alone, with no version change, no hook and no walk to children, so call
    // it before a child has built its matrix.
    _dirty = true;
}

}  // namespace engine
