/*
 * Defines one record type per kind of analytics event, over a base that holds the event name. A
 * caller passes every value to the constructor, which stores it in the record, so a record owns
 * its data and does not depend on the caller's variables afterwards. Strings are taken by value
 * and moved in. The fields added by the derived records are const: once built, such a record can
 * be copied but not assigned to or edited.
 */
#pragma once
// The records the analytics events are built from. Each is made with its event name first and then
// every field; the analytics manager turns a record into the event's parameters.
#include <string>
#include <utility>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "data/config/economy/EconomyEnums.h"
#include "data/config/tutorial/SlotReelData.h"
#include "engine/platform/AnalyticsBackend.h"

// Returns a string literal, so the caller must not free it and may keep the pointer.
const char* DerbyFinishTypeName(DerbyFinishType type);

class AnalyticEventData {
public:
    // Explicit, so a bare string does not silently turn into a record where one is expected.
    explicit AnalyticEventData(std::string eventName) : EventName(std::move(eventName)) {}
    // Virtual so that a record can be deleted through a base pointer, and so that dynamic_cast can
    // tell the derived types apart. Declaring it also leaves the base without an implicit move
    // constructor, so moving a record copies EventName.
    virtual ~AnalyticEventData() = default;
    // Not const, unlike the fields of the derived records, so the name can still be changed after
    // construction.
    std::string EventName;
};

// Adds no fields: the type itself is what sets it apart from other records. The inherited
// constructor lets it be made from just an event name, and stays explicit.
class AnalyticEventData_SessionStart : public AnalyticEventData {
public:
    using AnalyticEventData::AnalyticEventData;
};

class AnalyticEventData_SessionEnd : public AnalyticEventData {
public:
    // The three counts are neighbouring ints, so swapping two of them still compiles; keep callers
    // in step with this order.
    AnalyticEventData_SessionEnd(std::string eventName, int sessionDuration, int totalSlotCount,
                                 int totalEnergySpentForSlot)
        : AnalyticEventData(std::move(eventName)),
          SessionDuration(sessionDuration),
          TotalSlotCount(totalSlotCount),
          TotalEnergySpentForSlot(totalEnergySpentForSlot) {}
    const int SessionDuration;
    const int TotalSlotCount;
    const int TotalEnergySpentForSlot;
};

class AnalyticEventData_DerbyStart : public AnalyticEventData {
public:
    // The base is initialised first and takes the event name; the remaining strings are then moved
    // into the const fields, which can be set nowhere but in this list.
    AnalyticEventData_DerbyStart(std::string eventName, std::string analyticId, int derbyNumber,
                                 std::string horseId, float horseStamina, std::string matchType)
        : AnalyticEventData(std::move(eventName)),
          AnalyticId(std::move(analyticId)),
          DerbyNumber(derbyNumber),
          HorseId(std::move(horseId)),
          HorseStamina(horseStamina),
          MatchType(std::move(matchType)) {}
    const std::string AnalyticId;
    const int DerbyNumber;
    const std::string HorseId;
    const float HorseStamina;
    const std::string MatchType;
};

class AnalyticEventData_DerbyFinished : public AnalyticEventData {
public:
    // The leading :: is needed because the class has a field of the same name, which hides the
    // enum inside the class. In the initialiser list the plain name means the field.
    AnalyticEventData_DerbyFinished(std::string eventName, std::string analyticId,
                                    ::DerbyFinishType finishType, int derbyNumber, std::string matchType)
        : AnalyticEventData(std::move(eventName)),
          AnalyticId(std::move(analyticId)),
          DerbyFinishType(finishType),
          DerbyNumber(derbyNumber),
          MatchType(std::move(matchType)) {}
    const std::string AnalyticId;
    const ::DerbyFinishType DerbyFinishType;
    const int DerbyNumber;
    const std::string MatchType;
};

class AnalyticEventData_DerbyCommonStats : public AnalyticEventData {
public:
    // The float comes before the int, and each converts to the other implicitly, so swapped
    // arguments would compile and cut the duration to a whole number.
    AnalyticEventData_DerbyCommonStats(std::string eventName, std::string analyticId,
                                       float totalElapsedDuration, int standing)
        : AnalyticEventData(std::move(eventName)),
          AnalyticId(std::move(analyticId)),
          TotalElapsedDuration(totalElapsedDuration),
          Standing(standing) {}
    const std::string AnalyticId;
    const float TotalElapsedDuration;
    const int Standing;
};

