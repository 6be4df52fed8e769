#pragma once
// A racer's booster badge: the booster's picture on a background of its rank's colour, in its rank's
// frame. It stays folded away and pops open when its racer uses the booster, closing again once the
// booster's sequence has played. One sits on every racer view and one in every distance indicator.
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "game/mode/session/RaceBoosterData.h"

namespace engine {
class GameObject;
class SpriteRenderer;
}  // namespace engine

struct GameplayRacerBoosterInfoUIData {
    explicit GameplayRacerBoosterInfoUIData(RaceBoosterDataPtr boosterData)
        : BoosterData(std::move(boosterData)) {}
    RaceBoosterDataPtr BoosterData;
};

class GameplayRacerBoosterInfoUI {
public:
    static constexpr const char* OpenState = "Open";
    static constexpr const char* CloseState = "Close";

    // The drawn parts; any may be missing (the decisions hold without them).
    struct Parts {
        engine::Ref<engine::GameObject> root;
        engine::SpriteRenderer* imgBoosterBg = nullptr;
        engine::SpriteRenderer* imgBoosterFrame = nullptr;
        engine::SpriteRenderer* imgBooster = nullptr;
    };

    GameplayRacerBoosterInfoUI(GameplayRacerBoosterInfoUIData data, Parts parts);
    ~GameplayRacerBoosterInfoUI();
    GameplayRacerBoosterInfoUI(const GameplayRacerBoosterInfoUI&) = delete;
    GameplayRacerBoosterInfoUI& operator=(const GameplayRacerBoosterInfoUI&) = delete;

    // Puts the booster's picture, rank colour and frame on the badge, folded away.
    void Show();
    void Hide();
    // Opens at once and closes after the booster's sequence; a second use meanwhile opens it again and
    // closes it once more after its own sequence.
    void PlayBoosterUsedAnimation();

    // The state last played ("Open" or "Close"); empty before the first use.
    const std::string& AnimatorState() const { return _state; }
    const std::string& BackgroundHex() const { return _backgroundHex; }
    int UsedAnimationPlays() const { return _usedPlays; }

private:
    void PlayOpenAnimation();
    void PlayCloseAnimation();
    engine::GameObject* Root() const;

    GameplayRacerBoosterInfoUIData _data;
    Parts _parts;
    std::string _state;
    std::string _backgroundHex;
    int _usedPlays = 0;
    // Pending closes find the badge gone once it is.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
