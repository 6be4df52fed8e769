// The trophy widget of the home page over the real managers and the packaged trophy road: its texts, and
// the fill after a trophy change on a stepped clock, level by level with one announcement per completed
// level.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UISystem.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/common/widgets/TrophyProgressInfoComponentRewardVFXUI.h"
#include "presentation/game/results/GameEndView.h"
#include "presentation/game/results/ResultsTemplates.h"
#include "presentation/lobby/LobbyTestWorld.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

namespace trophyfilltest {
namespace {

using lobbytest::LobbyWorld;

class TrophyFill : public ::testing::Test {
protected:
    void Open() {
        world = std::make_unique<LobbyWorld>();
        world->Open();
        world->Settle();
        widget = world->controller->MenuContainer()->HomeMenuController()->View()->TrophyProgressInfo();
        ASSERT_TRUE(widget && widget->Visible());
        widget->TrophyRewardClaimedEvent.Add(
            [this](TrophyProgressInfoComponent*, const TrophyRewardClaimedEventArgs& e) {
                claimed.push_back({now, e.RewardDataList});
            });
    }
    TrophyManager& Trophies() { return *AppManagerContainer::Instance()->Trophy(); }
    const TrophyLevelConfigData& Level(std::size_t i) {
        return *Trophies().TrophyData()->TrophyLevelDataList.at(i)->ConfigData;
    }
    void RunFor(double seconds) {
        const int frames = static_cast<int>(seconds * 60 + 0.5);
        for (int i = 0; i < frames; ++i) {
            LobbyWorld::Frames(1);
            now += 1.0 / 60;
        }
    }

    struct Claim {
        double at;
        std::vector<RewardDataPtr> rewards;
    };
    std::unique_ptr<LobbyWorld> world;
    TrophyProgressInfoComponent* widget = nullptr;
    std::vector<Claim> claimed;
    double now = 0;
};

TEST_F(TrophyFill, InTheLobbyTheBarFillsLevelByLevelAndAnnouncesEachCompletedLevelInRoadOrder) {
    Open();
    EXPECT_EQ(widget->ProgressValueText(), "0/" + std::to_string(Level(0).RequiredTrophyCount));

    // On to the first level of 30 without the fill; the page shows the widget anew, then 5 more
    // trophies fill in a second, nothing is claimed, and the hint counts the wins a first place's 10
    // trophies still need.
    std::size_t at = 0;
    int before = 0;
    while (Level(at).RequiredTrophyCount < 30)
        before += Level(at++).RequiredTrophyCount;
    Trophies().IncreaseTrophy(before, false);
    widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(
        TrophyProgressInfoComponent::CurrentLevelOfRoad(), 0, 0));
    widget->Show();
    EXPECT_EQ(widget->ProgressValueText(), "0/30");
    Trophies().IncreaseTrophy(5, true);
    RunFor(0.5);
    EXPECT_NE(widget->ProgressValueText(), "5/30");
    RunFor(0.6);
    EXPECT_EQ(widget->ProgressValueText(), "5/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 3 more games");
    Trophies().IncreaseTrophy(7, true);
    RunFor(1.1);
    EXPECT_EQ(widget->ProgressValueText(), "12/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 2 more games");
    EXPECT_TRUE(claimed.empty());
    const int first = 30 - 12;
    const int second = Level(at + 1).RequiredTrophyCount;
    // Through two levels into the third: one announcement per level, 1.375 s apart, in road order, the
    // first 1.3 s after the fill began; then the third level's share.
    const double start = now;
    Trophies().IncreaseTrophy(first + second + 5, true);
    RunFor(4.5);
    ASSERT_EQ(claimed.size(), 2u);
    EXPECT_NEAR(claimed[0].at - start, 1.3, 0.02);
    EXPECT_NEAR(claimed[1].at - claimed[0].at, 1.375, 0.02);
    EXPECT_EQ(claimed[0].rewards, Level(at).RewardDataList);
    EXPECT_EQ(claimed[1].rewards, Level(at + 1).RewardDataList);
    EXPECT_EQ(widget->ProgressValueText(), "5/" + std::to_string(Level(at + 2).RequiredTrophyCount));
    EXPECT_TRUE(widget->Visible());
}

TEST_F(TrophyFill, ACompleteRoadStaysFullAndAFillRequestWithoutChangeDoesNothing) {
    Open();
    const auto& levels = Trophies().TrophyData()->TrophyLevelDataList;
    const int total = levels.back()->ConfigData->RequiredTotalTrophyCount;
    Trophies().IncreaseTrophy(total, true);
    RunFor(1.375 * static_cast<double>(levels.size()) + 1);
    ASSERT_EQ(claimed.size(), levels.size());
    const std::string full = widget->ProgressValueText();
    const int last = levels.back()->ConfigData->RequiredTrophyCount;
    EXPECT_EQ(full, std::to_string(last) + "/" + std::to_string(last));
    EXPECT_FALSE(widget->IsProgressInfoShown());
    EXPECT_TRUE(widget->Visible());

    claimed.clear();
    widget->PlayProgressAnimation(0);
    RunFor(3);
    EXPECT_TRUE(claimed.empty());
    EXPECT_EQ(widget->ProgressValueText(), full);
    EXPECT_FALSE(widget->AllowUpdateCurrentTrophyLevelData());
}

// The same widget where the player is told apart by the scene: the results screen's copy in the game scene,
// the home page's in the lobby.
class TrophyWidgetByScene : public TrophyFill {
protected:
    // The world in a scene of its own, then the scene controller told the player is in `scene` (a name
    // the engine does not load, so nothing of the world goes).
    void Enter(const std::string& scene) {
        world = std::make_unique<LobbyWorld>("trophy-widget-test");
        scenes = engine::GameObject::Create("SceneController")->AddComponent<app::SceneController>();
        scenes->ChangeScene(scene);
    }
    // The results screen's widget, on the road as it stands.
    void OpenResults() {
        results = ResultsTemplates::BuildGameEnd(nullptr);
        results->gameObject().SetActive(true);
        widget = results->TrophyProgressInfo();
        ASSERT_TRUE(widget);
        widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(
            TrophyProgressInfoComponent::CurrentLevelOfRoad(),
            TrophyProgressInfoComponent::CurrentLevelOfRoad()->TrophyCount,
            TrophyProgressInfoComponent::CurrentLevelOfRoad()->TrophyCount));
    }
    // On to the road's first level that asks for 30 trophies, without a fill.
    std::size_t ToLevelOf30() {
        std::size_t at = 0;
        int before = 0;
        while (Level(at).RequiredTrophyCount < 30)
            before += Level(at++).RequiredTrophyCount;
        Trophies().IncreaseTrophy(before, false);
        return at;
    }
    app::SceneController* scenes = nullptr;
    GameEndView* results = nullptr;
};

