#pragma once
// Puts the store's five purchase popups into a scene's popup pool, each under the name the store
// manager asks for.
namespace engine {
class Transform;
}  // namespace engine

struct StorePurchasePopups {
    static void Build(engine::Transform* pool);
};
