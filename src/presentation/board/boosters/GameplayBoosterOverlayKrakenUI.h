#pragma once
// The kraken booster: an octopus pops up over the board with a squash-and-stretch bounce; then one arm
// per blasted side of the board slides in from outside along that side while the side's tiles pop one
// after another, and the arms glow and vanish. Initiated is never raised: Completed at 2.5 s lets the
// board blast the edge, and the overlay hides.
#include <memory>
#include <vector>

#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "presentation/board/boosters/GameplayBoosterKrakenOctopusArmVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterKrakenTileVFXUI.h"
#include "presentation/board/boosters/GameplayBoosterOverlayUI.h"

namespace engine {
class Transform;
}

// Its OnBoosterAnimationInitiated is carried like every overlay's, never called: the board resolves
// when the kraken has finished.
class GameplayBoosterOverlayKrakenUIData final : public GameplayBoosterOverlayEffectsUIData {
public:
    using GameplayBoosterOverlayEffectsUIData::GameplayBoosterOverlayEffectsUIData;
};

class GameplayBoosterOverlayKrakenUI final
    : public GameplayBoosterOverlayUI<GameplayBoosterOverlayKrakenUIData> {
public:
    // How far off its target tile an arm starts, back along its side.
    static constexpr float ArmReach = 8.0f;
    // Each next side's arm comes a quarter turn clockwise from the last.
    static constexpr float ArmTurn = -90.0f;

    struct Parts {
        engine::Transform* boosterKrakenOctopusContent = nullptr;
        engine::Transform* boosterKrakenOctopusShowContent = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }

    const std::vector<GameplayBoosterKrakenOctopusArmVFXUI*>& Arms() const {
        return _krakenOctopusArmVFXList;
    }
    const std::vector<GameplayBoosterKrakenTileVFXUI*>& Tiles() const { return _krakenTileVFXList; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}
    void OnPlayBoosterAnimation() override;

private:
    void InitContainers();
    void InitVFX();

    Parts _parts;
    std::vector<GameplayBoosterKrakenOctopusArmVFXUI*> _krakenOctopusArmVFXList;
    std::vector<GameplayBoosterKrakenTileVFXUI*> _krakenTileVFXList;
    float _showOctopusDuration = 0;
    float _moveOctopusArmDuration = 0;
    float _showGlowOctopusArmDuration = 0;
};
