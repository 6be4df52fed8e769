// What the horse selection popup shows for a horse, and how it follows the horse in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/horse/HorseConditionData.h"
#include "presentation/common/popups/HorseSelectionPopup.h"

namespace {

std::shared_ptr<HorseItemData> Horse(const std::string& id, bool owned, bool allowPurchase, int carrots) {
    std::vector<std::shared_ptr<HorseConditionData>> conditions{
        std::make_shared<HorseConditionData>(HorseConditionType::Carrot, carrots, MinMaxComponent{0, 100})};
    return std::make_shared<HorseItemData>(id, id, allowPurchase, owned, conditions, nullptr);
}

struct Calls {
    std::vector<std::string> activated;
    int hides = 0;
};

HorseSelectionPopup::Services ServicesFor(Calls& calls, int trophies) {
    return {[trophies](const std::string&) { return trophies; },
            [&calls](const std::string& id) { calls.activated.push_back(id); }, [&calls] { ++calls.hides; }};
}

TEST(HorseSelectionPopupTest, EachHorseShowsTheLineThatFitsIt) {
    struct Case {
        const char* name;
        bool owned, allowPurchase, inUse;
        int trophies;
        bool alreadyInUse, dailyDeals, reach, useNow, lock;
    };
    for (Case c : {Case{"owned, in use", true, true, true, 0, true, false, false, false, false},
                   Case{"owned, not in use", true, true, false, 0, false, false, false, true, false},
                   Case{"trophy-locked", false, false, false, 500, false, false, true, false, true},
                   Case{"for sale", false, true, false, 500, false, true, false, false, false},
                   Case{"no trophy level", false, false, false, 0, false, true, false, false, true}}) {
        Calls calls;
        HorseSelectionPopup popup({Horse("h", c.owned, c.allowPurchase, 64), c.inUse},
                                  ServicesFor(calls, c.trophies));
        popup.Show();
        const auto& look = popup.CurrentLook();
        EXPECT_EQ(look.alreadyInUse, c.alreadyInUse) << c.name;
        EXPECT_EQ(look.checkDailyDeals, c.dailyDeals) << c.name;
        EXPECT_EQ(look.reachToUnlockTrophy, c.reach) << c.name;
        EXPECT_EQ(look.useNowButton, c.useNow) << c.name;
        EXPECT_EQ(look.horseInfo, !c.useNow) << c.name;
        EXPECT_EQ(look.lock, c.lock) << c.name;
        EXPECT_EQ(look.skeleton, c.owned) << c.name;
        EXPECT_EQ(look.staticPicture, !c.owned) << c.name;
        EXPECT_EQ(look.staminaContainer, c.owned) << c.name;
    }
}

TEST(HorseSelectionPopupTest, TheTextsCarryTheStaminaAndTheTrophiesToReach) {
    Calls calls;
    HorseSelectionPopup popup({Horse("h", false, false, 64), false}, ServicesFor(calls, 500));
    popup.Show();
    EXPECT_EQ(popup.CurrentLook().staminaText, "64/100");
    EXPECT_EQ(popup.CurrentLook().reachToUnlockText, "Reach to Unlock\n500 <sprite=0>");
    EXPECT_FALSE(popup.CurrentLook().staminaTextColor.empty());
}

TEST(HorseSelectionPopupTest, UseNowActivatesAndClosesAndAChangeElsewhereOnlyMovesTheButton) {
    Calls calls;
    HorseSelectionPopup popup({Horse("h", true, true, 80), false}, ServicesFor(calls, 0));
    popup.Show();
    popup.OnActiveHorseUpdated("h");
    EXPECT_FALSE(popup.CurrentLook().useNowButton);
    EXPECT_TRUE(popup.CurrentLook().horseInfo);
    EXPECT_FALSE(popup.CurrentLook().alreadyInUse) << "the texts keep what the show decided";
    popup.OnActiveHorseUpdated("other");
    EXPECT_TRUE(popup.CurrentLook().useNowButton);
    popup.OnBtnUseNowClicked();
    EXPECT_EQ(calls.activated, (std::vector<std::string>{"h"}));
    EXPECT_EQ(calls.hides, 1);
    popup.OnBtnHideClicked();
    EXPECT_EQ(calls.hides, 2);
}

}  // namespace
