#include "data/config/reward/RewardData.h"

#include "framework/data/ZJson.h"

void RewardData::ToJson(framework::Json& j) const {
    if (!j.is_object())
        j = framework::Json::object();
    j["Type"] = framework::ZJson::ByName(Type);
}

void to_json(framework::Json& j, const RewardData& reward) {
    reward.ToJson(j);
}
