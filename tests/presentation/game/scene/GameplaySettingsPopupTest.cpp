// The race's settings popup: its three switches store "Music", "SFX" and "Vibrate" at once and their off
// marks follow what is stored, every showing starts on the switches, and leaving from the confirmation
// ends the derby once, as one loss sent as a quit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "managers/popup/PopupManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/game/scene/GameplaySettingsPopup.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

using presentation::SoundSetting;

class GameplaySettingsPopupTest : public GameSceneWorld {
protected:
    void SetUp() override {
        previousStore = engine::Preferences::Store();
        engine::Preferences::Use(store.get());
        GameSceneWorld::SetUp();
        popups.Build();
        popups.Begin();
        popups.Register();
        context.popups = &popups;
        DerbyOf(3);
        ShowRoot();
        engine::Transform* pooled =
            view->Views().popupContainer->PopupPool()->Find(GameplayView::SettingsPopupName);
        ASSERT_NE(pooled, nullptr);
        popup = pooled->gameObject().GetComponent<GameplaySettingsPopup>();
        ASSERT_NE(popup, nullptr);
    }
    void TearDown() override {
        popups.UnRegister();
        popups.End();
        GameSceneWorld::TearDown();
        engine::Preferences::Use(previousStore);
    }

    // The settings button of the race, as the player taps it.
    void Open() {
        ASSERT_TRUE(GameplayScreen()->IsSettingsButtonVisible());
        GameplayScreen()->Views().settingsButton->onClick.Invoke();
        Frame();
        ASSERT_TRUE(popups.IsPopupOpen(GameplayView::SettingsPopupName));
    }
    static void Tap(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
    }
    static void Tap(presentation::KitButton* button) {
        ASSERT_NE(button, nullptr);
        button->onClick().Invoke();
    }

    std::unique_ptr<engine::PreferencesStore> store = engine::PreferencesStore::OpenInMemory();
    engine::PreferencesStore* previousStore = nullptr;
    PopupManager popups;
    GameplaySettingsPopup* popup = nullptr;
};

TEST_F(GameplaySettingsPopupTest, EachSwitchStoresTheOppositeAtOnceAndItsOffMarkFollowsTheStore) {
    struct Case {
        SoundSetting setting;
        const char* key;
    };
    const std::vector<Case> cases{
        {SoundSetting::Music, "Music"}, {SoundSetting::Sfx, "SFX"}, {SoundSetting::Haptic, "Vibrate"}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_FALSE(engine::Preferences::HasKey(c.key)) << "on until first changed";
        EXPECT_FALSE(popup->IsOffMarkerShown(c.setting));
        Tap(popup->SwitchButton(c.setting));
        EXPECT_EQ(engine::Preferences::GetInt(c.key, -1), 0);
        EXPECT_TRUE(popup->IsOffMarkerShown(c.setting));
        Tap(popup->SwitchButton(c.setting));
        EXPECT_EQ(engine::Preferences::GetInt(c.key, -1), 1);
        EXPECT_FALSE(popup->IsOffMarkerShown(c.setting));
    }
    // Each switch gave the click's feedback; the switches leave each other alone.
    EXPECT_EQ(context.haptics.size(), 1u + 6u);

    // What was stored before the popup opens is what its marks show.
    Tap(popup->SwitchButton(SoundSetting::Music));
    Tap(popup->HideButton());
    engine::Preferences::SetInt("SFX", 0);
    Open();
    EXPECT_TRUE(popup->IsOffMarkerShown(SoundSetting::Music));
    EXPECT_TRUE(popup->IsOffMarkerShown(SoundSetting::Sfx));
    EXPECT_FALSE(popup->IsOffMarkerShown(SoundSetting::Haptic));
}

TEST_F(GameplaySettingsPopupTest, EveryShowingStartsOnTheSwitchesWhicheverFaceItClosedOn) {
    for (const bool stay : {true, false}) {
        SCOPED_TRACE(stay ? "closed with stay" : "closed with the close button");
        Open();
        EXPECT_TRUE(popup->IsSettingsFaceShown());
        EXPECT_FALSE(popup->IsConfirmationFaceShown());
        Tap(popup->LeaveGameButton());
        EXPECT_FALSE(popup->IsSettingsFaceShown());
        EXPECT_TRUE(popup->IsConfirmationFaceShown());
        Tap(stay ? popup->StayButton() : popup->HideButton());
        EXPECT_FALSE(popups.IsPopupOpen(GameplayView::SettingsPopupName));
        EXPECT_EQ(services.finishTypes.size(), 0u) << "the derby goes on";
        Open();
        EXPECT_TRUE(popup->IsSettingsFaceShown());
        EXPECT_FALSE(popup->IsConfirmationFaceShown());
        Tap(popup->HideButton());
    }
    EXPECT_EQ(services.Count("end-derby"), 0);
}

TEST_F(GameplaySettingsPopupTest, LeavingFromTheConfirmationEndsTheDerbyOnceAsOneLossSentAsAQuit) {
    Open();
    Tap(popup->LeaveGameButton());
    EXPECT_EQ(services.Count("end-derby"), 0) << "the first tap only asks";
    Tap(popup->LeaveButton());
    // A second tap before the scene has changed changes nothing more.
    Tap(popup->LeaveButton());
    EXPECT_EQ(services.GetStat(StatType::LoseCount), 1);
    EXPECT_EQ(services.finishTypes, std::vector<DerbyFinishType>{DerbyFinishType::Quit});
    EXPECT_EQ(services.Count("end-derby"), 1);
    EXPECT_EQ(services.Count("stop-audio"), 1);
}

}  // namespace
}  // namespace gamescenetest
