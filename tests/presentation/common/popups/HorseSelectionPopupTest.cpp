// What the horse selection popup shows for a horse, and how it follows the horse in use.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/config/asset/HorseScriptableConfigData.h"
#include "data/config/horse/HorseConditionData.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/HorseSelectionPopup.h"
#include "presentation/lobby/horse/HorseIdleRig.h"
#include "presentation/lobby/horse/HorseRatingInfoComponent.h"

namespace {

// Makes an item whose one condition is Carrot, running from 0 to 100, so `carrots` is the figure
// the stamina text shows: 64 reads as "64/100". The id is passed twice. A test that needs rating,
// rarity or class sets ConfigData on the result before handing it to a popup.
std::shared_ptr<HorseItemData> Horse(const std::string& id, bool owned, bool allowPurchase, int carrots) {
    std::vector<std::shared_ptr<HorseConditionData>> conditions{
        std::make_shared<HorseConditionData>(HorseConditionType::Carrot, carrots, MinMaxComponent{0, 100})};
    return std::make_shared<HorseItemData>(id, id, allowPurchase, owned, conditions, nullptr);
}

// Collects what a popup asks of its services. The callbacks hold it by reference, so it has to be
// declared before the popup and outlive it.
struct Calls {
    std::vector<std::string> activated;
    int hides = 0;
    std::vector<std::string> feedback;  // "" for the haptic alone
    int toolTips = 0;
};

// The services are filled by position, so the order of the lambdas matters: trophy lookup,
// activation, hiding, feedback, tooltip. `trophies` is captured by value and returned for whatever
// id is asked.
HorseSelectionPopup::Services ServicesFor(Calls& calls, int trophies) {
    return {[trophies](const std::string&) { return trophies; },
            [&calls](const std::string& id) { calls.activated.push_back(id); }, [&calls] { ++calls.hides; },
            [&calls](const std::string& sound) { calls.feedback.push_back(sound); },
            [&calls](engine::Vec3, engine::Vec2) { ++calls.toolTips; }};
}

TEST(HorseSelectionPopupTest, EachHorseShowsTheLineThatFitsIt) {
    // The name and four inputs come first, then five expected flags. The other four parts of the
    // look have no column because they follow from these: horseInfo is the opposite of useNow,
    // while skeleton, staticPicture and staminaContainer depend on `owned` alone.
    struct Case {
        const char* name;
        bool owned, allowPurchase, inUse;
        int trophies;
        bool alreadyInUse, dailyDeals, reach, useNow, lock;
    };
    // The two locked rows differ only in trophies: with 500 the horse shows the trophy line, with
    // 0 it falls back to the daily deals line, and the lock stays on in both. The row for sale
    // also has 500 trophies, yet allowing purchase takes precedence, giving daily deals and no
    // lock.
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
        // The button and the horse info exclude each other, so exactly one of them shows in each
        // row.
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
    // The stamina text is filled in even for a horse that is not owned, although its container
    // stays hidden.
    EXPECT_EQ(popup.CurrentLook().staminaText, "64/100");
    EXPECT_EQ(popup.CurrentLook().reachToUnlockText, "Reach to Unlock\n500 <sprite=0>");
    // Only the presence of a colour is checked, so the shade can change without breaking this
    // test.
    EXPECT_FALSE(popup.CurrentLook().staminaTextColor.empty());
}

TEST(HorseSelectionPopupTest, UseNowActivatesAndClosesAndAChangeElsewhereOnlyMovesTheButton) {
    Calls calls;
    HorseSelectionPopup popup({Horse("h", true, true, 80), false}, ServicesFor(calls, 0));
    popup.Show();
    // An update naming this popup's horse swaps the button for the info; one naming another horse
    // swaps them back.
    popup.OnActiveHorseUpdated("h");
    EXPECT_FALSE(popup.CurrentLook().useNowButton);
    EXPECT_TRUE(popup.CurrentLook().horseInfo);
    EXPECT_FALSE(popup.CurrentLook().alreadyInUse) << "the texts keep what the show decided";
    popup.OnActiveHorseUpdated("other");
    EXPECT_TRUE(popup.CurrentLook().useNowButton);
    popup.OnBtnUseNowClicked();
    // A single entry shows that the two updates above requested no activation of their own; only
    // the click did.
    EXPECT_EQ(calls.activated, (std::vector<std::string>{"h"}));
    // The use-now click closes the popup by itself, before the hide button is pressed.
    EXPECT_EQ(calls.hides, 1);
    popup.OnBtnHideClicked();
    EXPECT_EQ(calls.hides, 2);
    // Making a horse the one in use has its own sound; closing is the common click.
    EXPECT_EQ(calls.feedback,
              (std::vector<std::string>{"Lobby_Change_Any_Horse_SfxAudioData", "CommonButton_SFXAudioData"}));
}

// The drawn popup: an owned horse idles on its frame and explains its stamina behind the question
// mark; one not owned stands still behind its lock; both wear the rating badge with their class.
TEST(HorseSelectionPopupTest, TheDrawnPopupIdlesTheOwnedHorseAndExplainsItsStamina) {
    engine::Time::SetFixedDelta(1.0 / 60);
    engine::GameObject* root = engine::GameObject::Create("PopupCanvas");
    root->UseTransform<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->renderMode = engine::RenderMode::ScreenSpaceOverlay;
    // The lookup answers null for every name, so the popup has to build without whatever it would
    // supply.
    const presentation::KitFactory kit([](const std::string&) { return nullptr; });
    for (const bool owned : {true, false}) {
        SCOPED_TRACE(owned ? "owned" : "not owned");
        // `owned` also serves as allowPurchase, so the second pass gets a horse that is neither
        // owned nor for sale, the locked case.
        auto horse = Horse("h", owned, owned, 64);
        auto config = std::make_shared<HorseScriptableConfigData>();
        config->DefaultName = "Prince";
        config->HorseOverallRating = 72;
        config->Rarity = Rarity::Epic;
        config->HorseClass = HorseClass::Class3;
        horse->ConfigData = config;
        Calls calls;
        HorseSelectionPopup popup({horse, false}, ServicesFor(calls, 0));
        popup.Show();
        popup.Build(&root->transform(), kit);
        ASSERT_TRUE(popup.RatingInfo());
        ASSERT_TRUE(popup.RatingInfo()->Data());
        EXPECT_TRUE(popup.RatingInfo()->Data()->IsHorseRatingSpriteSmall);
        EXPECT_EQ(popup.RatingInfo()->Data()->HorseOverallRating, 72);
        EXPECT_EQ(popup.RatingInfo()->Data()->HorseRarity, Rarity::Epic);
        EXPECT_EQ(popup.RatingInfo()->Data()->HorseClass, HorseClass::Class3);
        // The rig and the stamina button exist only for an owned horse and are null otherwise,
        // which is why the steps below run in that pass alone.
        EXPECT_EQ(popup.IdleRig() != nullptr, owned);
        EXPECT_EQ(popup.StaminaButton() != nullptr, owned);
        if (owned) {
            engine::SkeletonAnimation* skeleton = popup.IdleRig()->Skeleton();
            ASSERT_TRUE(skeleton);
            // Stepping two frames lets the animation get going before track 0 is read; an empty
            // track would give a null entry.
            engine::Application::Step(2, 1.0 / 60);
            const engine::TrackEntryPtr current = skeleton->GetCurrent(0);
            ASSERT_TRUE(current);
            EXPECT_EQ(current->animationName(), "Idle");
            // The stamina tip: the haptic alone, no sound.
            popup.StaminaButton()->onClick().Invoke();
            // `calls` is new in each pass, so the count of one belongs to this click and not to
            // showing or building.
            EXPECT_EQ(calls.toolTips, 1);
            EXPECT_EQ(calls.feedback, (std::vector<std::string>{""}));
        }
    }
    // Both passes build under the same root, so the world is cleared once, after the loop, to
    // leave nothing for later tests.
    engine::Application::ResetWorld();
}

}  // namespace
