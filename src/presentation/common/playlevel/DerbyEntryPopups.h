#pragma once
// Puts the popups a derby is entered through into a scene's popup pool: the play-level popup, the
// booster selection, and the booster gift and buy-one-booster popups the selection may open. The lobby
// and the game scene (for the next derby) both hold them.
namespace engine {
class Transform;
}  // namespace engine

struct DerbyEntryPopups {
    static void Build(engine::Transform* pool);
};
