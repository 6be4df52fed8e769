#pragma once
// The world of the store and slot tests: the derby world's packaged data, held clock and seeded shared
// generator, plus a popup host of stand-in popups and an audio service without clips, so that every
// popup shown and every sound played lands, in order, in one trail of console lines.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "EntryManagersWorld.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "engine/core/Component.h"
#include "engine/core/Console.h"
#include "framework/services/ZAudioService.h"
#include "framework/ui/IZPopup.h"
#include "managers/popup/PopupManager.h"

namespace storetest {

// Knows no clip, so each sound asked for is reported on the console by name.
class SilentAudio : public framework::ZAudioService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// A popup as the host holds it: shown and hidden at once.
class StandInPopup : public engine::Component, public framework::IZPopup {
public:
    ZPopupEvent& ShowPopupEvent() override { return _showEvent; }
    ZPopupEvent& HidePopupEvent() override { return _hideEvent; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    void SetData(std::shared_ptr<framework::ZBehaviourData> data) override { Data = std::move(data); }
    void Show() override { Visible = true; }
    void Refresh() override {}
    void Hide() override {
        Visible = false;
        _hideEvent.Raise(this, framework::ZEventArgs{});
    }
    void SetCanvasSettings(const std::string&, int) override {}
    const std::shared_ptr<framework::ZPopupConfigData>& PopupConfigData() const override { return _config; }
    void SetPopupConfigData(std::shared_ptr<framework::ZPopupConfigData> config) override {
        _config = std::move(config);
    }
    engine::Transform& Transform() const override { return transform(); }
    engine::Canvas* Canvas() const override { return nullptr; }

    std::shared_ptr<framework::ZBehaviourData> Data;
    bool Visible = false;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _name;
    ZPopupEvent _showEvent, _hideEvent;
    std::shared_ptr<framework::ZPopupConfigData> _config;
};

class StoreWorld : public entrytest::EntryWorld {
public:
    // The store catalogue, the horse configuration and the two horses the tests are written against, in
    // place of the packaged ones.
    explicit StoreWorld(std::uint64_t seed = 7) : EntryWorld(seed) {
        Write("Data/Config/Serializable/StoreConfig.json", Fixture("StoreConfig.json"));
        Write("Data/Config/Serializable/HorseConfig.json", Fixture("HorseConfig.json"));
        WriteAssets("Horse", {{"Horse_Horsie", "HorseScriptableConfigData",
                               framework::Json::parse(Fixture("Horse_Horsie.json"))},
                              {"Horse_Beauty", "HorseScriptableConfigData",
                               framework::Json::parse(Fixture("Horse_Beauty.json"))}});
    }
    static std::string Fixture(const std::string& name) {
        std::ifstream in(std::string(STRIDEMIX_TEST_FIXTURES) + "/managers/fixtures/store/" + name);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Every tutorial part complete, or all but the given ones; after LoadData, before Start.
    static void SetLessons(std::vector<TutorialPartId> incomplete = {}) {
        auto* tutorial = RepositoryContainer::Instance().Tutorial();
        for (int id = 1; id <= 6; ++id) {
            const auto part = static_cast<TutorialPartId>(id);
            const bool open = std::find(incomplete.begin(), incomplete.end(), part) != incomplete.end();
            tutorial->GetPartData(part)->SetState(open ? TutorialPartState::Ready
                                                       : TutorialPartState::Complete);
        }
    }

    // The managers, the popup host and the audio service.
    AppManagerContainer& Start() {
        auto& container = StartManagers();
        auto* audioObject = engine::GameObject::Create("AudioService");
        auto services = ManagerServices::Current();
        services.Audio = audioObject->AddComponent<SilentAudio>();
        services.SendAnalyticsEvent = [this](const std::string& name,
                                             std::vector<engine::AnalyticsParameter> parameters) {
            Sent.push_back({name, std::move(parameters)});
        };
        ManagerServices::Use(services);

        auto* host = engine::GameObject::Create("PopupContainer");
        for (const char* name :
             {"PurchaseItemPopup", "ProcessingPurchasePopup", "PurchaseSuccessPopup", "PurchaseFailedPopup",
              "NotEnoughResourcePopup", "PurchaseBoosterBundlePopup"})
            Popups[name] = engine::GameObject::Create(name, &host->transform())->AddComponent<StandInPopup>();
        PopupManager* popups = container.Popup();
        popups->SetContainer(&host->transform());
        popups->Init();
        popups->ShowPopupEvent.Add([](PopupManager*, const PopupShowEventArgs& e) {
            engine::Console::Log("trail: popup " + e.Popup->Name());
        });
        return container;
    }

    // The popups shown and the sounds played since the last Clear, in order.
    std::vector<std::string> Trail() {
        std::vector<std::string> out;
        const std::string popup = "trail: ";
        const std::string sound = "PlayAudioClip: AudioClip not found: (Name: ";
        for (const auto& line : Console().Lines()) {
            if (line.text.rfind(popup, 0) == 0)
                out.push_back(line.text.substr(popup.size()));
            else if (auto at = line.text.find(sound); at != std::string::npos)
                out.push_back("sound " +
                              line.text.substr(at + sound.size(), line.text.size() - at - sound.size() - 1));
        }
        return out;
    }
    void ClearTrail() { Console().Clear(); }

    std::map<std::string, StandInPopup*> Popups;
    struct SentEvent {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };
    std::vector<SentEvent> Sent;
};

}  // namespace storetest
