#pragma once
// What the board shows: the board of the current match, as the rules keep it. The rules change it first;
// the board then animates what changed.
//
// Services says where the board gets what lies outside it. The game scene leaves the defaults: tiles from
// the game scene's tile pool (given by whoever builds the board, since the pools belong to the scene),
// background squares from the game scene's group, cells measured on the background square's template,
// the gameplay bus, the tutorial, the haptics and the sounds of the running game, and the engine's
// random source. A tool or a test that draws a board outside the game fills in its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "framework/mvc/ZModelData.h"
#include "game/rules/board/BoardData.h"
#include "services/haptics/HapticPreset.h"

class BoardTileBackgroundView;
namespace engine {
class RandomSource;
class Transform;
}  // namespace engine
namespace framework {
class IEventBusService;
}
namespace presentation {
class BoardTileView;
}

struct BoardServices {
    // A tile view from the tile pool, still inactive; none when there is no pool (logged by the board).
    std::function<presentation::BoardTileView*()> TakeTileView;
    // A background square under `parent`; by default from the game scene's group.
    std::function<BoardTileBackgroundView*(engine::Transform* parent)> MakeBackgroundView;
    // The world size of a cell at scale 1; by default measured on the background square's template.
    std::optional<engine::Vec2> CellSize;
    // Whether the tutorial's first part is done (then the board drops in at a round's start instead of
    // standing from the first frame); by default the tutorial manager's answer.
    std::function<bool()> IsCoreTutorialComplete;
    // By default the event-bus manager of the manager container.
    framework::IEventBusService* EventBus = nullptr;
    // By default the haptics and audio services of the service container.
    std::function<void(app::HapticPreset)> PlayHaptic;
    std::function<void(const std::string&)> PlaySfx;
    // Where the columns' start delays are drawn; by default the engine's source.
    engine::RandomSource* Random = nullptr;
};

class BoardModelData final : public framework::ZModelData {
public:
    explicit BoardModelData(std::shared_ptr<::BoardData> boardData, BoardServices services = {})
        : BoardData(std::move(boardData)), Services(std::move(services)) {}

    std::shared_ptr<::BoardData> BoardData;
    BoardServices Services;
};
