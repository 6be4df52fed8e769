/*
 * Fills a line-up card from its racer and switches it between waiting and arrived. Showing
 * resolves the horse record first, then fills each part from it and lays the name out last. A card
 * that arrives later is refreshed and plays its arrival animation, whose finish event stops the
 * horse's run and reveals the booster badge. The model's active flag picks the state, and the
 * booster lookup made on showing is kept for that later step.
 */
#include "presentation/game/overlays/MatchmakingRacerView.h"

#include <fmt/format.h>

#include "engine/anim/Tweens.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/render/Color.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ScalableBorderedTextUIComponent.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "presentation/common/widgets/TextCut.h"
#include "presentation/game/overlays/MatchmakingHorseInfoConditionItemUI.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/scenes/AnimViewController.h"

namespace {

// A running horse's bob: this high, this long each way.
constexpr float kRunBob = 10;
constexpr float kRunStride = 0.18f;

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

bool IsActive(const engine::GameObject* object) {
    return object && object->activeSelf();
}

void SetSprite(engine::Image* image, const engine::SpritePtr& sprite) {
    // A picture the group does not hold keeps the template's own.
    if (!image)
        return;
    if (auto drawn = engine::AssetSprites::Get(sprite))
        image->SetSprite(std::move(drawn));
}

}  // namespace

void MatchmakingRacerView::SetParts(const Parts& parts) {
    _parts = parts;
}

// The box number and the dot count towards the limit of 13: box 3 leaves 11 characters for the
// name, box 12 leaves 10.
std::string MatchmakingRacerView::NameText(int startingBox, const std::string& horseName) {
    return TextCut::FirstCharacters(fmt::format("{0}.{1}", startingBox, horseName), NameLengthLimit);
}

std::string MatchmakingRacerView::WaitingText(int startingBox) {
    return fmt::format("{0}. Coming....", startingBox);
}

const std::string& MatchmakingRacerView::ShownName() const {
    // The function returns a reference, so a card without a name part needs an empty string that
    // outlives the call.
    static const std::string none;
    return _parts.name ? _parts.name->Text() : none;
}

std::string MatchmakingRacerView::ShownWaitingText() const {
    return _parts.waiting ? _parts.waiting->Text() : std::string();
}

bool MatchmakingRacerView::IsActiveContainerVisible() const {
    return IsActive(_parts.activeContainer);
}

bool MatchmakingRacerView::IsWaitingContainerVisible() const {
    return IsActive(_parts.waitingContainer);
}

bool MatchmakingRacerView::IsBoosterBadgeVisible() const {
    return IsActive(_parts.booster);
}

bool MatchmakingRacerView::IsRatingBadgeVisible() const {
    return IsActive(_parts.rating);
}

int MatchmakingRacerView::ConditionBarCount() const {
    return _parts.condition ? _parts.condition->VisibleBarCount() : 0;
}

void MatchmakingRacerView::OnShow() {
    // This check covers the fill steps below, which read the racer and its horse without testing
    // them again.
    if (!_model || !_model->GameplayRacerData() || !_model->GameplayRacerData()->HorseData)
        return;
    const auto& horse = _model->GameplayRacerData()->HorseData;
    // The appearance is the horse record of the racer's appearance id; the derby's own copy stands in
    // when the records do not know it.
    _horseAppearance = GameSceneContext::Current().GetHorseConfigData(horse->AppearanceId);
    if (!_horseAppearance)
        _horseAppearance = horse->ConfigData;
    // The rating, the horse picture and the name colour read _horseAppearance, so these steps must
    // follow the lookup above.
    ShowCondition();
    ShowRating();
    ShowHorse();
    ShowTexts();
    ShowBooster();
    ShowContainers();
    // The name box fits its text in this very frame.
    if (_parts.name)
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&_parts.name->transform()))
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    // Layout comes after the texts are set and the containers switched, so it measures what the
    // card will really show.
    engine::Canvas::ForceUpdateCanvases();
}

