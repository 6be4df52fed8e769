/*
 * Flattens typed event records into lists of name and value pairs and passes them to one sending
 * function. The small builders at the top fix the value type of a parameter, and the name
 * functions turn enum values into text. The public methods differ mainly in which fields they
 * list, and all of them but the tutorial check finish in SendEventData, which adds the ids and
 * calls the function held by ManagerServices. The parameter names are plain strings read by the
 * receiver, so renaming a record's field does not require changing them, and changing them alters
 * the reported data.
 */
#include "managers/analytics/AnalyticsManager.h"

#include <fmt/format.h>

#include <cstdint>
#include <utility>

#include "engine/platform/Preferences.h"
#include "framework/core/ZEnum.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/session/SessionManager.h"
#include "managers/tutorial/TutorialHelper.h"

namespace {

// The value is taken by copy and then moved into the parameter, so a caller passing a temporary
// string pays for no second copy.
engine::AnalyticsParameter Text(const char* name, std::string value) {
    return {name, std::move(value)};
}
// Whole numbers are reported as 64-bit integers; widening from int cannot lose or change a value.
engine::AnalyticsParameter Integer(const char* name, int value) {
    return {name, static_cast<std::int64_t>(value)};
}
engine::AnalyticsParameter Real(const char* name, float value) {
    return {name, static_cast<double>(value)};
}

const char* SlotReelTypeName(SlotReelType type) {
    switch (type) {
        case SlotReelType::Carrot:
            return "Carrot";
        case SlotReelType::Energy:
            return "Energy";
        case SlotReelType::SoftCurrency:
            return "SoftCurrency";
    }
    // Reached only by a value outside the cases above. With no default case in the switch, a
    // compiler can warn when a new enumerator is left unhandled.
    return "";
}

// A losing spin pays a consolation of gold, so it is reported as a gold reward.
const char* SlotRewardName(SlotResultType type) {
    switch (type) {
        case SlotResultType::HorseCondition:
            return "HorseCondition";
        case SlotResultType::Energy:
            return "Energy";
        case SlotResultType::SoftCurrency:
        case SlotResultType::Lose:
            return "SoftCurrency";
    }
    return "";
}

}  // namespace

void AnalyticsManager::SendEventData(const std::string& eventName,
                                     std::vector<engine::AnalyticsParameter> eventParameters) {
    // The container and the session manager may each be absent. The two ids are then sent as empty
    // strings, so the parameters are still present and the event still goes out.
    const AppManagerContainer* container = AppManagerContainer::Instance();
    const SessionManager* session = container ? container->Session() : nullptr;
    eventParameters.push_back(Text("Player_Id", session ? session->PlayerId() : std::string()));
    eventParameters.push_back(Text("Session_Id", session ? session->SessionId() : std::string()));
    // The sending function may be unset, and calling an empty std::function would throw, so the
    // event is dropped silently in that case. The list is moved because nothing here needs it
    // afterwards.
    if (const auto& send = ManagerServices::Current().SendAnalyticsEvent)
        send(eventName, std::move(eventParameters));
}

void AnalyticsManager::SessionStart(const AnalyticEventData_SessionStart& data) {
    SendEventData(data.EventName, {});
}

void AnalyticsManager::SessionEnd(const AnalyticEventData_SessionEnd& data) {
    SendEventData(data.EventName, {Integer("Session_Duration", data.SessionDuration),
                                   Integer("Total_Slot_Count", data.TotalSlotCount),
                                   Integer("Total_Energy_Spent_For_Slot", data.TotalEnergySpentForSlot)});
}

void AnalyticsManager::SendDerbyStartEvent(const AnalyticEventData_DerbyStart& data) {
    SendEventData(data.EventName,
                  {Text("Analytic_Id", data.AnalyticId), Integer("Derby_Number", data.DerbyNumber),
                   Text("Horse_Id", data.HorseId), Real("Horse_Stamina", data.HorseStamina),
                   Text("Match_Type", data.MatchType)});
}

void AnalyticsManager::SendDerbyFinishedEvent(const AnalyticEventData_DerbyFinished& data) {
    SendEventData(data.EventName,
                  {Text("Analytic_Id", data.AnalyticId),
                   Text("Derby_Finish_Type", DerbyFinishTypeName(data.DerbyFinishType)),
                   Integer("Derby_Number", data.DerbyNumber), Text("Match_Type", data.MatchType)});
}

void AnalyticsManager::SendDerbyCommonStatsEvent(const AnalyticEventData_DerbyCommonStats& data) {
    SendEventData(data.EventName, {Text("Analytic_Id", data.AnalyticId),
                                   Real("Total_Elapsed_Duration", data.TotalElapsedDuration),
                                   Integer("Standing", data.Standing)});
}

