#pragma once
// The shared part of the booster processors: charging, the order of a processing, and the steps after a
// kind's rule has chosen its tiles. Each kind implements the two hooks.
#include <memory>
#include <type_traits>

#include "game/rules/board/BoardData.h"
#include "game/rules/boosters/GameplayBoosterProcessorData.h"
#include "game/rules/boosters/GameplayBoosterRandom.h"
#include "game/rules/boosters/IGameplayBoosterProcessor.h"
#include "game/rules/match/MatchChecker.h"

template <class TData>
class GameplayBoosterProcessor : public IGameplayBoosterProcessor {
    static_assert(std::is_base_of_v<GameplayBoosterProcessorData, TData>);

public:
    GameplayBoosterProcessor(std::shared_ptr<TData> data, GameplayBoosterRandom random)
        : Data(std::move(data)), Random(random) {}

    void Build() override {}
    void Init() override {}
    void DeInit() override {}

    void IncreaseBoosterProgress(BoardTileColorType tileColorType, int progressAmount) override {
        IGameplayBoosterData* booster = Data->BoosterData.get();
        const BoosterActivationRequirementsConfigData* activation =
            booster ? booster->GetActivationRequirements() : nullptr;
        if (activation && tileColorType == activation->TileColorType)
            booster->IncreaseCurrentProgress(progressAmount);
    }
    void DecreaseBoosterProgress(int progressAmount) override {
        if (Data->BoosterData)
            Data->BoosterData->DecreaseCurrentProgress(progressAmount);
    }
    void UpdateBoosterProgress(int progressAmount) override {
        if (Data->BoosterData)
            Data->BoosterData->UpdateCurrentProgress(progressAmount);
    }

    void ProcessActivatedBooster() override {
        OnProcessActivatedBooster();
        UpdateBoosterProgress(0);
    }
    void ProcessActivatedBooster(const BoardTileData& boardTileData) override {
        OnProcessActivatedBooster(boardTileData);
        UpdateBoosterProgress(0);
    }
    std::shared_ptr<GameplayBoosterAffectData> GetGameplayBoosterAffectData() override {
        return Data->BoosterAffectData;
    }

    std::shared_ptr<TData> Data;

protected:
    virtual void OnProcessActivatedBooster() = 0;
    virtual void OnProcessActivatedBooster(const BoardTileData& boardTileData) = 0;

    // A field of the kind's configuration; `fallback` when the booster has none of its kind.
    template <class TField>
    TField Setting(TField TData::ConfigData::*field, TField fallback = {}) const {
        const typename TData::ConfigData* config = Data->KindConfigData();
        return config ? config->*field : fallback;
    }
    // The colour that charges the booster.
    BoardTileColorType ActivationTileColorType() const {
        const BoosterActivationRequirementsConfigData* activation =
            Data->BoosterData ? Data->BoosterData->GetActivationRequirements() : nullptr;
        return activation ? activation->TileColorType : BoardTileColorType::Red;
    }
    const BoardData& Board() const { return *Data->BoardData; }

    // After the kind's rule: a blast gets its groups, found on the live grid, and the record is kept.
    void Apply(std::shared_ptr<typename TData::AffectData> record) {
        if constexpr (std::is_same_v<typename TData::AffectData, GameplayBoosterBlastAffectData>)
            MatchChecker::CheckBoosterMatchGroupData(*record, *Data->BoardData, TData::Type);
        Data->UpdateBoosterAffectData(std::move(record));
    }

    GameplayBoosterRandom Random;
};