void MatchmakingRacerView::OnHide() {
    // The running bob loops without end, so it has to be stopped here.
    if (_parts.horse)
        engine::Tweens::Kill(&_parts.horse->transform());
    if (_parts.condition && _parts.condition->Visible())
        _parts.condition->Hide();
}

void MatchmakingRacerView::OnAddEvents() {
    if (app::AnimViewController* anim = _parts.animView) {
        // Removing before adding keeps one subscription however often this is called; a second
        // would run the finish handler twice.
        anim->AnimationFinishedEvent.Remove(this, &MatchmakingRacerView::OnShowAnimationFinished);
        anim->AnimationFinishedEvent.Add(this, &MatchmakingRacerView::OnShowAnimationFinished);
    }
}

void MatchmakingRacerView::OnRemoveEvents() {
    if (app::AnimViewController* anim = _parts.animView)
        anim->AnimationFinishedEvent.Remove(this, &MatchmakingRacerView::OnShowAnimationFinished);
}

void MatchmakingRacerView::ShowCondition() {
    if (!_parts.condition)
        return;
    const auto& horse = _model->GameplayRacerData()->HorseData;
    // The bars draw from their data when they show, so the data must be in place before Show.
    _parts.condition->SetData(
        std::make_shared<MatchmakingHorseInfoConditionItemUIData>(horse->Stamina, horse->HorseStatus));
    _parts.condition->Show();
}

void MatchmakingRacerView::ShowRating() {
    std::shared_ptr<const HorseItemData> item =
        _horseAppearance ? GameSceneContext::Current().FindHorseItem(_horseAppearance->Id) : nullptr;
    // The horse item's own configuration is preferred for the rating; the appearance record is
    // used when there is no item or it carries none.
    const auto& config = item && item->ConfigData ? item->ConfigData : _horseAppearance;
    if (!config) {
        engine::Console::Error("MatchmakingRacerView: no horse record for the racer's rating");
        // The badge is hidden so that a number from an earlier draw does not stay up.
        SetActive(_parts.rating, false);
        return;
    }
    if (_parts.ratingText)
        _parts.ratingText->SetText(std::to_string(config->HorseOverallRating));
    SetActive(_parts.rating, true);
}

void MatchmakingRacerView::ShowHorse() {
    if (_horseAppearance)
        SetSprite(_parts.horse,
                  app::SpriteResourceProvider::GetHorseSpriteSmall(_horseAppearance->DefaultName));
    // A card that is already active, as the player's is from the start, shows a standing horse;
    // the others run until their arrival animation ends.
    PlayHorseAnimation(_model->IsActive() ? GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE
                                          : GameplayAnimationConfig::RACER_SKELETON_ANIMATION_RUN);
}

void MatchmakingRacerView::ShowTexts() {
    const auto& racer = _model->GameplayRacerData();
    if (_parts.name) {
        _parts.name->SetText(NameText(racer->StartingBoxPosition, racer->HorseData->Name));
        // The rarity's own colour, also for the default horse.
        if (_horseAppearance)
            _parts.name->SetTextColor(app::ColorProvider::GetHorseRarityHex(_horseAppearance->Rarity, false));
        // Only the player's name gets a backing, at half opacity; the others have theirs fully
        // clear.
        _parts.name->SetBackgroundAlpha(racer->RacerType == RacerType::Player ? NameBackgroundAlpha : 0.0f);
    }
    if (_parts.waiting)
        _parts.waiting->SetText(WaitingText(racer->StartingBoxPosition));
}