TEST_F(TrophyWidgetByScene, TheWinsStillNeededShowOnlyInTheLobby) {
    Enter(app::SceneName::Lobby);
    ToLevelOf30();
    world->Open();
    world->Settle();
    widget = world->controller->MenuContainer()->HomeMenuController()->View()->TrophyProgressInfo();
    ASSERT_TRUE(widget && widget->Visible());
    Trophies().IncreaseTrophy(5, true);
    RunFor(1.1);
    EXPECT_EQ(widget->ProgressValueText(), "5/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 3 more games");
    EXPECT_TRUE(widget->IsProgressInfoShown());

    world.reset();
    Enter(app::SceneName::Game);
    ToLevelOf30();
    OpenResults();
    Trophies().IncreaseTrophy(5, false);
    widget->Show();
    widget->PlayShowAndProgressAnimation(3.2f);
    RunFor(5.0);
    EXPECT_EQ(widget->ProgressValueText(), "5/30");
    EXPECT_EQ(widget->ProgressInfoText(), "win 3 more games");
    EXPECT_FALSE(widget->IsProgressInfoShown());
}

TEST_F(TrophyWidgetByScene, OnTheResultsTheWidgetPopsInFillsAndShrinksAwayUnlessTheRoadIsComplete) {
    Enter(app::SceneName::Game);
    OpenResults();
    Trophies().IncreaseTrophy(5, false);
    widget->Show();
    widget->PlayShowAndProgressAnimation(3.2f);
    RunFor(3.1);
    EXPECT_FLOAT_EQ(widget->transform().localScale().x, 0.0f);
    RunFor(0.1 + 0.7 + 1.0);
    EXPECT_EQ(widget->ProgressValueText(), "5/" + std::to_string(Level(0).RequiredTrophyCount));
    EXPECT_TRUE(widget->Visible());
    // 0.7 s after the fill, 0.7 s of shrinking, then hidden.
    RunFor(1.5);
    EXPECT_FALSE(widget->Visible());

    // Through the whole road: the last level stays, full.
    OpenResults();
    const auto& levels = Trophies().TrophyData()->TrophyLevelDataList;
    Trophies().IncreaseTrophy(levels.back()->ConfigData->RequiredTotalTrophyCount, false);
    widget->Show();
    widget->PlayShowAndProgressAnimation(0);
    // Each claimed level's reward pop waits from the start, plays as its bar completes and takes itself
    // away.
    auto pops = [] {
        return engine::GameObject::FindObjectsOfType<TrophyProgressInfoComponentRewardVFXUI>().size();
    };
    EXPECT_EQ(pops(), 0u);
    RunFor(0.75);
    EXPECT_EQ(pops(), levels.size());
    RunFor(1.375 * static_cast<double>(levels.size()) + 3);
    EXPECT_EQ(pops(), 0u);
    const int last = levels.back()->ConfigData->RequiredTrophyCount;
    EXPECT_EQ(widget->ProgressValueText(), std::to_string(last) + "/" + std::to_string(last));
    EXPECT_TRUE(widget->Visible());
}

