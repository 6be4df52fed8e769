#pragma once
// Whether the player has finished the core tutorial part (the first derby), read from the saved
// tutorial collection: that picks the first scene after start-up.
namespace app {

struct CoreTutorialState {
    // False while the data layer holds no tutorial collection.
    static bool IsCorePartComplete();
};

}  // namespace app
