#pragma once
// The tutorial's tests: the player-data world with the managers started over a stepped timer, a popup
// host of stand-in popups for the popup manager, the lobby's manager container on demand, and a small
// two-part tutorial to load in place of the authored six.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ManagerTestShared.h"
#include "PlayerDataManagersWorld.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "managers/lobby/LobbyManagerContainer.h"
#include "managers/popup/PopupManager.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace tutorialtest {

using framework::Json;

using managers_testing::StandInPopup;

// A trigger as the saved progress writes it.
inline Json Default(int target = 0) {
    return {{"Type", "Default"}, {"ActionCount", 0}, {"ActionCountTarget", target}};
}
inline Json Click(const std::string& name) {
    return {{"Type", "ButtonClick"},
            {"TutorialButtonType", "ZButton"},
            {"ButtonName", name},
            {"ActionCount", 0},
            {"ActionCountTarget", 1}};
}
inline Json Wait(int seconds) {
    return {{"Type", "WaitDuration"},
            {"AllowTapToContinue", true},
            {"ActionCount", 0},
            {"ActionCountTarget", seconds}};
}
inline Json PopupShow(const std::string& name) {
    return {{"Type", "PopupShow"}, {"PopupName", name}, {"ActionCount", 0}, {"ActionCountTarget", 1}};
}

struct StepSpec {
    Json start;
    Json complete;
    bool savePoint = false;
    int id = 0;  // 0: its position from 1
};

struct PartSpec {
    const char* id;
    bool ordered;
    Json start;
    std::vector<StepSpec> steps;
};

class TutorialWorld : public managertest::PlayerDataWorld {
public:
    TutorialWorld() {
        framework::ZLogger().RegisterLogConfig({"TutorialLog", framework::ZLogState::Enable, {}});
    }

    static int LogLinesWith(const std::string& fragment) { return testing_support::KeptLinesWith(fragment); }

    // The configuration and the packaged progress of these parts, in this order, replacing the authored
    // tutorial; the core derby stays the authored one.
    void PackageTutorial(const std::vector<PartSpec>& parts, std::vector<int> order = {}) {
        Json config =
            Json::parse(configtest::ReadFile(Root() + "/Data/Config/Serializable/TutorialConfig.json"));
        config["TutorialPartConfigDataList"] = Json::array();
        Json progress = Json::array();
        for (const auto& part : parts) {
            Json stepConfigs = Json::array(), steps = Json::array();
            for (std::size_t i = 0; i < part.steps.size(); ++i) {
                const StepSpec& s = part.steps[i];
                const int id = s.id ? s.id : static_cast<int>(i) + 1;
                stepConfigs.push_back(
                    {{"Id", id},
                     {"IsSavePoint", s.savePoint},
                     {"DerbyData", nullptr},
                     {"UIData", {{"ClickBlockerData", {{"ActivateUIClickBlocker", false}}}}}});
                steps.push_back({{"Id", id},
                                 {"State", "Wait"},
                                 {"ActionDataStart", s.start},
                                 {"ActionDataComplete", s.complete}});
            }
            config["TutorialPartConfigDataList"].push_back(
                {{"Id", part.id}, {"IsOrdered", part.ordered}, {"StepConfigDataList", stepConfigs}});
            // The first part ships ready, as the authored progress does.
            const bool first = progress.empty();
            if (first && !steps.empty())
                steps[0]["State"] = "Ready";
            progress.push_back({{"Id", part.id},
                                {"State", first ? "Ready" : "Wait"},
                                {"ActionDataStart", part.start},
                                {"StepDataList", steps}});
        }
        if (order.empty())
            for (const auto& part : parts)
                order.push_back(static_cast<int>(*framework::EnumCodec::FromName<TutorialPartId>(part.id)));
        config["TutorialPartOrderList"] = order;
        WriteConfig("TutorialConfig", config);
        WriteDefault("Tutorial", {{"Version", "5"}, {"TutorialPartDataList", progress}});
    }

    // A popup host with the stand-ins the tutorial meets, handed to the popup manager.
    void HostPopups() {
        auto* host = engine::GameObject::Create("PopupContainer");
        for (const char* name :
             {"PurchaseItemPopup", "PurchaseSuccessPopup", "PlayLevelPopup", "BoosterSelectionPopup"}) {
            auto* object = engine::GameObject::Create(name, &host->transform());
            object->AddComponent<StandInPopup>()->SetName(name);
        }
        Popups().SetContainer(&host->transform());
        Popups().Init();
    }
    bool ShowPopup(const std::string& name) {
        return Popups().Show(
            PopupManager::CreatePopupConfigData(name, framework::PopupType::Modal, nullptr, false));
    }

    // The lobby scene's managers, on the given page.
    LobbyManager& OpenLobby(LobbyMenu page) {
        auto* lobby =
            engine::GameObject::Create("LobbyManagerContainer")->AddComponent<LobbyManagerContainer>();
        lobby->Init();
        lobby->Launch();
        lobby->Lobby()->ChangeLobbyMenu(page);
        return *lobby->Lobby();
    }

    // The game closed and started again: the managers go with their container, the player's collections
    // load again from what was saved, and new managers start.
    void Restart() {
        AppManagerContainer* old = &Container();
        StopManagers();
        engine::GameObject::DestroyImmediate(&old->gameObject());
        LoadData();
        StartManagers();
    }

    TutorialManager& Tutorial() { return *Container().Tutorial(); }
    PopupManager& Popups() { return *Container().Popup(); }
    static TutorialDataRepository& Progress() { return *RepositoryContainer::Instance().Tutorial(); }
    static int Saves() { return Progress().SaveCount(); }

    // A report as the views make it: a fresh action of the kind, offered to the part while the tutorial is
    // active, then to the steps while a part is ready or running.
    void Report(const TutorialActionDataPtr& action) {
        if (TutorialHelper::IsActive())
            Tutorial().InvokePartAction(Fresh(action));
        if (TutorialHelper::IsTutorialActive())
            Tutorial().InvokeStepAction(Fresh(action));
    }
    static TutorialActionDataPtr Fresh(const TutorialActionDataPtr& action) {
        auto copy = action->Copy();
        copy->ActionCount = 0;
        copy->ActionCountTarget = 1;
        return copy;
    }

    // The part's step states as letters from step 1: W(ait), R(eady), I(n progress), C(omplete).
    static std::string Steps(TutorialPartId id) {
        std::string out;
        auto part = Progress().GetPartData(id);
        if (part)
            for (const auto& step : part->StepDataList)
                out += "WRIC"[static_cast<int>(step->State)];
        return out;
    }
    // The same from the saved copy.
    std::string SavedSteps(const char* id) {
        auto saved = Saved("Tutorial");
        if (!saved)
            return "<none>";
        for (const auto& part : (*saved)["TutorialPartDataList"])
            if (part["Id"] == id) {
                std::string out;
                for (const auto& step : part["StepDataList"]) {
                    const std::string state = step["State"];
                    out += state == "Wait" ? 'W' : state == "Ready" ? 'R' : state == "InProgress" ? 'I' : 'C';
                }
                return out;
            }
        return "<absent>";
    }
    std::string SavedPartState(const char* id) {
        auto saved = Saved("Tutorial");
        if (!saved)
            return "<none>";
        for (const auto& part : (*saved)["TutorialPartDataList"])
            if (part["Id"] == id)
                return part["State"];
        return "<absent>";
    }
};

}  // namespace tutorialtest
