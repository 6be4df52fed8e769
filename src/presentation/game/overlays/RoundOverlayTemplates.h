#pragma once
// The round overlays' templates: the round result overlay with its checkered flag, the standing row and
// the progress marker it instantiates, and the round info overlay's banners.
namespace engine {
class Transform;
}
class GameplayResultOverlayView;
class GameplayRoundInfoOverlayView;

struct RoundOverlayTemplates {
    // The row and marker templates, in the game group (once).
    static void Register();
    static GameplayResultOverlayView* BuildResultOverlay(engine::Transform* parent);
    static GameplayRoundInfoOverlayView* BuildRoundInfoOverlay(engine::Transform* parent);
};
