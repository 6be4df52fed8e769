// The popup host: each shown popup above those open, 100 apart on "UI-Popup", the dimming overlay one
// below the topmost, the places closing up when a popup closes and the overlay off with the last.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"
#include "framework/ui/ZPopup.h"
#include "managers/popup/PopupManager.h"
#include "managers/popup/PopupName.h"
#include "managers/store/StorePopupData.h"
#include "presentation/common/popups/PopupOverlayContainer.h"
#include "presentation/common/tutorial/TutorialContainer.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

struct PlainPopupData : framework::ZPopupData {};

class PlainPopup : public framework::ZPopup<PlainPopupData> {
protected:
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

class PopupHost : public GameSceneWorld {
protected:
    void SetUp() override {
        GameSceneWorld::SetUp();
        popups.Build();
        popups.Begin();
        popups.Register();
        context.popups = &popups;
        // The scene's main camera, that its layers draw with.
        engine::GameObject* camera = engine::GameObject::Create("MainCamera");
        camera->SetTag("MainCamera");
        camera->transform().SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
        DerbyOf(1);
        ShowRootWithPool();
    }
    void TearDown() override {
        popups.UnRegister();
        popups.End();
        GameSceneWorld::TearDown();
    }
    void ShowRootWithPool() {
        auto found = engine::ObjectTemplates::Find(app::MainKey::Game, GameView::TemplateName);
        view = found->Instantiate()->GetComponent<GameView>();
        host = view->Views().popupContainer;
        for (int i = 0; i < host->PopupPool()->childCount(); ++i)
            scenePopups.push_back(host->PopupPool()->GetChild(i)->gameObject().name());
        for (const char* name : {"PlayLevelPopup", "BoosterSelectionPopup", "BoosterGiftPopup"}) {
            // Plain popups stand in for the scene's own of those names, so only the stacking is seen.
            engine::Transform* pool = host->PopupPool();
            for (int i = pool->childCount() - 1; i >= 0; --i)
                if (pool->GetChild(i)->gameObject().name() == name)
                    engine::GameObject::DestroyImmediate(&pool->GetChild(i)->gameObject());
            engine::GameObject* object = engine::GameObject::Create(name, host->PopupPool());
            object->SetActive(false);
            byName[name] = object->AddComponent<PlainPopup>();
        }
        root = ViewFactory::Controller<GameController>(
            std::make_shared<GameModelData>(manager->NormalModeData()), view);
        root->Show();
    }
    void Open(const std::string& name) {
        ASSERT_TRUE(popups.Show(PopupManager::CreatePopupConfigData(
            name, framework::PopupType::Modal, std::make_shared<PlainPopupData>(), false)));
    }
    int Order(const std::string& name) { return byName[name]->Canvas()->sortingOrder(); }
    int OverlayOrder() const { return host->OverlayCanvas()->sortingOrder(); }
    bool OverlayShown() const { return host->OverlayContainer()->IsOverlayShown(); }
    engine::Transform* Parent(const std::string& name) { return byName[name]->transform().parent(); }

    PopupManager popups;
    PopupContainerView* host = nullptr;
    std::map<std::string, PlainPopup*> byName;
    // The popups the game scene's template put in its pool.
    std::vector<std::string> scenePopups;
};

TEST_F(PopupHost, TheGameScenesPoolHoldsThePopupsTheNextDerbyIsEnteredThrough) {
    for (const char* name :
         {"PlayLevelPopup", "BoosterSelectionPopup", "BoosterGiftPopup", "PurchaseBoosterPopup",
          "PurchaseItemPopup", "NotEnoughResourcePopup", "PurchaseBoosterBundlePopup"})
        EXPECT_NE(std::find(scenePopups.begin(), scenePopups.end(), name), scenePopups.end()) << name;
}

TEST_F(PopupHost, OpenPopupsStackAHundredApartWithTheOverlayJustUnderTheTopOne) {
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(host->OverlayCanvas()->sortingLayerName(), "UI-Popup");
    Open("PlayLevelPopup");
    EXPECT_EQ(Order("PlayLevelPopup"), 100);
    EXPECT_EQ(OverlayOrder(), 99);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Parent("PlayLevelPopup"), host->ActivePopupContainer());
    EXPECT_EQ(byName["PlayLevelPopup"]->Canvas()->sortingLayerName(), "UI-Popup");

