// The reward manager hands every kind of reward to the manager that owns it, with the animation flag
// where the kind takes one, and logs each grant; a race-only booster charge and a record whose class
// does not match its type grant nothing.
#include <gtest/gtest.h>

#include "data/save/booster/BoosterItemData.h"
#include "framework/data/ZJson.h"
#include "managers/currency/CurrencyManager.h"
#include "managers/energy/EnergyManager.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/reward/RewardManager.h"
#include "support/managers/PlayerDataManagersWorld.h"

using framework::Json;

namespace {

// A gold record that says it is energy.
class MislabelledReward final : public RewardData {
public:
    // Only the type is set. The object is not an EnergyRewardData, so a grant chosen by type finds
    // no energy amount behind it.
    MislabelledReward() { Type = RewardType::Energy; }
};

class RewardManagerTest : public ::testing::Test {
protected:
    managertest::PlayerDataWorld world;
    // Null until SetUp has started the managers.
    RewardManager* rewards = nullptr;

    void SetUp() override {
        // The data must be loaded before the managers start on it.
        world.LoadData();
        rewards = world.StartManagers().Reward();
    }
    AppManagerContainer& C() { return world.Container(); }
    // Returns the shared record itself, not a copy, so a test can change the booster through it
    // before a grant and see the grant's effect afterwards.
    static std::shared_ptr<BoosterItemData> Booster(BoosterType type) {
        return RepositoryContainer::Instance().Booster()->GetBoosterItemData(type);
    }
};

TEST_F(RewardManagerTest, EveryKindReachesItsOwnerAndIsLogged) {
    auto* horse = C().Horse();
    // The horse rewards need a horse other than the active one, and the assertion below stops the
    // test if the last in the list happens to be active.
    const std::string stranger = horse->HorseDataList().back()->Id;
    ASSERT_NE(stranger, horse->ActiveHorseData()->Id);
    // At 90, a grant of 30 carrots would reach 120, so the 100 expected below shows the cap at
    // work.
    horse->UpdateActiveHorseCondition(HorseConditionType::Carrot, 90);
    auto locked = Booster(BoosterType::Duck);
    ASSERT_TRUE(locked);
    // Locking the booster and emptying it lets one grant show both effects: it becomes unlocked
    // and its count goes from 0 to 2.
    locked->IsUnlocked = false;
    locked->Count = 0;

    // Starting amounts are kept so that the currency and energy rows check the difference and do
    // not depend on the packaged values.
    const int gold = C().Currency()->Gold()->Value;
    const int energy = C().Energy()->GetEnergyData(EnergyType::Slot)->Value;
    // The granted check runs after the grant and reads the owning manager or its data. The saved
    // column names the one file the grant must write, and null skips that check.
    struct Case {
        const char* name;
        RewardDataPtr reward;
        std::function<bool()> granted;
        const char* line;
        const char* saved;
    } cases[] = {
        {"gold", std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 100)),
         [&] { return C().Currency()->Gold()->Value == gold + 100; },
         "RewardManager: GiveReward: RewardType: Currency - CurrencyType: Gold - Value: 100", "Currency"},
        {"energy past the maximum", std::make_shared<EnergyRewardData>(EnergyType::Slot, 5),
         [&] { return C().Energy()->GetEnergyData(EnergyType::Slot)->Value == energy + 5; },
         "RewardManager: GiveReward: RewardType: Energy", "Energy"},
        {"a horse", std::make_shared<HorseRewardData>(stranger),
         [&] { return RepositoryContainer::Instance().Horse()->GetHorseData(stranger)->IsOwned; },
         "RewardManager: GiveReward: RewardType: Horse", "Horse"},
        {"a horse purchase right", std::make_shared<HorsePurchaseRewardData>(stranger),
         [&] { return RepositoryContainer::Instance().Horse()->GetHorseData(stranger)->AllowPurchase; },
         "RewardManager: GiveReward: RewardType: HorsePurchase", "Horse"},
        {"carrots stop at the limit",
         std::make_shared<HorseConditionRewardData>(HorseConditionType::Carrot, 30),
         [&] { return horse->ActiveHorseData()->GetConditionData(HorseConditionType::Carrot)->Value == 100; },
         "RewardManager: GiveReward: RewardType: HorseCondition", "Horse"},
        {"booster items unlock a locked booster",
         std::make_shared<BoosterItemRewardData>(BoosterType::Duck, 2),
         [&] { return locked->IsUnlocked && locked->Count == 2; },
         // The booster's own rules decide how its unlock and count are written.
         "RewardManager: GiveReward: RewardType: BoosterItem", nullptr},
        {"a derby mode", std::make_shared<DerbyModeRewardData>(DerbyMode::Stake),
         [&] { return C().Profile()->GetDerbyModeState(DerbyMode::Stake) == DerbyModeState::Active; },
         "RewardManager: GiveReward: RewardType: DerbyMode", "Profile"},
        {"a feature", std::make_shared<FeatureRewardData>(FeatureType::Multiplier),
         [&] { return C().Profile()->GetFeatureState(FeatureType::Multiplier) == FeatureState::Active; },
         "RewardManager: GiveReward: RewardType: Feature", "Profile"},
        {"an avatar set", std::make_shared<AvatarSetRewardData>("id_avatar_set_01"),
         [&] { return C().Profile()->GetAvatarSetState("id_avatar_set_01"); },
         "RewardManager: GiveReward: RewardType: AvatarSet", "Profile"},
    };
    // The rows run in order on the same world, so effects add up, and the mark and save count are
    // taken again for each row to see that grant alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto mark = world.Mark();
        const auto before = world.SaveCounts();
        rewards->GiveReward(c.reward, true);
        EXPECT_TRUE(c.granted());
        if (c.saved) {
            EXPECT_EQ(world.SavesSince(before), world.Once(c.saved));
        }
        // The owner's own line comes first, the grant's last.
        const auto lines = world.ManagerLinesSince(mark);
        // Stops the test when nothing was logged, since back() on an empty vector is undefined.
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.line);
    }
}

