#pragma once
// The round overlays' templates: the round result overlay with its checkered flag, the standing row and
// the progress marker it instantiates, and the round info overlay's banners.
#include "engine/core/Math.h"

namespace engine {
class Transform;
}
class GameplayResultOverlayView;
class GameplayRoundInfoOverlayView;

struct RoundOverlayTemplates {
    // The title block the flag shows above the standings, in canvas pixels from the screen's centre: it
    // ends left of the settings button, and its lettering area (right of the race block's flag logo) is
    // where the race-finished overlay writes its title, so that title covers no standing row.
    static constexpr engine::Vec2 TitleBlockPosition{-50, 660};
    static constexpr engine::Vec2 TitleBlockSize{820, 200};
    static constexpr engine::Vec2 RaceTitlePosition{30, 666};
    static constexpr engine::Vec2 RaceTitleSize{600, 120};
    static constexpr float RaceTitleFontSize = 64;

    // The row and marker templates, in the game group (once).
    static void Register();
    static GameplayResultOverlayView* BuildResultOverlay(engine::Transform* parent);
    static GameplayRoundInfoOverlayView* BuildRoundInfoOverlay(engine::Transform* parent);
};
