#pragma once
// Derby entry: the derby about to be played and its field of computer opponents, the reward multiplier
// chosen in the play-level popup, and the switches into and out of the game scene. It spends one item of
// the active booster for every derby the player starts.
//
// What it holds is the game mode's derby entry: the game scene reads the current derby configuration,
// the opponents, the multiplier value, the player's horse and booster item from here when it sets a
// derby up. Nothing here is saved. The current derby stays set from its start through any number of
// next derbies played in place until the game scene is left; the multiplier lives until the next
// play-level popup resets it.
#include <memory>
#include <vector>

#include "data/config/ai/AIBoosterUseConfigData.h"
#include "data/config/ai/AIConfigData.h"
#include "data/config/derby/DerbyConfigData.h"
#include "data/save/booster/BoosterItemData.h"
#include "data/save/horse/HorseItemData.h"
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/ui/PopupType.h"
#include "managers/derby/DerbyMultiplier.h"

struct PresentationStateChangeCompletedEventArgs;

struct DerbyMultiplierUpdatedEventArgs {
    // The multiplier's value: 1, 2 or 3.
    int MultiplierValue = 1;
};

class DerbyManager : public framework::ZManager<> {
public:
    using StartDerbyRequestedEventHandler = framework::ZEvent<DerbyManager*, const framework::ZEventArgs&>;
    using DerbyMultiplierUpdatedEventHandler =
        framework::ZEvent<DerbyManager*, const DerbyMultiplierUpdatedEventArgs&>;
    using AIConfigDataList = std::vector<std::shared_ptr<const AINormalModeConfigData>>;

    // The derby being prepared or played; none outside a derby.
    std::shared_ptr<const DerbyConfigData> CurrentDerbyConfigData;
    // One entry per computer opponent of the current derby, shuffled; none outside a derby.
    std::shared_ptr<AIConfigDataList> CurrentDerbyAIConfigDataList;

    // Read from the configuration at every call.
    std::vector<DerbyConfigDataPtr> DerbyConfigDataList() const;
    std::vector<AIBoosterUseConfigDataPtr> AIBoosterUseConfigDataList() const;
    // Finishing standing (from 1) to trophies won; none without a table.
    std::shared_ptr<const TrophyRewardConfigMap> TrophyRewardConfig() const;

    // The player's side of the derby entry, as the game scene reads it: the active horse and the active
    // booster's item.
    std::shared_ptr<HorseItemData> PlayerHorseItemData() const;
    BoosterItemDataPtr PlayerBoosterItemData() const;

    // Resets the multiplier to one time and asks for the play-level popup of that derby.
    void ShowPlayLevelPopup(framework::PopupType popupType,
                            const std::shared_ptr<const DerbyConfigData>& derbyConfigData);
    // Advances the multiplier by that many steps, wrapping from three times back to one.
    void IncreaseDerbyMultiplier(int value);
    void UpdateDerbyMultiplier(DerbyMultiplier derbyMultiplier);
    // 1, 2 or 3.
    int GetDerbyMultiplier() const;

    // A derby started from the lobby; nothing without a playable active booster.
    void InitiateDerby(const std::shared_ptr<const DerbyConfigData>& derbyConfigData);
    // The next derby of the current configuration, in place in the game scene or from the lobby.
    void StartNextDerby();
    // The first tutorial derby, set up for the presentation layer, which opens the game scene itself.
    void InitiateTutorialDerby();
    // Back to the lobby.
    void EndCurrentDerby();

    // The tutorial's derby while the first tutorial part is incomplete, else the given one.
    std::shared_ptr<const DerbyConfigData> SelectDerbyConfigData(
        const std::shared_ptr<const DerbyConfigData>& derbyConfigData) const;
    // A new field of opponents for the current derby: a scripted mix of difficulties for the player's
    // first derbies, then a random mix of the derby's mode. Empty (logged) when there is no current
    // derby or no computer racer is configured.
    std::shared_ptr<AIConfigDataList> CreateDerbyAIConfigDataList() const;
    // Spends the booster item and opens the game scene.
    void StartDerby();
    // Both the configuration and the opponents are set; otherwise logs which is missing.
    bool AllowStartDerby() const;

    StartDerbyRequestedEventHandler StartDerbyRequestedEvent;
    DerbyMultiplierUpdatedEventHandler DerbyMultiplierUpdatedEvent;

protected:
    void OnBuild() override { _derbyMultiplier = DerbyMultiplier::X1; }
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents();
    void RemoveEvents();

private:
    void OnPresentationStateChangeCompleted(framework::IZLayer* sender,
                                            const PresentationStateChangeCompletedEventArgs& args);
    void ChangePresentationState(const char* sceneName) const;

    DerbyMultiplier _derbyMultiplier = DerbyMultiplier::X1;
    // The event subscribed to at register, so the same one is left at unregister.
    framework::ZEvent<framework::IZLayer*, const PresentationStateChangeCompletedEventArgs&>*
        _presentationEvent = nullptr;
};
