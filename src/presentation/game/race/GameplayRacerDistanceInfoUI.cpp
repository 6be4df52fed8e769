/*
 * Decides at each refresh at which screen edge, if either, a racer's gap indicator stands, and
 * redraws its number and label only on a change. The container step runs first because it sets the
 * state that the label colour depends on; number and colour then use the same whole-unit gap. Show
 * resets the cached values and subscribes to computer racers' booster use, and Hide drops that
 * subscription. The owner has to keep the target position in the data current, since nothing here
 * reads the camera.
 */
#include "presentation/game/race/GameplayRacerDistanceInfoUI.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/TextRenderer.h"
#include "framework/core/ZExtensions.h"
#include "game/mode/race/GameplayAIProcessorModule.h"
#include "game/mode/session/GameplayConfig.h"
#include "services/assets/ColorProvider.h"

// Dropping the sign makes the gap count the same ahead or behind, and the fraction is cut off, not
// rounded. RacerData must not be null here, although the constructor accepts that.
int GameplayRacerDistanceInfoUIData::GetDistance() const {
    const float x = RacerData->DidFinish ? FinishLinePosition.x : RacerData->Position.x;
    return static_cast<int>(std::trunc(
        std::fabs((TargetPosition.x - x) / GameplayConfig::TRAVEL_DISTANCE_TO_WORLD_POSITION_MULTIPLIER)));
}

GameplayRacerDistanceInfoUI::GameplayRacerDistanceInfoUI(GameplayRacerDistanceInfoUIData data, Parts parts,
                                                         RaceBusLink::Source bus)
    : _data(std::move(data)),
      _parts(parts),
      _badge(GameplayRacerBoosterInfoUIData(_data.RacerData ? _data.RacerData->BoosterData : nullptr),
             parts.badge),
      _bus(std::move(bus)) {}

void GameplayRacerDistanceInfoUI::Show() {
    _tempPosition = {0, 0, 0};
    _tempDistance = 0;
    _tempLabelImageColorHex.clear();
    _badge.Show();
    // Starts at the right edge at the racer's height; it shows nothing until it opens.
    MoveTo({_data.ScreenLimitPosition.Max, _data.InitialPositionY, 0});
    // Hidden before RefreshContainer, which may open the indicator at once; the other way round
    // would hide it again.
    if (_parts.content)
        _parts.content->SetActive(false);
    RefreshContainer();
    RefreshImages();
    // Without this a second Show would add another handler, and one booster would start the badge
    // twice.
    _bus.UnregisterAll();
    _bus.Register<AIBoosterUseGameplayActionEvent>([this](const AIBoosterUseGameplayActionEvent& e) {
        if (e.AIRacerData)
            OnAIBoosterUse(e.AIRacerData->Id);
    });
}

void GameplayRacerDistanceInfoUI::OnAIBoosterUse(const std::string& aiRacerId) {
    const GameplayRacerData* racer = _data.RacerData.get();
    // The type test comes first because only a computer racer may be cast to the class that
    // carries Id.
    if (racer && racer->RacerType == RacerType::AI &&
        static_cast<const GameplayAIRacerData*>(racer)->Id == aiRacerId)
        _badge.PlayBoosterUsedAnimation();
}

void GameplayRacerDistanceInfoUI::Refresh() {
    RefreshContainer();
    RefreshTexts();
    RefreshImages();
}

void GameplayRacerDistanceInfoUI::Hide() {
    _badge.Hide();
    _bus.UnregisterAll();
    if (_parts.content)
        _parts.content->SetActive(false);
}

void GameplayRacerDistanceInfoUI::RefreshContainer() {
    const int d = _data.GetDistance();
    // With a limit of 5, a gap of 5.9 counts as 5 and stays closed; the indicator opens from 6 on.
    if (_data.DistanceLimit >= static_cast<float>(d)) {
        if (_data.DistanceInfoState != RacerDistanceInfoState::Middle) {
            // Closing comes before the state change because the old state names the edge; with
            // Middle already set, no close would play and the content would stay visible.
            PlayCloseAnimation(_data.DistanceInfoState);
            _data.SetDistanceInfoState(RacerDistanceInfoState::Middle);
        }
        return;
    }
    const float target = _data.TargetPosition.x;
    const float racer = _data.RacerData->Position.x;
    float edge = 0;
    // Both branches need a change of side, so an open indicator is neither moved nor replayed. A
    // racer that jumps from front to back goes straight to the other edge without a close.
    if (target < racer && _data.DistanceInfoState != RacerDistanceInfoState::Front) {
        _data.SetDistanceInfoState(RacerDistanceInfoState::Front);
        edge = _data.ScreenLimitPosition.Max;
    } else if (target > racer && _data.DistanceInfoState != RacerDistanceInfoState::Back) {
        _data.SetDistanceInfoState(RacerDistanceInfoState::Back);
        edge = _data.ScreenLimitPosition.Min;
    } else {
        return;
    }
    MoveTo({edge, _data.InitialPositionY, 0});
    if (_parts.onOpen)
        _parts.onOpen(_data.DistanceInfoState);
    PlayOpenAnimation(_data.DistanceInfoState);
}

void GameplayRacerDistanceInfoUI::RefreshTexts() {
    const int d = _data.GetDistance();
    if (d == _tempDistance)
        return;
    _tempDistance = d;
    _distanceText = std::to_string(d);
    if (_parts.txtDistance)
        _parts.txtDistance->SetText(_distanceText);
    // Border entries are not tested for null, so the list may hold only real renderers.
    for (engine::TextRenderer* border : _parts.txtDistanceBorder)
        border->SetText(_distanceText);
}

void GameplayRacerDistanceInfoUI::RefreshImages() {
    // A closing label keeps its last colour.
    if (_data.DistanceInfoState == RacerDistanceInfoState::Middle)
        return;
    const std::string hex = app::ColorProvider::GetGameplayRacerDistanceInfoLabelColor(
        _data.DistanceInfoState == RacerDistanceInfoState::Front, _data.GetDistance());
    if (hex == _tempLabelImageColorHex)
        return;
    _tempLabelImageColorHex = hex;
    if (_parts.imgLabel)
        framework::ZExtensions::SetColor(*_parts.imgLabel, hex);
}

void GameplayRacerDistanceInfoUI::MoveTo(engine::Vec3 position) {
    _tempPosition = position;
    if (_parts.root)
        _parts.root->transform().SetLocalPosition(position);
}

void GameplayRacerDistanceInfoUI::Play(const char* state) {
    _animatorState = state;
    // Without an animator the open states show the content and the others hide it.
    if (_parts.content)
        _parts.content->SetActive(_animatorState.rfind("Open", 0) == 0);
}

void GameplayRacerDistanceInfoUI::PlayOpenAnimation(RacerDistanceInfoState state) {
    const char* name = state == RacerDistanceInfoState::Back    ? "OpenAtBack"
                       : state == RacerDistanceInfoState::Front ? "OpenAtFront"
                                                                : nullptr;
    if (!name || _animatorState == name)
        return;
    ++_openPlays;
    Play(name);
}

void GameplayRacerDistanceInfoUI::PlayCloseAnimation(RacerDistanceInfoState state) {
    const char* name = state == RacerDistanceInfoState::Back    ? "CloseAtBack"
                       : state == RacerDistanceInfoState::Front ? "CloseAtFront"
                                                                : nullptr;
    // In Idle nothing has been opened yet, so there is nothing to close.
    if (!name || _animatorState == "Idle" || _animatorState == name)
        return;
    Play(name);
}
