/*
 * Reads and writes the tutorial collection, finds a part by id and completes the core derby after
 * loading. The derby comes out of from_json without its links; OnInjectDataCollection then takes
 * the board, theme and trophy table from other repositories and injects them. What the tutorial
 * cannot do without is rejected and stops the load before any link is made, while a missing board
 * is only reported.
 */
#include "data/config/tutorial/TutorialConfigDataRepository.h"

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/ConfigValidation.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"

using framework::Json;
using framework::ZJson;

void to_json(Json& j, const TutorialConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["TutorialPartOrderList"] = ZJson::ByNumber(c.TutorialPartOrderList);
    // Written first so that the key is present, as null, even when there is no derby.
    j["CoreTutorialDerbyConfigData"] = nullptr;
    if (c.CoreTutorialDerbyConfigData)
        c.CoreTutorialDerbyConfigData->ToJson(j["CoreTutorialDerbyConfigData"]);
    j["HorseConditionTutorialSlotReelData"] = ConfigJson::Write(c.HorseConditionTutorialSlotReelData);
    j["TutorialPartConfigDataList"] = ConfigJson::WriteAll(c.TutorialPartConfigDataList);
}

void from_json(const Json& j, TutorialConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "TutorialPartOrderList", c.TutorialPartOrderList);
    // A missing or null derby passes here without an error; OnInjectDataCollection is where it is
    // rejected.
    if (const Json* derby = ZJson::Find(j, "CoreTutorialDerbyConfigData"); derby && !derby->is_null()) {
        try {
            c.CoreTutorialDerbyConfigData = NormalModeDerbyConfigData::FromJson(*derby);
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"CoreTutorialDerbyConfigData\": ") + e.what());
        }
    }
    ConfigJson::ReadRecord(j, "HorseConditionTutorialSlotReelData", c.HorseConditionTutorialSlotReelData);
    ConfigJson::ReadRecords(j, "TutorialPartConfigDataList", c.TutorialPartConfigDataList);
}

TutorialPartConfigDataPtr TutorialConfigDataRepository::GetPartConfigData(TutorialPartId id) const {
    // Goes through the configurations in their stored order, which is independent of
    // TutorialPartOrderList.
    for (const auto& part : DataCollection()->TutorialPartConfigDataList)
        if (part->Id == id)
            return part;
    return nullptr;
}

void TutorialConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    const auto& derby = collection->CoreTutorialDerbyConfigData;
    // Reject only records the reason and the method goes on, so later findings can join it;
    // ThrowIfRejected ends the load. Until then derby may be null and has to be tested before use.
    if (!derby)
        check.Reject("Collection", collection->FileName, "CoreTutorialDerbyConfigData is missing");
    auto& container = ConfigRepositoryContainer::Instance();
    const auto* derbyConfig = container.DerbyConfig();
    // A derby configuration that failed its own load is named as the cause there; here it is only
    // what the tutorial waits for, not a theme the tutorial found missing.
    const auto* derbyInfo = derbyConfig ? container.GetRepositoryInfo(derbyConfig) : nullptr;
    if (derbyInfo && derbyInfo->State == framework::ZRepositoryState::Failed) {
        check.Reject("Collection", collection->FileName,
                     "it links the derby configuration, which did not load (see DerbyConfig)");
        check.ThrowIfRejected();
    }
    std::shared_ptr<const DerbyThemeConfigData> dayTheme;
    std::shared_ptr<const TrophyRewardConfigMap> trophyRewards;
    // Without a derby repository both pointers stay null, and the Day theme check below rejects
    // the collection.
    if (derbyConfig) {
        for (const auto& theme : derbyConfig->DataCollection()->DerbyThemeConfigDataList)
            if (theme->EnvironmentType == EnvironmentType::Day) {
                dayTheme = theme;
                break;
            }
        trophyRewards = derbyConfig->GetTrophyRewardConfig();
    }
    if (!dayTheme)
        check.Reject("Collection", collection->FileName, "the derby configuration has no Day theme");
    // Runs before ThrowIfRejected, with the same check object, so that its findings are reported
    // along with the others.
    if (derby)
        DerbyConfigDataRepository::CheckRaceDistances(*derby, check);
    // Past this line derby and dayTheme are both set, which the unguarded calls on derby below
    // depend on.
    check.ThrowIfRejected();

    const auto* boards = ScriptableConfigRepositoryContainer::Instance().BoardScriptableConfig();
    derby->InjectBoardConfigData(boards ? boards->GetBoardConfigData(derby->BoardId) : nullptr);
    // Covers both a missing board repository and an id it does not know. This is a Problem with no
    // throw after it, so the theme and trophy table are still linked and the derby is left without
    // a board.
    if (!derby->BoardConfigData) {
        // Tells a repository that failed to load from a wrong id, so the message does not blame
        // the BoardId for boards that were never read.
        if (boards && boards->State() == framework::ZRepositoryState::Failed)
            check.Problem(
                "Derby", derby->Id,
                "its board \"" + derby->BoardId + "\" cannot be linked: the authored boards did not load");
        else
            check.Problem("Derby", derby->Id,
                          "its BoardId \"" + derby->BoardId + "\" names no authored board");
    }
    derby->InjectDerbyThemeConfigData(dayTheme);
    derby->InjectTrophyRewardConfig(trophyRewards);
}
