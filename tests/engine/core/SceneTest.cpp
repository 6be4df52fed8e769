// Named scenes: loads replace the scene's objects, kept objects survive, notifications, async loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace {
using engine::Application;
using engine::Component;
using engine::GameObject;
using engine::Ref;
using engine::SceneManager;
using ::testing::ElementsAre;

// Loads two small registered scenes at once, on the next frame, spread over two frames, or
// asynchronously, and checks what is left afterwards. Each scene's builder makes one root object
// that notes its own destruction here. Tests then compare these notes, the objects that can be
// found by name, the active scene's name and the recorded scene changes. The list outlives the
// components that write to it, so the fixture clears it before each test.
std::vector<std::string> g_destroyed;

class NoteDestroy : public Component {
protected:
    void OnDestroy() override { g_destroyed.push_back(name()); }
};

// Registers both builders, which run when their scene is loaded, and records each change of scene
// as a pair of old and new name. The world is reset before and after every test.
class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        g_destroyed.clear();
        SceneManager::Register("Lobby", [] { GameObject::Create("LobbyRoot")->AddComponent<NoteDestroy>(); });
        SceneManager::Register("Game", [] { GameObject::Create("GameRoot")->AddComponent<NoteDestroy>(); });
        SceneManager::activeSceneChanged().Connect(
            [this](const std::string& from, const std::string& to) { changes.emplace_back(from, to); });
    }
    void TearDown() override { Application::ResetWorld(); }
    std::vector<std::pair<std::string, std::string>> changes;
};

// Keeping an object keeps its whole tree. The keeper carries NoteDestroy too, so its absence from
// the destroyed list shows that it was never torn down and rebuilt.
TEST_F(Scenes, LoadReplacesTheSceneButKeepsPersistentTrees) {
    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Lobby"));
    GameObject* keeper = GameObject::Create("Keeper");
    GameObject* keptChild = GameObject::Create("KeptChild", &keeper->transform());
    GameObject* leaving = GameObject::Create("Leaving", &keeper->transform());
    keeper->AddComponent<NoteDestroy>();
    GameObject::DontDestroyOnLoad(keeper);
    // Taken off a kept tree, an object stays among the kept ones.
    leaving->transform().SetParent(nullptr);
    GameObject* plain = GameObject::Create("Plain");
    plain->AddComponent<NoteDestroy>();
    // A raw pointer cannot tell that its object is gone; the Ref turns false once it is destroyed.
    Ref<GameObject> plainRef(plain);

    ASSERT_TRUE(SceneManager::LoadSceneImmediate("Game"));
    EXPECT_THAT(g_destroyed, ElementsAre("LobbyRoot", "Plain"));
    EXPECT_FALSE(plainRef);
    EXPECT_EQ(GameObject::Find("Keeper"), keeper);
    EXPECT_EQ(GameObject::Find("KeptChild"), keptChild);
    EXPECT_EQ(GameObject::Find("Leaving"), leaving);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(keeper->scene(), engine::kPersistentScene);
    EXPECT_EQ(leaving->scene(), engine::kPersistentScene);
    // KeptChild is missing here because it is still under the keeper, while Leaving has become a
    // root of its own.
    EXPECT_THAT(GameObject::PersistentRoots(), ElementsAre(keeper, leaving));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    // The first load has no scene to leave, so its old name is empty.
    EXPECT_THAT(changes, ElementsAre(std::pair<std::string, std::string>{"", "Lobby"},
                                     std::pair<std::string, std::string>{"Lobby", "Game"}));
}

TEST_F(Scenes, ObjectMadeWhileASceneIsTornDownGoesWithIt) {
    SceneManager::LoadSceneImmediate("Lobby");
    struct Spawner : Component {
        // Runs in the middle of the teardown. The load has to take such late objects as well, or
        // this one would turn up in the new scene.
        void OnDestroy() override { GameObject::Create("Straggler"); }
    };
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    SceneManager::LoadSceneImmediate("Game");
    EXPECT_EQ(GameObject::Find("Straggler"), nullptr);
}

