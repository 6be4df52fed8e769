/*
 * Shows a booster badge by scaling its root up from nothing and folding it away again. Show
 * dresses the badge from the booster's data, and each use then schedules one open and one close.
 * Hide cancels what is still scheduled by replacing a shared token that the callbacks watch. The
 * played state is recorded even when there is no root to animate.
 */
#include "presentation/game/race/GameplayRacerBoosterInfoUI.h"

#include "data/config/booster/BoosterConfigData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {
constexpr float kOpenDuration = 0.3f;
constexpr float kCloseDuration = 0.25f;
}  // namespace

GameplayRacerBoosterInfoUI::GameplayRacerBoosterInfoUI(GameplayRacerBoosterInfoUIData data, Parts parts)
    : _data(std::move(data)), _parts(parts) {}

GameplayRacerBoosterInfoUI::~GameplayRacerBoosterInfoUI() {
    Hide();
}

engine::GameObject* GameplayRacerBoosterInfoUI::Root() const {
    return _parts.root.get();
}

// The badge is folded before the data is checked, so a racer without a booster is left with a
// hidden badge. The parts keep their earlier look in that case.
void GameplayRacerBoosterInfoUI::Show() {
    _state.clear();
    if (engine::GameObject* root = Root()) {
        root->transform().SetLocalScale({0, 0, 1});
        root->SetActive(false);
    }
    const BoosterConfigData* config = _data.BoosterData ? _data.BoosterData->ConfigData.get() : nullptr;
    if (!config)
        return;
    // A booster without rank data is drawn as bronze.
    const StarRank rank = config->RankConfigData ? config->RankConfigData->Rank : StarRank::Bronze;
    if (_parts.imgBooster)
        _parts.imgBooster->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItem(config->BoosterType)));
    _backgroundHex = app::ColorProvider::GetBoosterItemBackgroundHex(rank);
    if (_parts.imgBoosterBg)
        framework::ZExtensions::SetColor(*_parts.imgBoosterBg, _backgroundHex);
    if (_parts.imgBoosterFrame)
        _parts.imgBoosterFrame->SetSprite(
            engine::AssetSprites::Get(app::SpriteResourceProvider::GetBoosterItemFrame(rank)));
}

void GameplayRacerBoosterInfoUI::Hide() {
    // The old token had this object as its only owner, so replacing it expires the weak pointers
    // in callbacks already scheduled. Uses after this point watch the new token.
    _alive = std::make_shared<bool>(true);
    if (engine::GameObject* root = Root()) {
        engine::Tweens::Kill(&root->transform());
        root->SetActive(false);
    }
    _state.clear();
}

void GameplayRacerBoosterInfoUI::PlayBoosterUsedAnimation() {
    ++_usedPlays;
    // The sequence is not kept: each use brings its own close.
    std::weak_ptr<bool> alive = _alive;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.InsertCallback(0, [this, alive] {
        if (!alive.expired())
            PlayOpenAnimation();
    });
    // With a sequence of 2 seconds and uses at 0 and 1, closes come at 2 and at 3; the first close
    // is not cancelled by the second use.
    sequence.InsertCallback(GameplayAnimationConfig::BOOSTER_SEQUENCE_ANIMATION_DURATION, [this, alive] {
        if (!alive.expired())
            PlayCloseAnimation();
    });
}

void GameplayRacerBoosterInfoUI::PlayOpenAnimation() {
    _state = OpenState;
    engine::GameObject* root = Root();
    if (!root)
        return;
    engine::Transform& t = root->transform();
    // Ends a close still running, so that two tweens do not pull on the same scale.
    engine::Tweens::Kill(&t);
    root->SetActive(true);
    t.SetLocalScale({0, 0, 1});
    engine::Tweens::Scale(t, 1.0f, kOpenDuration).SetEase(engine::Ease::OutBack);
}

void GameplayRacerBoosterInfoUI::PlayCloseAnimation() {
    _state = CloseState;
    engine::GameObject* root = Root();
    if (!root)
        return;
    engine::Transform& t = root->transform();
    engine::Tweens::Kill(&t);
    // The tween can outlast this badge, so it holds its own reference to the root and checks it
    // before switching the object off.
    engine::Ref<engine::GameObject> held = root;
    engine::Tweens::Scale(t, 0.0f, kCloseDuration).SetEase(engine::Ease::InBack).OnComplete([held] {
        if (engine::GameObject* object = held.get())
            object->SetActive(false);
    });
}
