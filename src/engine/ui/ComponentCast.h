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
    // The classes met lately, by a few bits of their address: most casts find theirs here.
    struct Recent {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = kNot;
    };
    static Recent recent[16];
    const std::type_info* type = &typeid(*c);
    Recent& slot = recent[(reinterpret_cast<std::uintptr_t>(type) >> 4) & 15];
    if (slot.type != type) {
        auto it = offsets.find(type);
        if (it == offsets.end()) {
            T* t = dynamic_cast<T*>(c);
            std::ptrdiff_t off = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNot;
            it = offsets.emplace(type, off).first;
        }
        slot = {type, it->second};
    }
    if (slot.offset == kNot)
        return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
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
