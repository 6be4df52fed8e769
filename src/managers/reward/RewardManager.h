#pragma once
// The one path by which the game grants a reward: race results, store purchases, the slot machine, the
// booster gift and the trophy road hand their rewards here, and each is passed to the manager that owns
// that kind of state, which applies its own bounds. Keeps no state and raises no events of its own.
#include <memory>
#include <vector>

#include "data/config/reward/RewardData.h"
#include "framework/core/ZManager.h"

class RewardManager : public framework::ZManager<> {
public:
    // Grants one reward of any kind; a record whose class does not match its Type is not granted.
    void GiveReward(const RewardDataPtr& rewardData, bool withAnim);
    // Each element in order, with the same animation flag.
    void GiveReward(const std::vector<RewardDataPtr>& rewardDataList, bool withAnim);

    // Typed lists, granted as above; the gold list adds its gold without the grant's log line.
    void GiveReward(const std::vector<std::shared_ptr<CurrencyRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<EnergyRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<HorseRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<HorsePurchaseRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<HorseConditionRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<BoosterItemRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<DerbyModeRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<FeatureRewardData>>& rewards, bool withAnim);
    void GiveReward(const std::vector<std::shared_ptr<AvatarSetRewardData>>& rewards, bool withAnim);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override {}
    void AddEvents() {}
    void RemoveEvents() {}

private:
    // Each grants one record of its kind; false when the owning manager is not there.
    bool Grant(const CurrencyRewardData& reward, bool withAnim);
    bool Grant(const EnergyRewardData& reward, bool withAnim);
    bool Grant(const HorseRewardData& reward);
    bool Grant(const HorsePurchaseRewardData& reward);
    bool Grant(const HorseConditionRewardData& reward, bool withAnim);
    bool Grant(const BoosterItemRewardData& reward);
    bool Grant(const DerbyModeRewardData& reward);
    bool Grant(const FeatureRewardData& reward);
    bool Grant(const AvatarSetRewardData& reward);
    void LogGrant(const RewardData& reward) const;
};
