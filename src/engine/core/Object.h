#pragma once
// Base of everything that lives in the scene: it knows whether it is still alive, and hands out a
// lifetime token so delayed work can check that before it touches the object.
#include <memory>

namespace engine {

using LifetimeToken = std::weak_ptr<const bool>;

class Object {
public:
    Object() : _alive(std::make_shared<bool>(true)) {}
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Expires when the object is destroyed.
    LifetimeToken Lifetime() const { return _alive; }
    // True from the moment Destroy was asked for (the object itself goes at the end of the frame).
    bool IsDestroyRequested() const { return _destroyRequested; }

protected:
    void MarkDestroyRequested() { _destroyRequested = true; }
    void KillLifetime() { _alive.reset(); }

private:
    friend class World;
    std::shared_ptr<const bool> _alive;
    bool _destroyRequested = false;
};

// A pointer that answers null once its object is gone.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : _p(p), _token(p ? p->Lifetime() : LifetimeToken{}) {}
    T* get() const { return _token.expired() ? nullptr : _p; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }

private:
    T* _p = nullptr;
    LifetimeToken _token;
};

}  // namespace engine
