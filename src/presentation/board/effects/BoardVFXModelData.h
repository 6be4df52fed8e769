#pragma once
// What the board's effects play over: the board of the current match and the configuration of the
// player's booster in this derby (its activation colour decides which blasted tiles fly to the booster
// button), and where the effects get what lies outside them.
//
// The game scene fills in the race's transforms and the horse's reaction; everything left empty takes
// the running game's default: effects from the game scene's pools and object templates, sounds from the
// audio service, the trail arrivals to the derby's game-mode manager. A test fills in its own.
#include <functional>
#include <memory>
#include <string>

#include "data/config/board/BoardTileEnums.h"
#include "data/config/booster/BoosterConfigData.h"
#include "framework/mvc/ZModelData.h"
#include "game/rules/board/BoardData.h"

class BoardTileMatchVFXUI;
class BoardTileBlastVFXUI;
class BoardTileTrailVFXUI;
class BoosterTileBlastVFXUI;
class BoardTileSwitchVFXUI;
namespace engine {
class Transform;
}

struct BoardVFXServices {
    // Pooled effects, still inactive; none when there is no pool.
    std::function<BoardTileMatchVFXUI*()> TakeMatchVFX;
    std::function<BoardTileBlastVFXUI*(BoardTileColorType)> TakeDefaultTileBlastVFX;
    std::function<BoardTileTrailVFXUI*(BoardTileColorType)> TakeTrailVFX;
    std::function<BoosterTileBlastVFXUI*(BoardTileColorType)> TakeBoosterTileBlastVFX;
    // A new switch glow under `parent`, from the object template of the game scene's group.
    std::function<BoardTileSwitchVFXUI*(engine::Transform* parent)> MakeSwitchVFX;
    std::function<void(const std::string&)> PlaySfx;
    // The variant of a pitched sound for a level (a cascade's step).
    std::function<void(const std::string&, int)> PlayPitchedSfx;
    // The player's horse in the race and the booster part of the progress display; none while not drawn.
    std::function<engine::Transform*()> PlayerRacerTransform;
    std::function<engine::Transform*()> BoosterProgressUITransform;
    // The horse's reaction to the first trail of a blast, after `delay` seconds.
    std::function<void(float delay)> OnFirstBlastAnimationTrailTargetReached;
    // One trail has reached the horse.
    std::function<void()> OnTileBlastTrailReachedHorse;
};

class BoardVFXModelData final : public framework::ZModelData {
public:
    BoardVFXModelData(std::shared_ptr<::BoardData> boardData,
                      std::shared_ptr<const ::BoosterConfigData> boosterConfigData,
                      BoardVFXServices services = {})
        : BoardData(std::move(boardData)),
          BoosterConfigData(std::move(boosterConfigData)),
          Services(std::move(services)) {}

    const std::shared_ptr<::BoardData> BoardData;
    // None when the player plays without a booster.
    const std::shared_ptr<const ::BoosterConfigData> BoosterConfigData;
    BoardVFXServices Services;
};