    Open("BoosterSelectionPopup");
    EXPECT_EQ(Order("PlayLevelPopup"), 100);
    EXPECT_EQ(Order("BoosterSelectionPopup"), 200);
    EXPECT_EQ(OverlayOrder(), 199);
    Open("BoosterGiftPopup");
    EXPECT_EQ(Order("BoosterGiftPopup"), 300);
    EXPECT_EQ(OverlayOrder(), 299);

    // The top one closes: the overlay moves down under the new top and stays.
    popups.Hide("BoosterGiftPopup");
    EXPECT_EQ(OverlayOrder(), 199);
    EXPECT_TRUE(OverlayShown());
    EXPECT_EQ(Parent("BoosterGiftPopup"), host->PopupPool());
    // The lower of two closes: the other takes its place.
    popups.Hide("PlayLevelPopup");
    EXPECT_EQ(Order("BoosterSelectionPopup"), 100);
    EXPECT_EQ(OverlayOrder(), 99);
    EXPECT_TRUE(OverlayShown());
    // The last one closes: no overlay.
    popups.Hide("BoosterSelectionPopup");
    EXPECT_FALSE(OverlayShown());
}

// A tutorial step over an open popup (the multiplier's, over the play-level popup) shows its dim, bubble
// and hand over the popup, not under it.
TEST_F(PopupHost, TheTutorialLayerDrawsOverAnOpenPopup) {
    Open("PlayLevelPopup");
    engine::Canvas::ForceUpdateCanvases();
    const std::vector<engine::Canvas*> units = engine::UISystem::Get().UnitsInDrawOrder();
    auto place = [&units](const engine::Canvas* canvas) {
        return std::find(units.begin(), units.end(), canvas) - units.begin();
    };
    const engine::Canvas* popup = byName["PlayLevelPopup"]->Canvas();
    TutorialContainer* tutorial = view->Views().tutorialContainer;
    ASSERT_TRUE(tutorial);
    const engine::Canvas* dim = tutorial->OverlayContainer()->gameObject().GetComponent<engine::Canvas>();
    const engine::Canvas* front = tutorial->HandView()->gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_LT(place(popup), std::ssize(units));
    for (const engine::Canvas* piece : {dim, front}) {
        ASSERT_LT(place(piece), std::ssize(units)) << piece->gameObject().name();
        EXPECT_GT(place(piece), place(popup)) << piece->gameObject().name();
    }
}

TEST_F(PopupHost, TheGameScenesHostHoldsTheStoresPurchasePopupsAndTheBundlePopup) {
    for (const char* name :
         {PopupName::PURCHASEITEM_POPUP_NAME, PopupName::PROCESSINGPURCHASE_POPUP_NAME,
          PopupName::PURCHASESUCCESS_POPUP_NAME, PopupName::PURCHASEFAILED_POPUP_NAME,
          PopupName::NOTENOUGHRESOURCE_POPUP_NAME, PopupName::PURCHASEBOOSTERBUNDLE_POPUP_NAME}) {
        SCOPED_TRACE(name);
        engine::Transform* popup = host->PopupPool()->Find(name);
        ASSERT_TRUE(popup);
        EXPECT_FALSE(popup->gameObject().activeSelf()) << "waits hidden in the pool";
    }
    // The store opens one as it would from a derby: it comes up over the game.
    ASSERT_TRUE(popups.Show(PopupManager::CreatePopupConfigData(
        PopupName::PURCHASEFAILED_POPUP_NAME, framework::PopupType::Default,
        std::make_shared<PurchaseFailedPopupData>(), false)));
    EXPECT_TRUE(popups.IsPopupOpen(PopupName::PURCHASEFAILED_POPUP_NAME));
    EXPECT_TRUE(OverlayShown());
    popups.HideAll();
    EXPECT_FALSE(OverlayShown());
}

}  // namespace
}  // namespace gamescenetest
