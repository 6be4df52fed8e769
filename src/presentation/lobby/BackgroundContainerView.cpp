/*
 * Puts the backdrop's canvases on their sorting layer at each show, then dresses the image by the
 * current scene: a tint in the game scene, a sprite looked up by scene name in the others. The
 * canvases are placed even when there is no image.
 */
#include "presentation/lobby/BackgroundContainerView.h"

#include "engine/render/AssetSprites.h"
#include "engine/render/Color.h"
#include "engine/ui/Image.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/scenes/SceneName.h"

void BackgroundContainerView::OnShow() {
    _canvases.Apply(SortingLayer);
    if (!_background)
        return;
    const std::string scene = LobbyServices::CurrentSceneName();
    if (scene == app::SceneName::Game) {
        GameManagerContainer* container = GameManagerContainer::Instance();
        const NormalModeManager* mode = container ? container->NormalMode() : nullptr;
        const auto derby = mode ? mode->NormalModeData() : nullptr;
        // Each step of this chain may give null. A gap, or a colour code that does not parse,
        // leaves the image's colour as it was.
        const auto config = derby ? derby->GetDerbyConfigData() : nullptr;
        engine::Color color;
        if (config && config->DerbyThemeConfigData &&
            engine::Color::TryParseHex(config->DerbyThemeConfigData->ThemeColorData.BaseColorCode, color))
            _background->SetColor(color);
        return;
    }
    // When no sprite is found, the image keeps the picture it has.
    if (auto sprite =
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBackgroundImageByScene(scene)))
        _background->SetSprite(sprite);
}
