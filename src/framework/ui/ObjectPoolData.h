#pragma once
// The authored set-up of a pool of scene objects: what to copy and how many copies to make up front.
#include <functional>

namespace engine {
class GameObject;
}  // namespace engine

namespace framework {

struct ObjectPoolData {
    // Builds one fresh copy of the pooled object at the top of the scene and returns its root.
    std::function<engine::GameObject*()> objectToPool;
    int amountToPool = 0;
    // Kept with the authored data; the pool grows whenever it runs dry, whatever this says, because a
    // caller that asks for a copy has no way to go on without one.
    bool shouldExpand = true;
};

}  // namespace framework
