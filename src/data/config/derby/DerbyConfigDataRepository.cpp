/*
 * Reads, writes, links and checks the derby collection, and answers lookups from it. Injection
 * joins what reading left separate: each derby gets the theme of its scenery, the shared trophy
 * table and, in normal mode, its board from the board repository. Missing themes and boards are
 * only reported, while distances that cannot be raced and an absent scripted list stop the load.
 * The lookups read the collection directly, so derbies they return carry their links only after
 * injection.
 */
#include "data/config/derby/DerbyConfigDataRepository.h"

#include <stdexcept>

#include "data/config/ConfigValidation.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "framework/core/ZExtensions.h"

using framework::Json;
using framework::ZJson;

namespace {
void ReadMixes(const Json& j, const char* name, std::vector<DerbyDifficultyAIConfigDataPtr>& out) {
    // The result of ReadRecords is dropped here: these lists are plain vectors, so an absent list
    // and an empty one end up the same. The scripted list, where the difference counts, is read
    // separately.
    ConfigJson::ReadRecords(j, name, out);
}
}  // namespace

void to_json(Json& j, const DerbyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["ScriptedDerbyCount"] = c.ScriptedDerbyCount;
    // Null stands for an absent list and an empty array for a list without entries; injection
    // rejects the first and accepts the second.
    j["ScriptedDerbyDifficultyAIConfigDataList"] =
        c.ScriptedDerbyDifficultyAIConfigDataList
            ? ConfigJson::WriteAll(*c.ScriptedDerbyDifficultyAIConfigDataList)
            : Json(nullptr);
    j["GrandPrixRandomDerbyDifficultyAIConfigDataList"] =
        ConfigJson::WriteAll(c.GrandPrixRandomDerbyDifficultyAIConfigDataList);
    j["SprintRandomDerbyDifficultyAIConfigDataList"] =
        ConfigJson::WriteAll(c.SprintRandomDerbyDifficultyAIConfigDataList);
    j["StakeRandomDerbyDifficultyAIConfigDataList"] =
        ConfigJson::WriteAll(c.StakeRandomDerbyDifficultyAIConfigDataList);
    j["FurlongRandomDerbyDifficultyAIConfigDataList"] =
        ConfigJson::WriteAll(c.FurlongRandomDerbyDifficultyAIConfigDataList);
    j["DerbyConfigDataList"] = ConfigJson::WriteAll(c.DerbyConfigDataList);
    j["DerbyThemeConfigDataList"] = ConfigJson::WriteAll(c.DerbyThemeConfigDataList);
    j["TrophyRewardConfig"] = c.TrophyRewardConfig ? ZJson::WriteMap(*c.TrophyRewardConfig) : Json(nullptr);
}

void from_json(const Json& j, DerbyConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    ZJson::Read(j, "ScriptedDerbyCount", c.ScriptedDerbyCount);
    std::vector<DerbyDifficultyAIConfigDataPtr> scripted;
    // Assigned only when ReadRecords reports success, so that a list that was not read stays
    // absent and injection can detect it.
    if (ConfigJson::ReadRecords(j, "ScriptedDerbyDifficultyAIConfigDataList", scripted))
        c.ScriptedDerbyDifficultyAIConfigDataList = std::move(scripted);
    ReadMixes(j, "GrandPrixRandomDerbyDifficultyAIConfigDataList",
              c.GrandPrixRandomDerbyDifficultyAIConfigDataList);
    ReadMixes(j, "SprintRandomDerbyDifficultyAIConfigDataList",
              c.SprintRandomDerbyDifficultyAIConfigDataList);
    ReadMixes(j, "StakeRandomDerbyDifficultyAIConfigDataList", c.StakeRandomDerbyDifficultyAIConfigDataList);
    ReadMixes(j, "FurlongRandomDerbyDifficultyAIConfigDataList",
              c.FurlongRandomDerbyDifficultyAIConfigDataList);
    JsonSubtypeHelper::DerbyConfigDataConverter().ReadList(j, "DerbyConfigDataList", c.DerbyConfigDataList);
    ConfigJson::ReadRecords(j, "DerbyThemeConfigDataList", c.DerbyThemeConfigDataList);
    // Without a table the pointer stays empty, and injection hands that empty link to the derbies
    // without reporting it.
    if (const Json* table = ZJson::Find(j, "TrophyRewardConfig"); table && !table->is_null()) {
        try {
            c.TrophyRewardConfig = std::make_shared<TrophyRewardConfigMap>(ZJson::ReadMap<int, int>(*table));
        } catch (const std::exception& e) {
            ZJson::Fail(std::string("\"TrophyRewardConfig\": ") + e.what());
        }
    }
}

const std::vector<DerbyConfigDataPtr>& DerbyConfigDataRepository::GetDerbyConfigDataList() const {
    return DataCollection()->DerbyConfigDataList;
}

std::vector<DerbyConfigDataPtr> DerbyConfigDataRepository::GetDerbyConfigDataListWithDerbyMode(
    DerbyMode derbyMode) const {
    // The new vector holds the same records as the collection, in the same order; it is empty when
    // no derby has the mode.
    std::vector<DerbyConfigDataPtr> out;
    for (const auto& derby : DataCollection()->DerbyConfigDataList)
        if (derby->DerbyMode == derbyMode)
            out.push_back(derby);
    return out;
}

std::shared_ptr<const DerbyConfigData> DerbyConfigDataRepository::GetDerbyConfigData(
    const std::string& id) const {
    // With a repeated Id the first derby in the list wins.
    for (const auto& derby : DataCollection()->DerbyConfigDataList)
        if (derby->Id == id)
            return derby;
    return nullptr;
}

