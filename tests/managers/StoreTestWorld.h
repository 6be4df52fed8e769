#pragma once
// The world of the store and slot tests: the derby world's packaged data, held clock and seeded shared
// generator, plus a popup host of stand-in popups and an audio service without clips, so that every
// popup shown and every sound played lands, in order, in one trail of console lines.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "EntryManagersWorld.h"
#include "data/config/tutorial/TutorialPartId.h"
#include "data/save/RepositoryContainer.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "data/tutorial/TutorialPartData.h"
#include "engine/core/Console.h"
#include "framework/services/ZAudioService.h"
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
        std::ifstream in(std::string(STRIDEMIX_TEST_FIXTURES) + "/managers/store/fixtures/" + name);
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

        HostPopups({"PurchaseItemPopup", "ProcessingPurchasePopup", "PurchaseSuccessPopup",
                    "PurchaseFailedPopup", "NotEnoughResourcePopup", "PurchaseBoosterBundlePopup"});
        container.Popup()->ShowPopupEvent.Add([](PopupManager*, const PopupShowEventArgs& e) {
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

    struct SentEvent {
        std::string name;
        std::vector<engine::AnalyticsParameter> parameters;
    };
    std::vector<SentEvent> Sent;
};

}  // namespace storetest