void AnalyticsManager::SendDerbyRoundStatsEvent(const AnalyticEventData_DerbyRoundStats& data) {
    // Built as a named list rather than inline because a variable number of entries is added
    // before sending.
    std::vector<engine::AnalyticsParameter> parameters{Text("Analytic_Id", data.AnalyticId),
                                                       Text("Round_Id", data.RoundId),
                                                       Real("Elapsed_Duration", data.ElapsedDuration),
                                                       Integer("Standing", data.Standing),
                                                       Text("Booster_Id", data.BoosterId),
                                                       Integer("Booster_Count", data.BoosterCount),
                                                       Integer("Match_Move_Count", data.MatchMoveCount)};
    // These entries are already complete parameters, so they are copied as they stand, names
    // included. They follow the fixed fields and come before the player and session ids.
    parameters.insert(parameters.end(), data.BlastLengthCountList.begin(), data.BlastLengthCountList.end());
    SendEventData(data.EventName, std::move(parameters));
}

void AnalyticsManager::SendDerbyRoundPowerUpStatsEvent(const AnalyticEventData_DerbyRoundPowerUpStats& data) {
    SendEventData(data.EventName,
                  {Text("Analytic_Id", data.AnalyticId), Integer("Used_Bomb_Count", data.UsedBombCount),
                   Integer("Used_Rocket_Count", data.UsedRocketCount),
                   Integer("Used_Thunder_Count", data.UsedThunderCount),
                   Integer("Created_Bomb_Count", data.CreatedBombCount),
                   Integer("Created_Rocket_Count", data.CreatedRocketCount),
                   Integer("Created_Thunder_Count", data.CreatedThunderCount),
                   Integer("Special_Rocket_Rocket_Count", data.SpecialRocketRocketComboCount),
                   Integer("Special_Rocket_Bomb_Count", data.SpecialRocketBombComboCount),
                   Integer("Special_Rocket_Thunder_Count", data.SpecialRocketThunderComboCount),
                   Integer("Special_Bomb_Bomb_Count", data.SpecialBombBombComboCount),
                   Integer("Special_Bomb_Thunder_Count", data.SpecialBombThunderComboCount),
                   Integer("Special_Thunder_Thunder_Count", data.SpecialThunderThunderComboCount)});
}

void AnalyticsManager::SendUseSlotEvent(const AnalyticEventData_UseSlot& data) {
    const std::vector<SlotReelType>& reels = data.SlotReelTypeList;
    // A spin counts as successful only when there is at least one reel and all reels match the
    // first. Carrot, Carrot, Carrot gives "Successful"; Carrot, Carrot, Energy gives "Fail", and
    // so does an empty list. The reward name below is taken from SlotResultType, not from this
    // comparison.
    bool successful = !reels.empty();
    for (SlotReelType reel : reels)
        if (reel != reels.front())
            successful = false;
    std::vector<engine::AnalyticsParameter> parameters{
        Integer("Spent_Energy", data.SpentEnergy), Text("Slot_Result", successful ? "Successful" : "Fail"),
        Text("Slot_Reward", SlotRewardName(data.SlotResultType)),
        Integer("Slot_Reward_Value", data.SlotRewardValue)};
    // Reels are numbered from 1 in the parameter names, so three reels yield Slot_Reel_1 to
    // Slot_Reel_3. The name is built at run time, which is why the parameter is constructed
    // directly instead of through Text, which takes a C string.
    for (std::size_t i = 0; i < reels.size(); ++i)
        parameters.push_back({fmt::format("Slot_Reel_{0}", i + 1), std::string(SlotReelTypeName(reels[i]))});
    SendEventData(data.EventName, std::move(parameters));
}

void AnalyticsManager::SendMultiplierStatsEvent(const AnalyticEventData_MultiplierStats& data) {
    SendEventData(
        data.EventName,
        {Text("Analytic_Id", data.AnalyticId), Integer("Reward_Value_x1", data.RewardValueX1),
         Integer("Reward_Value_x2", data.RewardValueX2), Integer("Reward_Value_x3", data.RewardValueX3)});
}

void AnalyticsManager::SendCommonEvent(const AnalyticEventData& data) {
    SendEventData(data.EventName, {});
}

void AnalyticsManager::FTUEEvent(const AnalyticEventData& data) {
    // Only the presence of the key matters, not the number stored under it. Two records with the
    // same EventName therefore count as one event, and the second is not sent.
    if (engine::Preferences::HasKey(data.EventName))
        return;
    engine::Preferences::SetInt(data.EventName, 1);
    SendEventData(data.EventName, {});
}

void AnalyticsManager::VerifyTutorialFTUEEventIntegrity() {
    // This stores the answer at the moment of the call; the flag does not follow the tutorial by
    // itself, so call this again after tutorial progress changes.
    IsTutorialFTUEEventsCompleted = !TutorialHelper::IsTutorialActive();
}
