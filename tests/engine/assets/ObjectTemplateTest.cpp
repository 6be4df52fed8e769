/*
 * Checks templates, which are builder functions kept in a registry under a group and a name. Each
 * test starts from an emptied world and a registry holding one card, finds the card by both keys
 * and instantiates it, then compares its parent, placement and children with what the builder set.
 * The last test goes on through the asset store, where a manifest on disk and the registry both
 * contribute locations, and a location loads only if its builder is registered.
 */
#include "engine/assets/ObjectTemplate.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/AssetManifest.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"

namespace fs = std::filesystem;
using namespace engine;

namespace {

class ObjectTemplateTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        // The registry outlives a test and refuses a key it already holds, so a leftover entry
        // would make the Register below fail.
        ObjectTemplates::Clear();
        // A card with a child badge, built off-centre, turned and scaled, as an authored view would be.
        ObjectTemplates::Register("Game", "RacerCard", [] {
            GameObject* root = GameObject::Create("RacerCard");
            root->transform().SetLocalPosition({1, 2, 0});
            root->transform().SetLocalEulerAngles({0, 0, 90});
            root->transform().SetLocalScale({2, 2, 1});
            GameObject::Create("Badge", &root->transform())->transform().SetLocalPosition({0.5f, 0, 0});
            return root;
        });
    }
    void TearDown() override {
        ObjectTemplates::Clear();
        Application::ResetWorld();
    }
    static void ExpectNear(Vec3 a, Vec3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-4f);
        EXPECT_NEAR(a.y, b.y, 1e-4f);
        EXPECT_NEAR(a.z, b.z, 1e-4f);
    }
};

TEST_F(ObjectTemplateTest, InstantiatesUnderAParentKeepingItsLocalPlacement) {
    auto card = ObjectTemplates::Find("Game", "RacerCard");
    ASSERT_TRUE(card);
    GameObject* parent = GameObject::Create("Container");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetLocalScale({3, 3, 1});

    GameObject* a = card->Instantiate(&parent->transform());
    GameObject* b = card->Instantiate(&parent->transform());
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->transform().parent(), &parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 2);
    ExpectNear(a->transform().localPosition(), {1, 2, 0});
    ExpectNear(a->transform().localScale(), {2, 2, 1});
    EXPECT_NEAR(a->transform().localEulerAngles().z, 90, 1e-3f);
    // The world place goes through the parent's scale and then its position: 10 + 3 * 1 = 13 and 3
    // * 2 = 6.
    ExpectNear(a->transform().position(), {13, 6, 0});
    ASSERT_EQ(a->transform().childCount(), 1);
    EXPECT_EQ(a->transform().GetChild(0)->gameObject().name(), "Badge");
}

TEST_F(ObjectTemplateTest, InstantiatesAtAPositionOrAtTheRoot) {
    auto card = ObjectTemplates::Find("Game", "RacerCard");
    GameObject* atRoot = card->Instantiate();
    EXPECT_EQ(atRoot->transform().parent(), nullptr);
    // Without a parent, the local place set by the builder is also the world place.
    ExpectNear(atRoot->transform().position(), {1, 2, 0});

    // A position given alone is a world position and brings no turn: the card's 90 degrees become
    // 0, while its scale stays.
    GameObject* placed = card->Instantiate(Vec3{-4, 5, 0});
    ExpectNear(placed->transform().position(), {-4, 5, 0});
    EXPECT_NEAR(placed->transform().eulerAngles().z, 0, 1e-3f);
    ExpectNear(placed->transform().localScale(), {2, 2, 1});

    GameObject* parent = GameObject::Create("Container");
    parent->transform().SetPosition({10, 0, 0});
    // Position and turn are in world space even with a parent; taken as local, x would come out as
    // 10.
    GameObject* child = card->Instantiate(Vec3{0, 1, 0}, Quat::Euler({0, 0, 45}), &parent->transform());
    EXPECT_EQ(child->transform().parent(), &parent->transform());
    ExpectNear(child->transform().position(), {0, 1, 0});
    EXPECT_NEAR(child->transform().eulerAngles().z, 45, 1e-3f);
}

TEST_F(ObjectTemplateTest, RegistryRefusesDuplicatesAndTheStoreLoadsRegisteredTemplates) {
    // The capture has to exist before the refused Register, or its error would not be seen.
    ConsoleCapture capture;
    EXPECT_FALSE(ObjectTemplates::Register("Game", "RacerCard", [] { return GameObject::Create("Other"); }));
    EXPECT_TRUE(capture.Contains(ConsoleLevel::Error, "already registered"));
    // The key is group and name together, so the same name fits in another group.
    EXPECT_TRUE(
        ObjectTemplates::Register("Lobby", "RacerCard", [] { return GameObject::Create("LobbyCard"); }));
    EXPECT_FALSE(ObjectTemplates::Find("Init", "RacerCard"));

    // A group folder with a manifest that also names a template whose builder nobody registered.
    const fs::path root = fs::temp_directory_path() / ("stridemix-templates-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Game");
    AssetManifest m;
    m.group = "Game";
    ManifestEntry ghost;
    ghost.location.name = "GhostView";
    ghost.location.kind = AssetKind::GameObject;
    m.entries.push_back(ghost);
    ASSERT_TRUE(m.Write((root / "Game" / AssetManifest::kFileName).string()));

    AssetStoreSettings s;
    s.localRoot = root.string();
    AssetStore store(s);
    auto locations = store.LoadResourceLocations("Game", AssetKind::GameObject);
    // GhostView comes from the manifest and RacerCard from the registry; the Lobby card stays out
    // because its group differs.
    ASSERT_EQ(locations.size(), 2u);
    EXPECT_EQ(locations[0].name, "GhostView");
    EXPECT_EQ(locations[1].name, "RacerCard");
    // One location without a builder fails the whole request, although RacerCard could load; asked
    // for alone, it does.
    EXPECT_FALSE(store.LoadAssets(locations));
    EXPECT_TRUE(capture.Contains("GhostView"));
    auto loaded = store.LoadAssets({locations[1]});
    ASSERT_TRUE(loaded);
    auto t = std::dynamic_pointer_cast<const ObjectTemplate>(loaded->front());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Instantiate()->name(), "RacerCard");
    fs::remove_all(root);
}

}  // namespace