void MatchmakingRacerView::ShowBooster() {
    const auto& booster = _model->GameplayRacerData()->BoosterData;
    // The lookup needs an id, so a racer with no booster or no booster configuration skips it and
    // gets null.
    std::shared_ptr<const BoosterItemData> item =
        booster && booster->ConfigData ? GameSceneContext::Current().FindBoosterItem(booster->ConfigData->Id)
                                       : nullptr;
    // The player's items name every booster; the derby's own configuration stands in otherwise.
    const BoosterConfigData* config = item && item->ConfigData ? item->ConfigData.get()
                                      : booster                ? booster->ConfigData.get()
                                                               : nullptr;
    // Kept for OnShowAnimationFinished, which decides on the badge without repeating the lookup.
    _boosterFound = config != nullptr;
    // A card that arrives later gets its badge when its arrival animation ends.
    SetActive(_parts.booster, _boosterFound && _model->IsActive());
    // The badge is already off at this point, so its pictures can stay as they are.
    if (!config) {
        engine::Console::Error("MatchmakingRacerView: the racer's booster is not known");
        return;
    }
    // A booster without rank data is drawn as Bronze.
    const StarRank rank = config->RankConfigData ? config->RankConfigData->Rank : StarRank::Bronze;
    SetSprite(_parts.boosterImage, app::SpriteResourceProvider::GetBoosterItem(config->BoosterType));
    SetSprite(_parts.boosterFrame, app::SpriteResourceProvider::GetBoosterItemFrame(rank));
    if (_parts.boosterBackground) {
        engine::Color color = _parts.boosterBackground->color();
        // The background takes the rank's colour but keeps its current alpha; if the text does not
        // parse, the image is left untouched.
        if (engine::Color::TryParseHex(app::ColorProvider::GetBoosterItemBackgroundHex(rank), color))
            _parts.boosterBackground->SetColor(color.WithAlpha(_parts.boosterBackground->color().a));
    }
}

// This is also all that OnRefresh does, so it tests the model itself rather than rely on the check
// in OnShow. When a card turns active, the tint and containers change at once, while the run and
// the badge wait for the arrival animation to end.
void MatchmakingRacerView::ShowContainers() {
    const bool active = _model && _model->IsActive();
    // A horse still on its way shows as a dark shape running in.
    if (_parts.horse)
        _parts.horse->SetColor(active ? engine::Color::White() : engine::Color::FromBytes(24, 18, 52, 210));
    SetActive(_parts.activeContainer, active);
    SetActive(_parts.waitingContainer, !active);
}

void MatchmakingRacerView::PlayShowAnimation() {
    // The end of this animation is what leads to OnShowAnimationFinished, through the event added
    // in OnAddEvents.
    if (app::AnimViewController* anim = _parts.animView; anim && anim->Animator())
        anim->Animator()->Play("Show");
}

void MatchmakingRacerView::PlayHorseAnimation(std::string_view animation) {
    // Recorded before the picture is tested, so HorseAnimation reports the state even on a card
    // without a horse image.
    _horseAnimation = std::string(animation);
    engine::Image* horse = _parts.horse;
    if (!horse)
        return;
    // The picture stands in for the horse's skeleton: a running horse bobs, a standing one rests.
    engine::Transform& t = horse->transform();
    // The old bob must stop before the position is reset, or it would go on moving the picture
    // away from its rest.
    engine::Tweens::Kill(&t);
    // The rest position is taken once, before the first bob. Reading it again in mid-bob would
    // make the horse climb: a rest of 40 read at 47 would become the new rest.
    if (!_horseRestSet) {
        _horseRest = t.localPosition();
        _horseRestSet = true;
    }
    t.SetLocalPosition(_horseRest);
    // With a rest height of 40 the horse rises to 50 in 0.18 seconds and sinks back in the same
    // time, a cycle of 0.36 seconds. The loop count of -1 repeats it until the tween is killed.
    if (animation == GameplayAnimationConfig::RACER_SKELETON_ANIMATION_RUN)
        engine::Tweens::LocalMoveY(t, _horseRest.y + kRunBob, kRunStride)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
}

// The endless tween works on the horse's transform, so it is killed here too, in case the view is
// destroyed without being hidden first.
void MatchmakingRacerView::OnDestroy() {
    if (_parts.horse)
        engine::Tweens::Kill(&_parts.horse->transform());
}

// The arrival is over: the run gives way to standing at the rest position, and the badge appears
// if ShowBooster found a booster.
void MatchmakingRacerView::OnShowAnimationFinished(app::AnimViewController*, const framework::ZEventArgs&) {
    PlayHorseAnimation(GameplayAnimationConfig::RACER_SKELETON_ANIMATION_IDLE);
    SetActive(_parts.booster, _boosterFound);
}