// A level completed on the home page and on the results screen: once the bar is full the level's reward
// pop is on screen, lit, within the canvas and drawn over the widget it rises from (the home page's menu
// layer draws over the heads-up layer the results screen uses), all through its rise and fade.
TEST_F(TrophyWidgetByScene, TheRewardPopDrawsOverTheWidgetItRisesFromInTheLobbyAndOnTheResults) {
    for (const std::string scene : {app::SceneName::Lobby, app::SceneName::Game}) {
        SCOPED_TRACE(scene);
        world.reset();
        Enter(scene);
        if (scene == app::SceneName::Lobby) {
            world->Open();
            world->Settle();
            widget = world->controller->MenuContainer()->HomeMenuController()->View()->TrophyProgressInfo();
            ASSERT_TRUE(widget && widget->Visible());
            Trophies().IncreaseTrophy(Level(0).RequiredTrophyCount, true);
        } else {
            OpenResults();
            Trophies().IncreaseTrophy(Level(0).RequiredTrophyCount, false);
            widget->Show();
            widget->PlayShowAndProgressAnimation(0);
            RunFor(0.7);
        }
        // The bar completes at 1 s; the pop grows, then rises and fades over 0.75 s.
        RunFor(1.05);
        const auto pops = engine::GameObject::FindObjectsOfType<TrophyProgressInfoComponentRewardVFXUI>();
        ASSERT_EQ(pops.size(), 1u);
        TrophyProgressInfoComponentRewardVFXUI* pop = pops.front();
        const engine::Canvas* own = pop->gameObject().GetComponent<engine::Canvas>();
        const engine::Canvas* host = widget->gameObject().GetComponentInParent<engine::Canvas>();
        ASSERT_TRUE(own && host);
        host = host->sortingCanvas();
        const engine::Canvas* root = own->rootCanvas();
        ASSERT_NE(root, own);
        for (double step : {0.0, 0.2, 0.2}) {
            RunFor(step);
            engine::Canvas::ForceUpdateCanvases();
            ASSERT_TRUE(pop->gameObject().activeInHierarchy());
            engine::Transform* reward = pop->transform().Find("RewardContainer");
            ASSERT_TRUE(reward && reward->gameObject().activeInHierarchy());
            EXPECT_GT(engine::CanvasGroup::AlphaAt(pop->gameObject()), 0.0f);
            const engine::Rect at = engine::RectTransformUtility::ScreenRect(
                dynamic_cast<engine::RectTransform&>(pop->transform()), own->eventCamera());
            const engine::Rect screen = root->pixelRect();
            EXPECT_TRUE(at.width > 0 && at.xMin() >= screen.xMin() && at.xMax() <= screen.xMax() &&
                        at.yMin() >= screen.yMin() && at.yMax() <= screen.yMax());
            const std::vector<engine::Canvas*> units = engine::UISystem::Get().UnitsInDrawOrder();
            auto place = [&units](const engine::Canvas* canvas) {
                return std::find(units.begin(), units.end(), canvas) - units.begin();
            };
            ASSERT_LT(place(own), std::ssize(units));
            ASSERT_LT(place(host), std::ssize(units));
            EXPECT_GT(place(own), place(host))
                << own->sortingLayerName() << " under " << host->sortingLayerName();
        }
    }
}

}  // namespace
}  // namespace trophyfilltest
