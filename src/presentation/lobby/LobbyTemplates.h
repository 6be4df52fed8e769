#pragma once
// The object templates of the lobby: the root screen "LobbyView" with its layers, and the pieces it is
// made of, which other screens (and tests) build on their own. Each builder makes the object tree with
// its components, hands the view its widgets and returns the view.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class BackgroundContainerView;
class CurrencyHUDItemView;
class EnergyHUDItemView;
class LobbyHUDContainerView;
class LobbyPageView;
class LobbySettingsLayerView;
class LobbyView;
class MenuBarItemView;
class MenuContainerView;
class ProfileHUDItemView;
class TrophyHUDItemView;

struct LobbyTemplates {
    // The whole lobby screen, at the top of the scene.
    static LobbyView* BuildLobbyView();

    // The layers, each a canvas of its own under `parent`.
    static BackgroundContainerView* BuildBackground(engine::Transform* parent);
    static MenuContainerView* BuildMenuContainer(engine::Transform* parent);
    static LobbyHUDContainerView* BuildHUDContainer(engine::Transform* parent);
    static LobbySettingsLayerView* BuildSettingsLayer(engine::Transform* parent);

    // The counters, centred at `position` in their parent's rectangle.
    static ProfileHUDItemView* BuildProfileItem(engine::Transform* parent, engine::Vec2 position);
    static CurrencyHUDItemView* BuildCurrencyItem(engine::Transform* parent, engine::Vec2 position);
    static EnergyHUDItemView* BuildEnergyItem(engine::Transform* parent, engine::Vec2 position);
    static TrophyHUDItemView* BuildTrophyItem(engine::Transform* parent, engine::Vec2 position);
};