TEST_F(Scenes, DeferredLoadSwitchesAtTheStartOfTheNextFrame) {
    SceneManager::LoadSceneImmediate("Lobby");
    ASSERT_TRUE(SceneManager::LoadScene("Game"));
    // A true result only means the load was accepted; the old scene stays active until the next
    // step.
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    Application::Step(1, 0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
}

TEST_F(Scenes, ASpreadLoadTearsDownInOneFrameAndBuildsInTheNext) {
    SceneManager::LoadSceneImmediate("Lobby");
    ASSERT_TRUE(SceneManager::LoadScene("Game", true));
    Application::Step(1, 0.1);
    EXPECT_EQ(GameObject::Find("LobbyRoot"), nullptr) << "the old scene goes in the first frame";
    EXPECT_EQ(GameObject::Find("GameRoot"), nullptr);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_EQ(changes.size(), 1u) << "no change reported yet";
    // Made while the active name is still "Lobby", yet after Lobby's objects were torn down, so
    // the coming build must leave it in place.
    GameObject::Create("MadeInBetween");
    Application::Step(1, 0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_NE(GameObject::Find("GameRoot"), nullptr);
    EXPECT_NE(GameObject::Find("MadeInBetween"), nullptr) << "made after the teardown: of the new scene";
    EXPECT_THAT(changes, ElementsAre(std::pair<std::string, std::string>{"", "Lobby"},
                                     std::pair<std::string, std::string>{"Lobby", "Game"}));
    // The next one takes two frames again, and takes what was made in between with the old scene.
    ASSERT_TRUE(SceneManager::LoadScene("Lobby", true));
    Application::Step(1, 0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    Application::Step(1, 0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_EQ(GameObject::Find("MadeInBetween"), nullptr);
}

// All three ways of loading turn down a name that was never registered, and the current scene
// stays as it was.
TEST_F(Scenes, UnknownSceneIsRefusedAndNamed) {
    SceneManager::LoadSceneImmediate("Lobby");
    engine::ConsoleCapture console;
    EXPECT_FALSE(SceneManager::LoadSceneImmediate("Nowhere"));
    EXPECT_FALSE(SceneManager::LoadScene("Nowhere"));
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // The caller gets an operation that is already done, not a null one, so waiting for it ends at
    // once.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "'Nowhere'"));
    // Several frames pass to show that no refused load was left queued. The one recorded change is
    // the first load of Lobby.
    Application::Step(5, 0.1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");
    EXPECT_NE(GameObject::Find("LobbyRoot"), nullptr);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    SceneManager::LoadSceneImmediate("Lobby");
    auto op = SceneManager::LoadSceneAsync("Game");
    // Holds the switch back: progress may climb to 0.9, but the old scene stays active until this
    // is set to true.
    op->allowSceneActivation = false;
    int completed = 0;
    op->completed.Connect([&] { ++completed; });

    std::vector<float> progress;
    for (int i = 0; i < 6; ++i) {
        Application::Step(1, 0.1);
        progress.push_back(op->progress());
    }
    // Progress may stand still between frames but must never fall.
    for (std::size_t i = 1; i < progress.size(); ++i)
        EXPECT_GE(progress[i], progress[i - 1]);
    EXPECT_GT(progress.front(), 0.0f);
    EXPECT_FLOAT_EQ(progress.back(), 0.9f) << "held just short of done";
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Lobby");

    op->allowSceneActivation = true;
    // One frame after the release is enough to switch scenes, finish the operation and fire its
    // signal.
    Application::Step(1, 0.1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Game");
    EXPECT_EQ(changes.back(), (std::pair<std::string, std::string>{"Lobby", "Game"}));
    // Further frames must neither fire the signal again nor switch scenes a second time.
    Application::Step(3, 0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(changes.size(), 2u);
}

}  // namespace