TEST_F(RewardManagerTest, TheAnimationFlagReachesGoldEnergyAndCarrotsButNeverBoosterCounts) {
    // Each list collects one flag per event, so it shows both the flag's value and how often the
    // event was raised.
    std::vector<bool> gold, energy, carrots;
    C().Currency()->CurrencyUpdatedEvent.Add(
        [&](CurrencyManager*, const CurrencyUpdatedEventArgs& a) { gold.push_back(a.PlayAnimation); });
    C().Energy()->EnergyUpdatedEvent.Add(
        [&](EnergyManager*, const EnergyUpdatedEventArgs& a) { energy.push_back(a.PlayAnimation); });
    // Carrot changes are announced by the active horse's own data, not by the horse manager, so
    // the listener goes there.
    C().Horse()->ActiveHorseData()->HorseConditionUpdatedEvent.Add(
        [&](HorseItemData*, const HorseConditionUpdatedEventArgs& a) { carrots.push_back(a.PlayAnimation); });
    // Granting the same list with true and then false shows that the flag is passed through and is
    // not a fixed value.
    for (bool anim : {true, false})
        rewards->GiveReward(
            std::vector<RewardDataPtr>{
                std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 1)),
                std::make_shared<EnergyRewardData>(EnergyType::Slot, 1),
                std::make_shared<HorseConditionRewardData>(HorseConditionType::Carrot, 1)},
            anim);
    // Exactly two entries mean that each grant raised one event, in the order of the two rounds.
    EXPECT_EQ(gold, (std::vector<bool>{true, false}));
    EXPECT_EQ(energy, (std::vector<bool>{true, false}));
    EXPECT_EQ(carrots, (std::vector<bool>{true, false}));
}

TEST_F(RewardManagerTest, AListIsGrantedInOrderWithOneLineAfterEachGrant) {
    const int gold = C().Currency()->Gold()->Value;
    auto booster = Booster(BoosterType::Duck);
    // This booster is used as loaded, so the check adds 2 to whatever count it starts with.
    const int count = booster->Count;
    const auto mark = world.Mark();
    rewards->GiveReward(
        std::vector<RewardDataPtr>{
            std::make_shared<CurrencyRewardData>(CurrencyData(CurrencyType::Gold, 100)),
            std::make_shared<BoosterItemRewardData>(BoosterType::Duck, 2),
            std::make_shared<DerbyModeRewardData>(DerbyMode::Stake)},
        true);
    EXPECT_EQ(C().Currency()->Gold()->Value, gold + 100);
    EXPECT_EQ(booster->Count, count + 2);
    EXPECT_EQ(C().Profile()->GetDerbyModeState(DerbyMode::Stake), DerbyModeState::Active);
    std::vector<std::string> grants;
    // The owners write their own lines between the grants. Keeping those that start with the
    // reward manager's prefix leaves the grant lines, whose order is the order of the list.
    for (const auto& line : world.ManagerLinesSince(mark))
        if (line.rfind("RewardManager:", 0) == 0)
            grants.push_back(line);
    EXPECT_EQ(grants, (std::vector<std::string>{
                          "RewardManager: GiveReward: RewardType: Currency - CurrencyType: Gold - Value: 100",
                          "RewardManager: GiveReward: RewardType: BoosterItem",
                          "RewardManager: GiveReward: RewardType: DerbyMode"}));
}

TEST_F(RewardManagerTest, ARaceChargeAMislabelledRecordAndTheQuietGoldListWriteNoGrantLine) {
    const int gold = C().Currency()->Gold()->Value;
    const int energy = C().Energy()->GetEnergyData(EnergyType::Slot)->Value;
    auto mark = world.Mark();
    auto before = world.SaveCounts();
    // The charge of 50 belongs to a race, so outside one it must change no saved data.
    rewards->GiveReward(std::make_shared<GameplayBoosterRewardData>(50), true);
    // The record's type leads to the energy branch, yet the energy must stay as it was and nothing
    // may be saved.
    rewards->GiveReward(std::make_shared<MislabelledReward>(), true);
    EXPECT_TRUE(world.SavesSince(before).empty());
    EXPECT_EQ(C().Energy()->GetEnergyData(EnergyType::Slot)->Value, energy);
    for (const auto& line : world.ManagerLinesSince(mark))
        EXPECT_EQ(line.find("RewardManager: GiveReward: RewardType: GameplayBooster"), std::string::npos);

    // A fresh mark keeps lines from the two refused grants out of the exact comparison below.
    mark = world.Mark();
    // A list typed as currency rewards selects a different overload from the general reward list.
    // It still pays the gold, but the whole log is the currency manager's own line, with no grant
    // line after it.
    rewards->GiveReward(std::vector<std::shared_ptr<CurrencyRewardData>>{std::make_shared<CurrencyRewardData>(
                            CurrencyData(CurrencyType::Gold, 7))},
                        false);
    EXPECT_EQ(C().Currency()->Gold()->Value, gold + 7);
    EXPECT_EQ(world.ManagerLinesSince(mark),
              std::vector<std::string>{"CurrencyManager: IncreaseGoldCoin: GoldCoinAmount: " +
                                       std::to_string(gold + 7) + " - IncreaseValue: 7"});
}

}  // namespace
