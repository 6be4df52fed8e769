#pragma once
// The line-up screen: the environment's backdrop behind one card per racer. Showing it calls the racers
// to the start and lets the crowd in; hiding it lets the crowd go quiet (the call ends on its own).
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "framework/mvc/ZView.h"
#include "presentation/game/overlays/GameplayMatchmakingModel.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

class GameplayMatchmakingView
    : public framework::ZView<GameplayMatchmakingModel, GameplayMatchmakingModelData> {
public:
    static constexpr const char* RaceCallSound = "Game_MatchmakingRaceCall_SfxAudioData";
    static constexpr const char* CrowdSound = "Game_Race_MatchmakingCrowdEffect_SfxAudioData";

    void SetParts(engine::Image* background, engine::Transform* racerContainer);
    engine::Transform* TransformRacerContainer() const { return _racerContainer.get(); }

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::Image> _background;
    engine::Ref<engine::Transform> _racerContainer;
};
