#pragma once
// The player's booster on the board: every blasted tile of its activation colour charges it; once full, it
// may be fired in WaitingInput and is processed while the match module activates it. Processing has the
// booster's processor work out which tiles it hits, stores that record on the board, empties the charge,
// counts the use and calls the match module back at once.
//
// Built anew with the match module for every round. Main thread only; nothing is animated here.
#include <functional>
#include <memory>

#include "framework/core/ZModule.h"
#include "game/rules/boosters/GameplayBoosterModuleData.h"
#include "game/rules/boosters/GameplayBoosterRandom.h"
#include "game/rules/boosters/IGameplayBoosterProcessor.h"

class GameplayBoosterModule final : public framework::ZModule<GameplayBoosterModuleData> {
public:
    // Sent once to the analytics when, during the Core tutorial, a tile of another colour blasts while the
    // booster is full.
    static constexpr const char* kFullBoosterEventName = "Thunder_boosters_blast";

    GameplayBoosterModule(std::shared_ptr<GameplayBoosterModuleData> data,
                          std::function<void()> blastCompleted, std::function<void()> colorChangeCompleted,
                          GameplayBoosterRandom random = GameplayBoosterRandom::Default());

    void Init();

    void IncreaseBoosterProgress(BoardTileColorType tileColorType, int progressAmount);
    void DecreaseBoosterProgress(int progressAmount);
    void UpdateBoosterProgress(int progressAmount);

    // WaitingInput with a full charge.
    bool AllowActivateBooster() const;
    // ActivatingBooster with a full charge.
    bool AllowProcessActivatedBooster() const;
    // UsingBooster with the charge exactly full.
    bool AllowCancelActivatedBooster() const;

    // Fire the booster at a target of its own choice, or at the tapped tile. Outside ActivatingBooster with
    // a full charge nothing happens.
    void ProcessActivatedBooster();
    void ProcessActivatedBooster(const BoardTileData& boardTileData);

    std::shared_ptr<GameplayBoosterAffectData> GetGameplayBoosterAffectData() const;
    const std::shared_ptr<IGameplayBoosterData>& PlayerBoosterData() const { return Data->PlayerBoosterData; }
    IGameplayBoosterProcessor* BoosterProcessor() const { return _boosterProcessor.get(); }

protected:
    void OnBuild() override;
    void OnBegin() override { Init(); }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override;

private:
    bool HasFullCharge(bool exactly) const;
    bool IsInState(MatchState state) const;
    void ConcludeProcessing();

    std::function<void()> _blastCompleted;
    std::function<void()> _colorChangeCompleted;
    GameplayBoosterRandom _random;
    std::unique_ptr<IGameplayBoosterProcessor> _boosterProcessor;
};
