#pragma once
// The dice-king booster: a spinning die is thrown from the booster button up over the board and down
// onto a landing point, showing the number of tiles the booster blasts; when it lands (1.125 s) its
// number swells and turns yellow and a jagged lightning strike runs from it to every blasted tile.
// Initiated and then Completed come together at 2.5 s, when the strikes are over, and the overlay hides;
// the board resolves on Initiated.
#include <memory>
#include <vector>

#include "framework/ui/BorderedTextMeshComponent.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterDiceKingScrewVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayDiceKingAnimViewController.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

class GameplayBoosterOverlayDiceKingUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayDiceKingUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayDiceKingUIData> {
public:
    // The die's size at the booster button and over the board, and the number's once the die has landed.
    static constexpr float DiceRestScale = 33;
    static constexpr float DiceFlightScale = 77;
    static constexpr float ResultTextScale = 3;
    static constexpr const char* TextColor = "#FFFFFFFF";
    static constexpr const char* ResultTextColor = "#FFEB04FF";

    struct Parts {
        GameplayBoosterOverlayDiceKingAnimViewController* diceKingAnimViewController = nullptr;
        engine::Transform* transformDiceContent = nullptr;
        framework::BorderedTextMeshComponent* txtDice = nullptr;
        engine::Transform* transformPathEndContent = nullptr;
        engine::Transform* transformPathMiddleContent = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    // The strikes of the current play, one per blasted tile, in the tiles' order.
    const std::vector<GameplayBoosterDiceKingScrewVFXUI*>& Strikes() const { return _diceKingScrewVFXList; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitVFX();
    void InitContainer();
    void InitText();

    Parts _parts;
    std::vector<GameplayBoosterDiceKingScrewVFXUI*> _diceKingScrewVFXList;
    float _pathDuration = 0;
    float _showResultDuration = 0;
    bool _playable = false;
};
