#pragma once
// Makes the blast effects of the special tiles for the board effects view: an arrow's beam, a bomb's
// explosion, a thunder's discharge with one bolt to every tile it strikes. Each effect is a new copy of
// its template under the effects' parent, kept inactive and given its data (with no delay of its own);
// the delayed-call host shows it after the blast delay and its sound plays then. A show that falls while
// the scene-change curtain is up is dropped by the host: that effect stays inactive and is never shown
// (nor destroyed by its own timer).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/board/BoardTileEnums.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/rules/board/BoardTileData.h"
#include "presentation/board/BlastTileSequenceData.h"
#include "presentation/board/effects/special/BoardSpecialTileBlastServices.h"

namespace engine {
class Transform;
}

namespace presentation {

class BoardSpecialTileArrowBlastVFXUI;
class BoardTileBombBlastVFXUI;
class BoardSpecialTileThunderBlastVFXUI;
class BoardSpecialTileThunderBlastScrewVFXUI;

class BoardSpecialTileBlastVFXPlayer {
public:
    // parent: where the effects are placed, centred on the board (they keep its scale, as the tiles do,
    // and the arrows' beams run to the board's edges around it). playerRacerTransform: the player's horse
    // in the race view, asked for each bomb. Services left empty go to the game.
    BoardSpecialTileBlastVFXPlayer(engine::Transform* parent,
                                   std::function<engine::Transform*()> playerRacerTransform,
                                   std::shared_ptr<const BoardSpecialTileBlastServices> services = nullptr);

    // The effect made (still inactive until its delay has passed); none when its template is missing.
    BoardSpecialTileArrowBlastVFXUI* PlayArrowSpecialTileBlastVFX(engine::Vec3 position,
                                                                  BoardTileArrowType arrowType,
                                                                  BoardTileColorType colorType, float delay);
    BoardTileBombBlastVFXUI* PlayBombSpecialTileBlastVFX(const BoardTileData& boardTileData, float delay);
    // `delay` is already the thunder's earlier start (its blast delay less the bolts' flight and shake).
    // The discharge at the thunder tile and one bolt per struck position, in the list's order, all shown
    // at the same moment.
    BoardSpecialTileThunderBlastVFXUI* PlayThunderSpecialTileBlastVFX(
        const BoardTileData& boardTileData, const BlastTileThunderVFXData& blastTileThunderVFXData,
        float delay);

    // The bolts made by the last thunder, for looking at them (empty references once they are gone).
    const std::vector<engine::Ref<BoardSpecialTileThunderBlastScrewVFXUI>>& LastBolts() const {
        return _lastBolts;
    }

private:
    template <class TEffect>
    TEffect* Make(const std::string& templateName, engine::Vec3 position) const;
    template <class TEffect, class TData>
    void ShowLater(TEffect* effect, std::shared_ptr<TData> data, float delay, const char* sfxName) const;

    engine::Transform* _parent;
    std::function<engine::Transform*()> _playerRacerTransform;
    std::shared_ptr<const BoardSpecialTileBlastServices> _services;
    std::vector<engine::Ref<BoardSpecialTileThunderBlastScrewVFXUI>> _lastBolts;
};

}  // namespace presentation
