#pragma once
// The round result overlay's record: the derby, read through at every call for the current round, race
// and board play, and the racer that was focused when the overlay was built.
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "game/mode/session/NormalModeData.h"

class GameplayResultOverlayModelData : public framework::ZModelData {
public:
    explicit GameplayResultOverlayModelData(NormalModeDataPtr normalModeData = nullptr,
                                            GameplayRacerDataPtr racerData = nullptr)
        : NormalModeData(std::move(normalModeData)), RacerData(std::move(racerData)) {}
    NormalModeDataPtr NormalModeData;
    GameplayRacerDataPtr RacerData;
};

class GameplayResultOverlayModel : public framework::ZModel<GameplayResultOverlayModelData> {
public:
    using ZModel::ZModel;
    const NormalModeDataPtr& NormalModeData() const { return Data->NormalModeData; }
    GameplayRoundDataPtr CurrentRoundData() const {
        return NormalModeData() ? NormalModeData()->CurrentRoundData() : nullptr;
    }
    GameplayNormalModeRaceDataPtr CurrentRaceData() const {
        return NormalModeData() ? NormalModeData()->CurrentRaceData() : nullptr;
    }
    GameplayMatchDataPtr CurrentMatchData() const {
        return NormalModeData() ? NormalModeData()->CurrentMatchData() : nullptr;
    }
    // The player's racer of the current race.
    GameplayRacerDataPtr RacerData() const {
        const auto race = CurrentRaceData();
        return race ? race->PlayerRacerData : nullptr;
    }
    bool IsCurrentRoundLast() const { return NormalModeData() && NormalModeData()->IsCurrentRoundLast(); }
    bool IsCurrentRoundFirst() const {
        return NormalModeData() && !NormalModeData()->RoundDataList().empty() &&
               NormalModeData()->RoundDataList().front() == NormalModeData()->CurrentRoundData();
    }
    // The position of the current round in the derby, from 0.
    int CurrentRoundIndex() const {
        if (!NormalModeData())
            return 0;
        const auto& rounds = NormalModeData()->RoundDataList();
        for (std::size_t i = 0; i < rounds.size(); ++i)
            if (rounds[i] == NormalModeData()->CurrentRoundData())
                return static_cast<int>(i);
        return 0;
    }
    // The current round's qualified count in an elimination round; 0 in any other.
    int QualifiedRacerCount() const {
        const auto round = CurrentRoundData();
        if (!round || round->RoundType != RoundType::Elimination)
            return 0;
        const auto config = round->GetConfigData<EliminationRoundConfigData>();
        return config ? config->QualifiedRacerCount : 0;
    }
    MatchState CurrentMatchState() const {
        const auto match = CurrentMatchData();
        return match ? match->GetState() : MatchState::None;
    }
    RoundState CurrentRoundState() const {
        const auto round = CurrentRoundData();
        return round ? round->StateData->State : RoundState::None;
    }
};