std::shared_ptr<const DerbyDifficultyAIConfigData> DerbyConfigDataRepository::GetDerbyDifficultyAIConfigData(
    const std::string& id) const {
    // Only the scripted mixes are searched; the Id of a mix from one of the four random lists is
    // not found here.
    const auto& scripted = DataCollection()->ScriptedDerbyDifficultyAIConfigDataList;
    if (!scripted)
        return nullptr;
    for (const auto& mix : *scripted)
        if (mix->Id == id)
            return mix;
    return nullptr;
}

std::shared_ptr<const DerbyDifficultyAIConfigData>
DerbyConfigDataRepository::GetRandomDerbyDifficultyAIConfigData(DerbyMode derbyMode) const {
    const auto& c = *DataCollection();
    // Each mode draws from its own list, and each call draws anew, so a caller that needs the same
    // mix again has to keep the result. A value outside the four modes gives null.
    switch (derbyMode) {
        case DerbyMode::Sprint:
            return framework::ZExtensions::GetRandomItem(c.SprintRandomDerbyDifficultyAIConfigDataList);
        case DerbyMode::GrandPrix:
            return framework::ZExtensions::GetRandomItem(c.GrandPrixRandomDerbyDifficultyAIConfigDataList);
        case DerbyMode::Stake:
            return framework::ZExtensions::GetRandomItem(c.StakeRandomDerbyDifficultyAIConfigDataList);
        case DerbyMode::Furlong:
            return framework::ZExtensions::GetRandomItem(c.FurlongRandomDerbyDifficultyAIConfigDataList);
    }
    return nullptr;
}

std::shared_ptr<const TrophyRewardConfigMap> DerbyConfigDataRepository::GetTrophyRewardConfig() const {
    return DataCollection()->TrophyRewardConfig;
}

void DerbyConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    // The board repository has to be loaded before this one. If it is not there, boards is null
    // and every normal mode derby is left without a board and reported.
    const auto* boards = ScriptableConfigRepositoryContainer::Instance().BoardScriptableConfig();
    for (const auto& derby : collection->DerbyConfigDataList) {
        std::shared_ptr<const DerbyThemeConfigData> theme;
        // The first theme for the scenery wins. Without a match theme stays null and is injected
        // all the same, which clears an earlier link.
        for (const auto& t : collection->DerbyThemeConfigDataList)
            if (t->EnvironmentType == derby->EnvironmentType) {
                theme = t;
                break;
            }
        derby->InjectDerbyThemeConfigData(theme);
        // The derbies share one table rather than holding copies.
        derby->InjectTrophyRewardConfig(collection->TrophyRewardConfig);
        if (derby->GameMode == GameMode::Normal) {
            // An unchecked cast that rests on GameMode alone: a derby of another type marked
            // Normal would make this undefined behaviour.
            auto* normal = static_cast<NormalModeDerbyConfigData*>(derby.get());
            normal->InjectBoardConfigData(boards ? boards->GetBoardConfigData(normal->BoardId) : nullptr);
            // Reported only, so the derby stays in the list with an empty board link, and users of
            // BoardConfigData must expect null.
            if (!normal->BoardConfigData)
                check.Problem("Derby", derby->Id,
                              "its BoardId \"" + normal->BoardId + "\" names no authored board");
        }
        if (!theme)
            check.Problem("Derby", derby->Id,
                          "no theme is configured for its scenery " +
                              std::string(framework::EnumCodec::Name(derby->EnvironmentType)));

        CheckRaceDistances(*derby, check);
    }
    // Only an absent list is rejected; an empty one passes and gives a count of 0.
    if (!collection->ScriptedDerbyDifficultyAIConfigDataList)
        check.Reject("Collection", collection->FileName,
                     "ScriptedDerbyDifficultyAIConfigDataList is missing");
    // Comes after the loop so that all derbies have been examined, and before the count, which
    // dereferences the scripted list.
    check.ThrowIfRejected();
    // Replaces the count read from the file: a stated 5 with three entries in the list becomes 3.
    collection->ScriptedDerbyCount =
        static_cast<int>(collection->ScriptedDerbyDifficultyAIConfigDataList->size());
}

void DerbyConfigDataRepository::CheckRaceDistances(const DerbyConfigData& derby, ConfigValidation& check) {
    // A derby that cannot be raced stops the load: the race divides by these distances.
    for (const auto& round : derby.RoundConfigDataList)
        if (round->RaceDistance <= 0)
            check.Reject(
                "Derby", derby.Id,
                "round \"" + round->Id + "\" has the race distance " + std::to_string(round->RaceDistance));
    // front() below needs at least one round.
    if (derby.RoundConfigDataList.empty())
        return;
    // Start positions are measured against the first round alone. With a distance of 1000, a racer
    // starting at 999.5 passes and one at 1000 is rejected. If that distance is itself 0, a racer
    // starting at 0 is rejected as well, in addition to the round.
    const int firstDistance = derby.RoundConfigDataList.front()->RaceDistance;
    for (const auto& start : derby.RacerStartConfigDataList)
        if (start->TotalDistanceTravelled >= static_cast<float>(firstDistance))
            check.Reject("Derby", derby.Id,
                         "the racer starting in box " + std::to_string(start->StartingBoxPosition) +
                             " starts at " + ConfigValidation::Number(start->TotalDistanceTravelled) +
                             ", at or beyond the first round's race distance " +
                             std::to_string(firstDistance));
}