// Holds the blast lengths already converted to parameters rather than as the pairs it was given.
// The pairs are only read during construction, so the caller's vector may change or go away
// afterwards.
class AnalyticEventData_DerbyRoundStats : public AnalyticEventData {
public:
    // blastLengthCounts: (blast length, count) in the order the round met them.
    AnalyticEventData_DerbyRoundStats(std::string eventName, std::string analyticId, std::string roundId,
                                      int standing, int matchMoveCount,
                                      const std::vector<std::pair<int, int>>& blastLengthCounts,
                                      std::string boosterId, float elapsedDuration, int boosterCount);
    const std::string AnalyticId;
    const std::string RoundId;
    const int Standing;
    const int MatchMoveCount;
    // One integer parameter "Match_Length_Count_<length>" per entry of the map, in its order.
    const std::vector<engine::AnalyticsParameter> BlastLengthCountList;
    const std::string BoosterId;
    const float ElapsedDuration;
    const int BoosterCount;
};

// Counts the special tiles of one round in three blocks: created, used, and combined in pairs.
// Adding a special tile kind means extending each block, the constructor's parameters and its
// initialiser list together.
class AnalyticEventData_DerbyRoundPowerUpStats : public AnalyticEventData {
public:
    // Twelve ints in a row give the compiler no way to notice a swap. The first two blocks run
    // Bomb, Rocket, Thunder, while the combos start with Rocket, so the order differs between
    // them.
    AnalyticEventData_DerbyRoundPowerUpStats(std::string eventName, std::string analyticId,
                                             int createdBombCount, int createdRocketCount,
                                             int createdThunderCount, int usedBombCount, int usedRocketCount,
                                             int usedThunderCount, int specialRocketRocketComboCount,
                                             int specialRocketBombComboCount,
                                             int specialRocketThunderComboCount,
                                             int specialBombBombComboCount, int specialBombThunderComboCount,
                                             int specialThunderThunderComboCount)
        : AnalyticEventData(std::move(eventName)),
          AnalyticId(std::move(analyticId)),
          CreatedBombCount(createdBombCount),
          CreatedRocketCount(createdRocketCount),
          CreatedThunderCount(createdThunderCount),
          UsedBombCount(usedBombCount),
          UsedRocketCount(usedRocketCount),
          UsedThunderCount(usedThunderCount),
          SpecialRocketRocketComboCount(specialRocketRocketComboCount),
          SpecialRocketBombComboCount(specialRocketBombComboCount),
          SpecialRocketThunderComboCount(specialRocketThunderComboCount),
          SpecialBombBombComboCount(specialBombBombComboCount),
          SpecialBombThunderComboCount(specialBombThunderComboCount),
          SpecialThunderThunderComboCount(specialThunderThunderComboCount) {}
    const std::string AnalyticId;
    const int CreatedBombCount, CreatedRocketCount, CreatedThunderCount;
    const int UsedBombCount, UsedRocketCount, UsedThunderCount;
    // Three kinds make six unordered pairs, three of equal kinds and three mixed. A mixed pair has
    // a single counter: Rocket with Bomb is here, and there is no separate Bomb with Rocket.
    const int SpecialRocketRocketComboCount, SpecialRocketBombComboCount, SpecialRocketThunderComboCount;
    const int SpecialBombBombComboCount, SpecialBombThunderComboCount, SpecialThunderThunderComboCount;
};

class AnalyticEventData_UseSlot : public AnalyticEventData {
public:
    // The reel list is taken by value and moved into the record, so a caller that is done with its
    // vector can pass it with std::move and avoid a copy. The :: again reaches the enum behind the
    // field of the same name.
    AnalyticEventData_UseSlot(std::string eventName, int spentEnergy, ::SlotResultType slotResultType,
                              int slotRewardValue, std::vector<SlotReelType> slotReelTypeList)
        : AnalyticEventData(std::move(eventName)),
          SpentEnergy(spentEnergy),
          SlotResultType(slotResultType),
          SlotRewardValue(slotRewardValue),
          SlotReelTypeList(std::move(slotReelTypeList)) {}
    const int SpentEnergy;
    const ::SlotResultType SlotResultType;
    const int SlotRewardValue;
    // Keeps the reels in the order given, repeats included; nothing here checks their number or
    // that they fit the result type.
    const std::vector<SlotReelType> SlotReelTypeList;
};

class AnalyticEventData_MultiplierStats : public AnalyticEventData {
public:
    // The values are stored as given, one per multiplier; nothing here derives the X2 or X3 value
    // from X1, so the caller must work out each.
    AnalyticEventData_MultiplierStats(std::string eventName, std::string analyticId, int rewardValueX1,
                                      int rewardValueX2, int rewardValueX3)
        : AnalyticEventData(std::move(eventName)),
          AnalyticId(std::move(analyticId)),
          RewardValueX1(rewardValueX1),
          RewardValueX2(rewardValueX2),
          RewardValueX3(rewardValueX3) {}
    const std::string AnalyticId;
    const int RewardValueX1, RewardValueX2, RewardValueX3;
};
