#pragma once
// The game scene's one holder of the pools of board tiles and of their short-lived effects: the tile
// pool, the match flash pool, and one trail, one default blast and one booster blast pool per tile
// colour, each colour with its own effect template. A derby never makes or destroys a tile or an effect:
// everything is taken here and goes back by hiding.
//
// The game screen's controller calls Init before any other screen of the scene is built and DeInit when
// the screen is torn down; in between every taker reaches the container through Instance().
//
// Written over the five item kinds, so the pools are one piece of code whatever the items draw:
//   TTile          the tile view             TTrail         a tile's trail to the horse
//   TMatch         the match flash           TBlast         a tile's plain blast burst
//   TBoosterBlast  a tile's burst under a booster
// The game scene names its container once over its own five views, as GamePoolContainer.
#include <array>
#include <utility>
#include <vector>

#include "data/config/board/BoardTileEnums.h"
#include "engine/core/Component.h"
#include "presentation/board/pools/GamePoolBehaviour.h"

template <class TTile, class TMatch, class TTrail, class TBlast, class TBoosterBlast>
class GamePoolContainerOf : public engine::Component {
public:
    using BoardTilePool = GamePoolBehaviour<TTile>;
    using MatchVFXPool = GamePoolBehaviour<TMatch>;
    using TrailVFXPool = GamePoolBehaviour<TTrail>;
    using DefaultTileBlastVFXPool = GamePoolBehaviour<TBlast>;
    using BoosterTileBlastVFXPool = GamePoolBehaviour<TBoosterBlast>;
    template <class TPool>
    using ColorMap = std::vector<std::pair<BoardTileColorType, TPool*>>;

    static constexpr std::array<BoardTileColorType, 6> kColors{
        BoardTileColorType::Red,    BoardTileColorType::Green,  BoardTileColorType::Blue,
        BoardTileColorType::Yellow, BoardTileColorType::Purple, BoardTileColorType::Orange};

    // The pools of the scene, set up with the container (six per effect, in the order of kColors).
    struct Pools {
        BoardTilePool* boardTilePool = nullptr;
        MatchVFXPool* matchVFXPool = nullptr;
        std::array<TrailVFXPool*, 6> trailVFXPools{};
        std::array<DefaultTileBlastVFXPool*, 6> defaultBlastVFXPools{};
        std::array<BoosterTileBlastVFXPool*, 6> boosterTileBlastVFXPools{};
    };

    explicit GamePoolContainerOf(Pools pools) : _pools(pools) {}

    static GamePoolContainerOf* Instance() { return s_instance; }

    void Init() {
        s_instance = this;
        InitPools();
    }
    // Only the container in use lets go of Instance.
    void DeInit() {
        if (s_instance == this)
            s_instance = nullptr;
    }

    TTile* GetBoardTile() { return Take(_pools.boardTilePool); }
    TMatch* GetMatchVFX() { return Take(_pools.matchVFXPool); }
    TTrail* GetTrailVFX(BoardTileColorType color) { return Take(Find(ColorTrailVFXPools, color)); }
    TBlast* GetDefaultTileBlastVFX(BoardTileColorType color) {
        return Take(Find(ColorDefaultTileBlastVFXPools, color));
    }
    TBoosterBlast* GetBoosterTileBlastVFX(BoardTileColorType color) {
        return Take(Find(ColorBoosterTileBlastVFXPools, color));
    }

    ColorMap<TrailVFXPool> ColorTrailVFXPools;
    ColorMap<DefaultTileBlastVFXPool> ColorDefaultTileBlastVFXPools;
    ColorMap<BoosterTileBlastVFXPool> ColorBoosterTileBlastVFXPools;

protected:
    void OnDestroy() override { DeInit(); }
    bool WantsUpdate() const override { return false; }

private:
    void InitPools() {
        ColorTrailVFXPools.clear();
        ColorDefaultTileBlastVFXPools.clear();
        ColorBoosterTileBlastVFXPools.clear();
        for (std::size_t i = 0; i < kColors.size(); ++i) {
            ColorTrailVFXPools.emplace_back(kColors[i], _pools.trailVFXPools[i]);
            ColorDefaultTileBlastVFXPools.emplace_back(kColors[i], _pools.defaultBlastVFXPools[i]);
            ColorBoosterTileBlastVFXPools.emplace_back(kColors[i], _pools.boosterTileBlastVFXPools[i]);
        }
    }
    template <class TPool>
    static TPool* Find(const ColorMap<TPool>& map, BoardTileColorType color) {
        for (const auto& [c, pool] : map)
            if (c == color)
                return pool;
        return nullptr;
    }
    template <class TPool>
    static auto Take(TPool* pool) -> decltype(pool->ActivateItem()) {
        return pool ? pool->ActivateItem() : nullptr;
    }

    static inline GamePoolContainerOf* s_instance = nullptr;
    Pools _pools;
};
