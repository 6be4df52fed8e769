#pragma once
// A standing row: the rank on its medal (gold, silver, bronze for the top three, plain below), the
// row's frame, and once filled the horse, its name, the gold of the standing and the race time; the
// player's row in green with a dark green border.
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/results/GameEndRacerItemModel.h"

class GameplayRoundData;

class GameEndRacerItemView : public framework::ZView<GameEndRacerItemModel, GameEndRacerItemModelData> {
public:
    static constexpr const char* TemplateName = "GameEndRacerItemView";

    struct Parts {
        engine::Image* frame = nullptr;
        engine::Image* player = nullptr;
        engine::Image* rank = nullptr;
        engine::Image* rankNormal = nullptr;
        engine::Image* rankShadow = nullptr;
        engine::Image* reward = nullptr;
        framework::BorderedTextUIComponent* playerName = nullptr;
        framework::BorderedTextUIComponent* rankText = nullptr;
        framework::BorderedTextUIComponent* rewardText = nullptr;
        framework::BorderedTextUIComponent* time = nullptr;
        engine::Text* coming = nullptr;
        engine::GameObject* finishedRacerContainer = nullptr;
        engine::GameObject* horseContainer = nullptr;
        engine::GameObject* rewardContainer = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Views() const { return _parts; }

    // Where the gold icon is in the world: the coins of the player's row fly from it.
    engine::Vec3 GetRewardImagePosition() const;

    // The shown gold of a standing: the currency reward the round pays for it, "0" otherwise.
    static std::string RewardText(int standing, const GameplayRoundData* round);
    static std::string TimeText(float seconds);

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    void InitImages();
    void InitTexts();
    void InitContainers();
    void RefreshImages();
    void RefreshTexts();
    void RefreshContainers();

    Parts _parts;
};
