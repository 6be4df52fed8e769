#pragma once
// A racer's booster during a derby: its kind, its configuration and its charge. The player's booster is
// charged by the board rules through the three charge operations; a computer racer's booster only lends its
// kind to the computer's booster moves. One record kind per booster kind carries that kind's configuration.
//
// (The saved start settings of a derby configuration have a plain record of their own for a booster kind
// and charge; this is the live one.)
#include <memory>

#include "data/config/BoosterType.h"
#include "data/config/booster/BoosterConfigData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/boosters/IGameplayBoosterData.h"

class RaceBoosterData : public IGameplayBoosterData {
public:
    RaceBoosterData(::BoosterType boosterType, int currentProgress,
                    std::shared_ptr<const BoosterConfigData> configData)
        : BoosterType(boosterType), CurrentProgress(currentProgress), ConfigData(std::move(configData)) {}
    RaceBoosterData(const RaceBoosterData&) = delete;
    RaceBoosterData& operator=(const RaceBoosterData&) = delete;

    // Raised by the three charge operations.
    framework::ZEvent<RaceBoosterData*, const framework::ZEventArgs&> BoosterCurrentProgressChangedEvent;
    // Assigning these directly announces nothing.
    ::BoosterType BoosterType;
    int CurrentProgress;
    std::shared_ptr<const BoosterConfigData> ConfigData;

    ::BoosterType GetBoosterType() const override { return BoosterType; }
    int GetCurrentProgress() const override { return CurrentProgress; }
    const BoosterConfigData* GetConfigData() const override { return ConfigData.get(); }

    void IncreaseCurrentProgress(int count) override;
    void DecreaseCurrentProgress(int count) override;
    void UpdateCurrentProgress(int count) override;
    void SetConfigData(std::shared_ptr<const BoosterConfigData> configData) {
        ConfigData = std::move(configData);
    }

private:
    void RaiseChanged() {
        framework::ZExtensions::Raise(BoosterCurrentProgressChangedEvent, this, framework::ZEventArgs{});
    }
};

using RaceBoosterDataPtr = std::shared_ptr<RaceBoosterData>;

// The record of one booster kind; its typed configuration is the base's record seen as that kind.
template <::BoosterType Kind, class TConfig>
class KindRaceBoosterData : public RaceBoosterData {
public:
    using ConfigDataType = TConfig;
    static constexpr ::BoosterType kBoosterType = Kind;

    KindRaceBoosterData(int currentProgress, std::shared_ptr<const TConfig> configData)
        : RaceBoosterData(Kind, currentProgress, std::move(configData)) {}

    // None once SetConfigData gave a record of another kind.
    std::shared_ptr<const TConfig> TypedConfigData() const {
        return std::dynamic_pointer_cast<const TConfig>(ConfigData);
    }
};

#define STRIDEMIX_KIND_BOOSTER_DATA(Name, Kind)                                      \
    class Name##BoosterData final                                                    \
        : public KindRaceBoosterData<::BoosterType::Kind, Name##BoosterConfigData> { \
    public:                                                                          \
        using KindRaceBoosterData::KindRaceBoosterData;                              \
    };

STRIDEMIX_KIND_BOOSTER_DATA(Firecrackers, Firecrackers)
STRIDEMIX_KIND_BOOSTER_DATA(Duck, Duck)
STRIDEMIX_KIND_BOOSTER_DATA(ColorHaze, ColorHaze)
STRIDEMIX_KIND_BOOSTER_DATA(Bomb, Bomb)
STRIDEMIX_KIND_BOOSTER_DATA(FantasyFour, FantasyFour)
STRIDEMIX_KIND_BOOSTER_DATA(TNT, TNT)
STRIDEMIX_KIND_BOOSTER_DATA(Storm, Storm)
STRIDEMIX_KIND_BOOSTER_DATA(Arsenal, Arsenal)
STRIDEMIX_KIND_BOOSTER_DATA(BuffaloRush, BuffaloRush)
STRIDEMIX_KIND_BOOSTER_DATA(Paintball, Paintball)
STRIDEMIX_KIND_BOOSTER_DATA(DiceKing, DiceKing)
STRIDEMIX_KIND_BOOSTER_DATA(Kraken, Kraken)

#undef STRIDEMIX_KIND_BOOSTER_DATA
