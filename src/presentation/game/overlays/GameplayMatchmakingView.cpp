/*
 * Sets the backdrop for the derby's environment and ties the crowd sound to the screen's visible
 * time. Showing starts the race call and the crowd; hiding stops the crowd alone.
 */
#include "presentation/game/overlays/GameplayMatchmakingView.h"

#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/SpriteResourceProvider.h"

void GameplayMatchmakingView::SetParts(engine::Image* background, engine::Transform* racerContainer) {
    _background = background;
    _racerContainer = racerContainer;
}

void GameplayMatchmakingView::OnShow() {
    // If the sprite cannot be found the image keeps its present one, and the sounds below start
    // regardless.
    if (engine::Image* background = _background.get(); background && _model)
        if (auto sprite = engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetRaceMatchmakingBgSprite(_model->Environment())))
            background->SetSprite(std::move(sprite));
    IGameSceneContext& context = GameSceneContext::Current();
    context.PlaySound(RaceCallSound);
    context.PlaySound(CrowdSound);
}

void GameplayMatchmakingView::OnHide() {
    GameSceneContext::Current().StopSound(CrowdSound);
}
