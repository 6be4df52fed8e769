#pragma once
// The object templates of the end of a derby: the results screen with its two pages, the standing row,
// the progress slider and the flying coin (registered by name in the group "Game"), and the game scene's
// heads-up display. Drawn from the interface kit; layout numbers are canvas pixels on the 1080x1920
// reference canvas.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class GameEndView;
class GameHUDContainerView;

struct ResultsTemplates {
    static void Register();
    // The results screen, hidden, under the game container.
    static GameEndView* BuildGameEnd(engine::Transform* parent);
    // The heads-up display's view under its container object (which carries the canvas).
    static GameHUDContainerView* BuildHUDContainer(engine::GameObject& container);
};
