#pragma once
// The paint bucket of the colour-haze booster: upright with paint of the target colour while it flies,
// tipped over with the paint spilling once it has landed. It fades Duration seconds after it is played
// and then goes.
#include "data/config/board/BoardTileEnums.h"
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZBehaviour.h"

class GameplayBoosterColorHazeBucketVFXUIData final : public framework::ZBehaviourData {
public:
    GameplayBoosterColorHazeBucketVFXUIData(::BoardTileColorType color, engine::Vec3 position, float duration,
                                            float splashFadeDuration, bool isBucketDown)
        : BoardTileColorType(color),
          Position(position),
          Duration(duration),
          SplashFadeDuration(splashFadeDuration),
          IsBucketDown(isBucketDown) {}
    void UpdateIsBucketDown(bool isBucketDown) { IsBucketDown = isBucketDown; }

    ::BoardTileColorType BoardTileColorType;
    engine::Vec3 Position;
    float Duration;
    float SplashFadeDuration;
    // Which of the two looks a refresh shows.
    bool IsBucketDown;
};

class GameplayBoosterColorHazeBucketVFXUI final
    : public framework::ZBehaviour<GameplayBoosterColorHazeBucketVFXUIData> {
public:
    static constexpr const char* TemplateName = "GameplayBoosterColorHazeBucketVFXUI";

    struct Parts {
        engine::SpriteRenderer* imgBucketDown = nullptr;
        engine::SpriteRenderer* imgBucketTitle = nullptr;
        engine::SpriteRenderer* imgBucketBody = nullptr;
        engine::SpriteRenderer* imgBucketSplash = nullptr;
        engine::GameObject* goColorHazeBucketVFX = nullptr;
        engine::GameObject* goColorHazeBucketDefault = nullptr;
        engine::GameObject* goColorHazeBucketDown = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    void PlayBucketVFX();

protected:
    void OnShow() override;
    void OnRefresh() override;
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }

private:
    Parts _parts;
};
