/*
 * Turns a racer's standing into a sprite and a tint, and does so again each time the racer reports
 * a new standing. SetRacer stores the racer and the field's numbers without drawing; Init then
 * switches on the player or the AI image, draws it and subscribes. The handler captures this view,
 * so it has to be removed before the view goes, which OnDestroy does through Unsubscribe.
 */
#include "presentation/game/progress/GameplayProgressInfoRacerView.h"

#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "framework/core/ZExtensions.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {
// In a field of at most three every racer wears its podium colour.
constexpr int kPodiumFieldLimit = 4;

std::string PodiumName(int standing) {
    return app::SpriteResourceProvider::GetRacerProgressStandingColorName(standing);
}
}  // namespace

GameplayProgressInfoRacerView::Look GameplayProgressInfoRacerView::LookOf(bool isPlayer, int standing,
                                                                          int racerCount, int qualified) {
    // A count of zero or less means there is no qualifying line, so every standing is safe. With 3
    // qualifying, standing 3 is safe and standing 4 is not.
    const bool safe = qualified <= 0 || qualified >= standing;
    const bool few = racerCount < kPodiumFieldLimit;
    if (isPlayer)
        return {"Image_Game_ProgressInfo_Racer_" + (few ? PodiumName(standing) : (safe ? "Green" : "Red")),
                "#FFFFFF"};
    // A small field passes true even for a racer outside the qualifying places: standing 2 of 3
    // with 1 qualifying gets the safe tint.
    return {"Image_Game_ProgressInfo_Racer_Circle_" + (few ? PodiumName(standing) : std::string("White")),
            app::ColorProvider::GetAIRacerProgressInfoColor(safe || few)};
}

void GameplayProgressInfoRacerView::SetRacer(GameplayRacerDataPtr racer, int racerCount, int qualified) {
    // Has to run before _racer is replaced, because Unsubscribe takes the token back from the
    // racer still held; the old one would otherwise keep calling this view.
    Unsubscribe();
    _racer = std::move(racer);
    _racerCount = racerCount;
    _qualified = qualified;
}

void GameplayProgressInfoRacerView::Init() {
    if (!_racer)
        return;
    const bool isPlayer = _racer->RacerType == RacerType::Player;
    if (_player)
        _player->gameObject().SetActive(isPlayer);
    if (_ai)
        _ai->gameObject().SetActive(!isPlayer);
    RefreshImages();
    // A repeated Init draws again but adds no second handler. SetRacer clears the flag, so the
    // next Init subscribes to the new racer.
    if (!_subscribed) {
        _subscribed = true;
        _token =
            _racer->RacerStandingChangedEvent.Add([this](GameplayRacerData*, const framework::ZEventArgs&) {
                RefreshImages();
                if (_onStandingChanged)
                    _onStandingChanged();
            });
    }
}

void GameplayProgressInfoRacerView::RefreshImages() {
    if (!_racer)
        return;
    const bool isPlayer = _racer->RacerType == RacerType::Player;
    _look = LookOf(isPlayer, _racer->Standing, _racerCount, _qualified);
    const bool safe = _qualified <= 0 || _qualified >= _racer->Standing;
    const bool few = _racerCount < kPodiumFieldLimit;
    engine::Image* image = isPlayer ? _player.get() : _ai.get();
    if (!image)
        return;
    auto sprite = isPlayer
                      ? app::SpriteResourceProvider::GetPlayerRacerInfoSprite(_racer->Standing, safe, few)
                      : app::SpriteResourceProvider::GetAIRacerInfoSprite(_racer->Standing, few);
    // With no sprite to draw the image keeps its former one, while the tint below is still
    // applied.
    if (auto drawn = engine::AssetSprites::Get(sprite))
        image->SetSprite(std::move(drawn));
    framework::ZExtensions::SetColor(*image, _look.colorHex);
}

void GameplayProgressInfoRacerView::RefreshSliderProgress(float x) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        engine::Vec2 at = rect->anchoredPosition();
        at.x = x;
        rect->SetAnchoredPosition(at);
    }
}

void GameplayProgressInfoRacerView::Unsubscribe() {
    if (_subscribed && _racer)
        _racer->RacerStandingChangedEvent.Remove(_token);
    _subscribed = false;
    _token = {};
}

void GameplayProgressInfoRacerView::OnDestroy() {
    Unsubscribe();
}
