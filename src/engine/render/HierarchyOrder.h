#pragma once
// Position of each object in a walk of the scene tree (roots in creation order, each parent before
// its children, children in sibling order). It breaks ties in draw order: later draws on top.
#include <cstdint>
#include <unordered_map>

namespace engine {

class GameObject;

class HierarchyOrder {
public:
    // Walks the whole scene once, unless its tree has not changed since the last walk.
    void Rebuild();
    // -1 for objects not seen in the last walk.
    int Of(const GameObject* object) const;

private:
    std::unordered_map<const GameObject*, int> _index;
    bool _built = false;
    std::uint64_t _builtVersion = 0;
};

}  // namespace engine
