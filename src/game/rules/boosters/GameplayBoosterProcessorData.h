#pragma once
// What a booster processor works with: the player's booster, the board, and the record of its last
// processing. Each booster kind has a data class of its own, which sees the booster only when it is of its
// kind and keeps a typed view of the record.
#include <memory>

#include "data/config/BoosterType.h"
#include "data/config/booster/BoosterConfigData.h"
#include "game/rules/boosters/GameplayBoosterAffectData.h"
#include "game/rules/boosters/IGameplayBoosterData.h"

class BoardData;

class GameplayBoosterProcessorData {
public:
    GameplayBoosterProcessorData(std::shared_ptr<IGameplayBoosterData> boosterData,
                                 std::shared_ptr<::BoardData> boardData)
        : BoosterData(std::move(boosterData)), BoardData(std::move(boardData)) {}
    virtual ~GameplayBoosterProcessorData() = default;

    // Stores the record, then lets the kind's data class look at it.
    void UpdateBoosterAffectData(std::shared_ptr<GameplayBoosterAffectData> boosterAffectData) {
        BoosterAffectData = std::move(boosterAffectData);
        OnUpdateBoosterAffectData(BoosterAffectData);
    }

    std::shared_ptr<IGameplayBoosterData> BoosterData;
    std::shared_ptr<::BoardData> BoardData;
    std::shared_ptr<GameplayBoosterAffectData> BoosterAffectData;

protected:
    virtual void OnUpdateBoosterAffectData(const std::shared_ptr<GameplayBoosterAffectData>&) {}
};

// The data class of one kind: `TAffect` is the kind's record type, `TConfig` its configuration's.
template <BoosterType Kind, class TAffect, class TConfig>
class GameplayKindBoosterProcessorData : public GameplayBoosterProcessorData {
public:
    static constexpr ::BoosterType Type = Kind;
    using AffectData = TAffect;
    using ConfigData = TConfig;

    // A booster of another kind is not seen.
    GameplayKindBoosterProcessorData(std::shared_ptr<IGameplayBoosterData> boosterData,
                                     std::shared_ptr<::BoardData> boardData)
        : GameplayBoosterProcessorData(
              boosterData && boosterData->GetBoosterType() == Kind ? std::move(boosterData) : nullptr,
              std::move(boardData)) {}

    // The stored record when it is of the kind's record type; none otherwise.
    const std::shared_ptr<TAffect>& KindBoosterAffectData() const { return _kindBoosterAffectData; }
    // The booster's configuration when it is of the kind's configuration type; none otherwise.
    const TConfig* KindConfigData() const {
        return BoosterData ? dynamic_cast<const TConfig*>(BoosterData->GetConfigData()) : nullptr;
    }

protected:
    void OnUpdateBoosterAffectData(const std::shared_ptr<GameplayBoosterAffectData>& record) override {
        _kindBoosterAffectData = std::dynamic_pointer_cast<TAffect>(record);
    }

private:
    std::shared_ptr<TAffect> _kindBoosterAffectData;
};

#define STRIDEMIX_BOOSTER_PROCESSOR_DATA(Name, Kind, Affect)                                            \
    class Name final                                                                                    \
        : public GameplayKindBoosterProcessorData<BoosterType::Kind, Affect, Kind##BoosterConfigData> { \
    public:                                                                                             \
        using GameplayKindBoosterProcessorData::GameplayKindBoosterProcessorData;                       \
    };

STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayFirecrackersBoosterProcessorData, Firecrackers,
                                 GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayDuckBoosterProcessorData, Duck, GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayColorHazeBoosterProcessorData, ColorHaze,
                                 GameplayBoosterColorChangeAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayBombBoosterProcessorData, Bomb, GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayFantasyFourBoosterProcessorData, FantasyFour,
                                 GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayTNTBoosterProcessorData, TNT, GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayStormBoosterProcessorData, Storm, GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayArsenalBoosterProcessorData, Arsenal, GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayBuffaloRushBoosterProcessorData, BuffaloRush,
                                 GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayPaintballBoosterProcessorData, Paintball,
                                 GameplayBoosterColorChangeAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayDiceKingBoosterProcessorData, DiceKing,
                                 GameplayBoosterBlastAffectData)
STRIDEMIX_BOOSTER_PROCESSOR_DATA(GameplayKrakenBoosterProcessorData, Kraken, GameplayBoosterBlastAffectData)

#undef STRIDEMIX_BOOSTER_PROCESSOR_DATA
