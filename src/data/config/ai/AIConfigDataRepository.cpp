/*
 * Holds the computer racers and their booster plans, and answers lookups by Id, mode or difficulty
 * with linear searches in list order. Reading fills both lists separately, and
 * OnInjectDataCollection then checks the records and copies each matching plan list into its
 * normal-mode racer. Until that step has run, a racer's own plan list is empty even though the
 * plan is present in the collection. Lookups that find nothing return null, so callers have to
 * test the result.
 */
#include "data/config/ai/AIConfigDataRepository.h"

#include <algorithm>

#include "data/config/ConfigValidation.h"
#include "data/config/ScriptableConfigRepositoryContainer.h"
#include "data/config/asset/HorseScriptableConfigDataRepository.h"
#include "data/config/json/ConfigJson.h"
#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"

using framework::Json;

void to_json(Json& j, const AIConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::WriteBase(j, c);
    j["AIConfigDataList"] = ConfigJson::WriteAll(c.AIConfigDataList);
    j["AIBoosterUseConfigDataList"] = ConfigJson::WriteAll(c.AIBoosterUseConfigDataList);
}

void from_json(const Json& j, AIConfigDataRepositoryCollection& c) {
    framework::ZRepositoryDataCollection::ReadBase(j, c);
    // The list holds base pointers and AIConfigData cannot be built by itself, so racers go
    // through a subtype converter. Booster plans have one fixed type and are read directly.
    JsonSubtypeHelper::AIConfigDataConverter().ReadList(j, "AIConfigDataList", c.AIConfigDataList);
    ConfigJson::ReadRecords(j, "AIBoosterUseConfigDataList", c.AIBoosterUseConfigDataList);
}

// The reference leads into the collection and must not be used once that collection is gone.
const std::vector<AIConfigDataPtr>& AIConfigDataRepository::GetAIConfigDataList() const {
    return DataCollection()->AIConfigDataList;
}

std::shared_ptr<const AIConfigData> AIConfigDataRepository::GetAIConfigData(const std::string& id) const {
    for (const auto& racer : DataCollection()->AIConfigDataList)
        if (racer->Id == id)
            return racer;
    return nullptr;
}

std::vector<std::shared_ptr<const AINormalModeConfigData>>
AIConfigDataRepository::GetAINormalModeConfigDataList() const {
    std::vector<std::shared_ptr<const AINormalModeConfigData>> out;
    // The vector is new on each call, but its entries are the collection's own racers, shared and
    // not copied.
    for (const auto& racer : DataCollection()->AIConfigDataList)
        if (racer->GameMode == GameMode::Normal)
            out.push_back(std::static_pointer_cast<const AINormalModeConfigData>(racer));
    return out;
}

std::shared_ptr<const AINormalModeConfigData> AIConfigDataRepository::GetAINormalModeConfigData(
    const std::string& id) const {
    // The mode is part of the match, so a racer of another mode with the same Id is passed over
    // and the search goes on. GetAIConfigData would return that earlier racer instead.
    for (const auto& racer : DataCollection()->AIConfigDataList)
        if (racer->GameMode == GameMode::Normal && racer->Id == id)
            return std::static_pointer_cast<const AINormalModeConfigData>(racer);
    return nullptr;
}

const std::vector<AIBoosterUseConfigDataPtr>& AIConfigDataRepository::GetAIBoosterUseConfigDataList() const {
    return DataCollection()->AIBoosterUseConfigDataList;
}

std::shared_ptr<const AIBoosterUseConfigData> AIConfigDataRepository::GetAIBoosterUseConfigData(
    const std::string& id) const {
    for (const auto& plan : DataCollection()->AIBoosterUseConfigDataList)
        if (plan->Id == id)
            return plan;
    return nullptr;
}

// Several plans may share a difficulty, since each serves one racer; the one listed first is
// returned.
std::shared_ptr<const AIBoosterUseConfigData> AIConfigDataRepository::GetAIBoosterUseConfigData(
    Difficulty difficulty) const {
    for (const auto& plan : DataCollection()->AIBoosterUseConfigDataList)
        if (plan->Difficulty == difficulty)
            return plan;
    return nullptr;
}

