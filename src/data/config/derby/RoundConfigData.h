#pragma once
// One round of a derby: its countdown, field size, race length, play limits and rewards by standing. A
// family told apart by "RoundType" (written by name); a round without it, or of the Default kind, is a
// plain RoundConfigData.
#include <memory>
#include <string>
#include <vector>

#include "data/config/derby/DerbyEnums.h"
#include "data/config/derby/PlayLimitConfigData.h"
#include "data/config/reward/RewardData.h"
#include "framework/data/ZJsonFwd.h"

class RoundConfigData {
public:
    RoundConfigData(std::string id, ::RoundType roundType, float waitDurationForRoundStart, int racerCount,
                    int raceDistance, std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList);
    virtual ~RoundConfigData() = default;

    // Names the round; the computer racers' booster plans are keyed by it.
    std::string Id;
    ::RoundType RoundType = ::RoundType::Default;
    // Seconds of countdown before the round begins.
    float WaitDurationForRoundStart = 0;
    // Racers in the round, the player included.
    int RacerCount = 0;
    // A racer whose travelled distance reaches it has finished the round.
    int RaceDistance = 0;
    // May be empty.
    std::vector<PlayLimitConfigDataPtr> PlayLimitConfigDataList;
    // One reward per standing, the first for first place.
    std::vector<RewardDataPtr> RewardDataList;

    // None when there are no limits; otherwise the first limit of that kind when it is a T, else none.
    template <class T>
    std::shared_ptr<const T> GetPlayLimitConfigData(::PlayLimitType type) const {
        for (const auto& limit : PlayLimitConfigDataList)
            if (limit && limit->PlayLimitType == type)
                return std::dynamic_pointer_cast<const T>(limit);
        return nullptr;
    }

    virtual void ToJson(framework::Json& j) const;
    // The plain round's reader (the family's base type).
    static std::shared_ptr<RoundConfigData> FromJson(const framework::Json& j);

protected:
    // The members after the constructor's (rewards), shared by every kind's reader.
    void ReadSettable(const framework::Json& j);
};

class EliminationRoundConfigData final : public RoundConfigData {
public:
    // The kind is always Elimination, whatever roundType says.
    EliminationRoundConfigData(std::string id, ::RoundType roundType, float waitDurationForRoundStart,
                               int racerCount, int raceDistance,
                               std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList,
                               int qualifiedRacerCount);

    // Racers whose standing is at most this go on to the next round.
    int QualifiedRacerCount = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<EliminationRoundConfigData> FromJson(const framework::Json& j);
};

class SprintRoundConfigData final : public RoundConfigData {
public:
    // The kind is always Sprint, whatever roundType says.
    SprintRoundConfigData(std::string id, ::RoundType roundType, float waitDurationForRoundStart,
                          int racerCount, int raceDistance,
                          std::vector<PlayLimitConfigDataPtr> playLimitConfigDataList,
                          int lastChanceDuration);

    int LastChanceDuration = 0;

    void ToJson(framework::Json& j) const override;
    static std::shared_ptr<SprintRoundConfigData> FromJson(const framework::Json& j);
};

using RoundConfigDataPtr = std::shared_ptr<RoundConfigData>;

void to_json(framework::Json& j, const RoundConfigData& round);
