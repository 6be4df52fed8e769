#pragma once
// The distance indicator of one racer: when the racer is more than half a screen ahead of or behind the
// place the camera looks at, it opens at the right edge (ahead) or the left edge (behind), at the racer's
// height, with the gap in whole distance units and a label whose colour tells how far. It moves only when
// it opens; while open only its number and label change, and each only when its value changed.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/config/MinMaxComponent.h"
#include "engine/core/Math.h"
#include "game/mode/session/GameplayRacerData.h"
#include "presentation/game/race/GameplayRacerBoosterInfoUI.h"
#include "presentation/game/race/RaceBusLink.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class TextRenderer;
}  // namespace engine

enum class RacerDistanceInfoState { Middle = 0, Front = 1, Back = 2 };

struct GameplayRacerDistanceInfoUIData {
    GameplayRacerDistanceInfoUIData(GameplayRacerDataPtr racerData, engine::Vec3 targetPosition,
                                    MinMaxComponent screenLimitPosition, engine::Vec3 finishLinePosition,
                                    float initialPositionY, float distanceLimit)
        : RacerData(std::move(racerData)),
          ScreenLimitPosition(screenLimitPosition),
          TargetPosition(targetPosition),
          InitialPositionY(initialPositionY),
          DistanceLimit(distanceLimit),
          FinishLinePosition(finishLinePosition) {}

    GameplayRacerDataPtr RacerData;
    MinMaxComponent ScreenLimitPosition;
    engine::Vec3 TargetPosition;
    RacerDistanceInfoState DistanceInfoState = RacerDistanceInfoState::Middle;
    float InitialPositionY;
    float DistanceLimit;
    engine::Vec3 FinishLinePosition;

    // The gap in travel units, from the target to the racer (to the finish line once it is home).
    int GetDistance() const;
    void UpdateTargetPosition(engine::Vec3 position) { TargetPosition = position; }
    void SetDistanceInfoState(RacerDistanceInfoState state) { DistanceInfoState = state; }
};

class GameplayRacerDistanceInfoUI {
public:
    // The indicator's drawn parts; any may be missing (the decisions hold without them).
    struct Parts {
        engine::GameObject* root = nullptr;
        engine::GameObject* content = nullptr;
        engine::TextRenderer* txtDistance = nullptr;
        // The copies behind the face that draw its dark border.
        std::vector<engine::TextRenderer*> txtDistanceBorder;
        engine::SpriteRenderer* imgLabel = nullptr;
        GameplayRacerBoosterInfoUI::Parts badge;
        // Lays the drawn parts out for the edge the indicator opens at.
        std::function<void(RacerDistanceInfoState)> onOpen;
    };

    explicit GameplayRacerDistanceInfoUI(GameplayRacerDistanceInfoUIData data)
        : GameplayRacerDistanceInfoUI(std::move(data), Parts()) {}
    // Without a bus the indicator hears of no computer racer's booster.
    GameplayRacerDistanceInfoUI(GameplayRacerDistanceInfoUIData data, Parts parts,
                                RaceBusLink::Source bus = {});
    GameplayRacerDistanceInfoUI(const GameplayRacerDistanceInfoUI&) = delete;
    GameplayRacerDistanceInfoUI& operator=(const GameplayRacerDistanceInfoUI&) = delete;

    void Show();
    void Refresh();
    void Hide();

    // A computer racer used its booster: this indicator's badge opens when the racer is its own.
    void OnAIBoosterUse(const std::string& aiRacerId);
    GameplayRacerBoosterInfoUI& BoosterBadge() { return _badge; }

    const GameplayRacerDistanceInfoUIData& Data() const { return _data; }
    GameplayRacerDistanceInfoUIData& MutableData() { return _data; }
    // Where the indicator stands (world), the number it shows and its label colour.
    engine::Vec3 Position() const { return _tempPosition; }
    const std::string& DistanceText() const { return _distanceText; }
    const std::string& LabelColorHex() const { return _tempLabelImageColorHex; }
    // The state its animator is in: "Idle", "OpenAtFront", "OpenAtBack", "CloseAtFront", "CloseAtBack".
    const std::string& AnimatorState() const { return _animatorState; }
    int OpenAnimationPlays() const { return _openPlays; }

    void PlayOpenAnimation(RacerDistanceInfoState state);
    void PlayCloseAnimation(RacerDistanceInfoState state);

private:
    void RefreshContainer();
    void RefreshTexts();
    void RefreshImages();
    void MoveTo(engine::Vec3 position);
    void Play(const char* state);

    GameplayRacerDistanceInfoUIData _data;
    Parts _parts;
    GameplayRacerBoosterInfoUI _badge;
    RaceBusLink _bus;
    engine::Vec3 _tempPosition;
    int _tempDistance = 0;
    std::string _distanceText;
    std::string _tempLabelImageColorHex;
    std::string _animatorState = "Idle";
    int _openPlays = 0;
};