// Runs in two passes: racers first, with their checks and plan linking, then the roll ranges of
// the plans. Findings are gathered in check along the way.
void AIConfigDataRepository::OnInjectDataCollection(const CollectionPtr& collection) {
    ConfigValidation check(TypeName());
    const auto* horses = ScriptableConfigRepositoryContainer::Instance().HorseScriptableConfig();
    for (const auto& racer : collection->AIConfigDataList) {
        check.CheckRange("Racer", racer->Id, "InputDurationRollLimit", racer->InputDurationRollLimit);
        check.CheckRange("Racer", racer->Id, "PossibleStaminaGap", racer->PossibleStaminaGap);
        // The horse check is skipped when no horse repository is available, so a wrong HorseId
        // goes unreported in that case.
        if (horses && !horses->GetHorseConfigData(racer->HorseId))
            check.Problem("Racer", racer->Id,
                          "its HorseId \"" + racer->HorseId + "\" names no authored horse");
        // Bands and booster plans exist only on the normal-mode type, so this test has to stand
        // before the cast below.
        if (racer->GameMode != GameMode::Normal)
            continue;
        auto* normal = static_cast<AINormalModeConfigData*>(racer.get());
        // The derby set-up asks every racer for a band: a racer without one cannot race.
        if (normal->AIDerbyBasedConfigDataList.empty())
            check.Reject("Racer", racer->Id, "it has no AIDerbyBasedConfigDataList band");
        for (const auto& band : normal->AIDerbyBasedConfigDataList) {
            const std::string what = "the band " + std::to_string(band->LowerDerbyNumber) + " to " +
                                     std::to_string(band->HigherDerbyNumber);
            // Equal numbers are accepted: 4 to 4 is a band for a single derby count, while 5 to 3
            // is reported because no count can fall inside it.
            if (band->LowerDerbyNumber > band->HigherDerbyNumber)
                check.Problem("Racer", racer->Id, what + " has its lower derby number above its higher one");
            check.CheckRange("Racer", racer->Id, what + ": BlastLengthRollLimitWhileBehindOfPlayer",
                             band->BlastLengthRollLimitWhileBehindOfPlayer);
            check.CheckRange("Racer", racer->Id, what + ": BlastLengthRollLimitWhileInFrontOfPlayer",
                             band->BlastLengthRollLimitWhileInFrontOfPlayer);
        }
        const auto& plans = collection->AIBoosterUseConfigDataList;
        // With two plans of the same Id the first is linked and the second has no effect on the
        // racer.
        auto plan =
            std::find_if(plans.begin(), plans.end(), [&](const auto& p) { return p->Id == racer->Id; });
        // The vector is copied but its entries are shared pointers, so the racer and the plan
        // refer to the same derby records. A change to one of those records shows in both.
        if (plan != plans.end())
            normal->InjectAIDerbyBasedBoosterUseConfigDataList((*plan)->AIDerbyBasedBoosterUseConfigDataList);
        else
            check.Problem("Racer", racer->Id, "no booster plan has its Id");
    }
    // Walks the plans themselves and not the racers, so a plan that matches no racer is checked
    // too. A roll of 3 to 3 passes, as it always gives move 3.
    for (const auto& plan : collection->AIBoosterUseConfigDataList)
        for (const auto& derby : plan->AIDerbyBasedBoosterUseConfigDataList)
            for (const auto& round : derby->AIRoundBasedBoosterUseConfigDataList)
                for (const auto& roll : round->BoosterUseRollConfigDataList)
                    if (roll->LowerRollCount > roll->HigherRollCount)
                        check.Problem("Booster plan", plan->Id,
                                      "the roll \"" + roll->Id + "\" of round \"" + round->Id +
                                          "\" has its lower roll count above its higher one");
    // Kept last so that the racers and plans have been gone through before a rejection can end the
    // load.
    check.ThrowIfRejected();
}
