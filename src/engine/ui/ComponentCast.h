#pragma once
// Casts from a component to one of its classes or interfaces, for the interface passes that ask every
// component of every object each frame. The answer depends only on the component's most-derived
// class, so it is worked out once per class (with dynamic_cast) and kept as a pointer offset.
#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine {

template <class T>
T* ComponentCast(Component* c) {
    if (!c)
        return nullptr;
    static constexpr std::ptrdiff_t kNot = PTRDIFF_MIN;
    static std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
    const std::type_info* type = &typeid(*c);
    auto it = offsets.find(type);
    if (it == offsets.end()) {
        T* t = dynamic_cast<T*>(c);
        std::ptrdiff_t off = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
        it = offsets.emplace(type, off).first;
    }
    if (it->second == kNot)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + it->second);
}

template <class T>
T* ComponentCast(const Component* c) {
    return ComponentCast<T>(const_cast<Component*>(c));
}

// The first enabled component of kind T on an object (not counting ones being destroyed).
template <class T>
T* FirstEnabledComponent(const GameObject& go) {
    for (auto& c : go.components())
        if (!c->IsDestroyRequested() && c->enabled())
            if (T* t = ComponentCast<T>(c.get()))
                return t;
    return nullptr;
}

}  // namespace engine
