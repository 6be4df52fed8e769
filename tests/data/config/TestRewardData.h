#pragma once
// A reward kind for the tests: the reward records themselves are not part of this folder, so a test
// registers this one for a reward type while it runs and puts back whatever was registered before.
#include <memory>

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "data/config/reward/RewardData.h"

namespace configtest {

class TestRewardData final : public RewardData {
public:
    explicit TestRewardData(int value) : Value(value) { Type = RewardType::Currency; }
    int Value = 0;
    void ToJson(framework::Json& j) const override {
        RewardData::ToJson(j);
        j["Value"] = Value;
    }
};

class ScopedTestReward {
public:
    ScopedTestReward() {
        _previous = JsonSubtypeHelper::RewardDataConverter().Register(
            RewardType::Currency, [](const framework::Json& j) -> std::shared_ptr<RewardData> {
                return std::make_shared<TestRewardData>(framework::ZJson::ReadOr(j, "Value", 0));
            });
    }
    ~ScopedTestReward() {
        if (_previous)
            JsonSubtypeHelper::RewardDataConverter().Register(RewardType::Currency, _previous);
        else
            JsonSubtypeHelper::RewardDataConverter().Unregister(RewardType::Currency);
    }
    ScopedTestReward(const ScopedTestReward&) = delete;
    ScopedTestReward& operator=(const ScopedTestReward&) = delete;

private:
    JsonSubtypeConverter<RewardData, RewardType>::Reader _previous;
};

inline framework::Json Reward(int value) {
    return {{"Type", "Currency"}, {"Value", value}};
}

}  // namespace configtest
