#pragma once
// The trophy road. Trophies won in derbies add to a total and fill the road's levels in order; a level
// that fills hands out its rewards (through the reward manager) exactly once, and those rewards are
// what unlock derby modes, the multiplier, boosters, avatar sets and the right to buy horses.
//
// Every begin re-derives the unlocks kept outside the road (derby modes and features in the profile,
// horse purchase rights in the horse collection) from the claimed levels. After a save upgrade asks for
// it, begin first rebuilds the road from its total; the rebuilt road hands out only what unlocks, never
// gold, energy, boosters or carrots a second time.
//
// Every change is saved at once and announced by TrophyUpdatedEvent, whose one argument record is
// reused: a field an operation does not set keeps the value of the last event.
#include <memory>
#include <string>

#include "data/config/BoosterType.h"
#include "data/config/derby/DerbyEnums.h"
#include "data/save/trophy/TrophyData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZManager.h"
#include "framework/ui/PopupType.h"

class TrophyUpdatedEventArgs {
public:
    int TotalTrophyCount = 0;
    // The TrophyCount of the level that was current before the change, as it was then.
    int PreviousTrophyCount = 0;
    // The TrophyCount of that same level after the change.
    int CurrentTrophyCount = 0;
    // How many levels the change filled.
    int CompletedLevelCount = 0;
    bool PlayAnimation = false;

    void SetTotalTrophyCount(int value) { TotalTrophyCount = value; }
    void SetPreviousTrophyCount(int value) { PreviousTrophyCount = value; }
    void SetCurrentTrophyCount(int value) { CurrentTrophyCount = value; }
    void SetCompletedLevelCount(int value) { CompletedLevelCount = value; }
    void SetPlayAnimation(bool value) { PlayAnimation = value; }
};

class TrophyManager : public framework::ZManager<> {
public:
    using TrophyUpdatedEventHandler = framework::ZEvent<TrophyManager*, const TrophyUpdatedEventArgs&>;

    // The saved record, read at every call; none before the data has loaded.
    std::shared_ptr<::TrophyData> TrophyData() const;

    // Adds trophies and hands out the rewards of the levels that fill. A negative count adds nothing.
    // Once every level is claimed the trophies are dropped and the total stays.
    void IncreaseTrophy(int trophyCount, bool withAnim);
    // Refill the road from zero to the total minus trophyCount, or to trophyCount; neither hands out a
    // reward nor changes an unlock.
    void DecreaseTrophy(int trophyCount, bool withAnim);
    void UpdateTrophy(int trophyCount, bool withAnim);

    // The rebuild after a save upgrade, only while the saved record asks for it.
    void TrophyDataForceUpdate();
    // Derby modes, features and horse purchase rights re-derived from the claimed levels; every state is
    // written, changed or not.
    void TrophyDataIntegrity();

    // The running trophy total of the first level that grants it; 0 (logged) when no level does.
    int GetBoosterUnlockTrophyCount(BoosterType boosterType) const;
    int GetGameModeUnlockTrophyCount(DerbyMode derbyMode) const;
    int GetHorsePurchaseTrophyCount(const std::string& horseId) const;
    int GetAvatarSetUnlockTrophyCount(const std::string& avatarSetId) const;

    void ShowTrophyProgressPopup(framework::PopupType popupType, bool allowSnapToTrophyLevel,
                                 const std::string& snapToTrophyId);

    TrophyUpdatedEventHandler TrophyUpdatedEvent;

protected:
    void OnBuild() override { _trophyUpdatedEventArgs = std::make_shared<TrophyUpdatedEventArgs>(); }
    void OnBegin() override {
        TrophyDataForceUpdate();
        TrophyDataIntegrity();
    }
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void Save() const;
    void RaiseTrophyUpdated();
    void LogIncrease() const;

    std::shared_ptr<TrophyUpdatedEventArgs> _trophyUpdatedEventArgs =
        std::make_shared<TrophyUpdatedEventArgs>();
};
