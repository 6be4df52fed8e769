// The pools of board views and effects: items come back by hiding, once, without what they were playing,
// and a pool that runs dry grows.
#include "presentation/board/pools/GamePoolContainer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/core/ZBehaviour.h"
#include "framework/mvc/ZView.h"

namespace {

// A tile view and an effect as small as the pools need them: a view's and a component's hide.
class TileView final : public framework::ZView<framework::ZModel<>> {
protected:
    // The hooks are left empty so that whatever a test sees on a hide comes from the base classes
    // and the pool.
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};

class Effect final : public framework::ZBehaviour<> {
protected:
    void OnSetData(std::shared_ptr<framework::ZBehaviourData>) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}
    bool WantsUpdate() const override { return false; }
};

using Container = GamePoolContainerOf<TileView, Effect, Effect, Effect, Effect>;

// Describes a pool by a factory and a starting count. The factory holds its own copy of the name
// because it is called again whenever the pool grows, long after the caller's string may be gone.
template <class TItem>
std::shared_ptr<const framework::ObjectPoolData> Copies(const std::string& name, int count) {
    auto data = std::make_shared<framework::ObjectPoolData>();
    data->objectToPool = [name] {
        engine::GameObject* copy = engine::GameObject::Create(name);
        copy->AddComponent<TItem>();
        return copy;
    };
    data->amountToPool = count;
    return data;
}

// Puts the pool on its own object under `parent`; that object's transform is where waiting copies
// hang, and the tests compare parents with it.
template <class TItem>
GamePoolBehaviour<TItem>* Pool(engine::GameObject* parent, const std::string& name, int count) {
    engine::GameObject* go = engine::GameObject::Create(name + "Pool", &parent->transform());
    return go->AddComponent<GamePoolBehaviour<TItem>>(Copies<TItem>(name, count));
}

// Looks the copy up by address in a local list, so that begin and end belong to the same
// container.
bool HandedOut(const framework::ObjectPoolBehaviour& pool, const engine::GameObject& copy) {
    const auto out = pool.ActivePooledObjects();
    return std::find(out.begin(), out.end(), &copy) != out.end();
}

class GamePoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Tweens::KillAll();
        // Two separate roots, so that a tile's parent tells whether it is in use on the board or
        // waiting under its pool.
        host = engine::GameObject::Create("GamePoolContainer");
        board = &engine::GameObject::Create("BoardTilesParent")->transform();
    }
    void TearDown() override {
        engine::Tweens::KillAll();
        engine::Application::ResetWorld();
    }

    // What a board does with a tile it takes.
    TileView* Place(GamePoolBehaviour<TileView>& pool) {
        TileView* tile = pool.ActivateItem();
        // ASSERT macros cannot be used in a function that returns a value, so a failed take is
        // noted here, null is returned and the caller has to stop by itself.
        EXPECT_NE(tile, nullptr);
        if (!tile)
            return nullptr;
        EXPECT_FALSE(tile->gameObject().activeSelf());  // the taker shows it
        tile->transform().SetParent(board, false);
        tile->Show();
        return tile;
    }

    engine::GameObject* host = nullptr;
    engine::Transform* board = nullptr;
};

TEST_F(GamePoolTest, CopiesStartInactiveUnderThePoolAndNoneIsHandedOut) {
    auto* pool = Pool<TileView>(host, "Tile", 3);
    ASSERT_EQ(pool->PooledObjects().size(), 3u);
    for (engine::GameObject* copy : pool->PooledObjects()) {
        EXPECT_FALSE(copy->activeSelf());
        EXPECT_EQ(copy->transform().parent(), &pool->transform());
    }
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
}

TEST_F(GamePoolTest, AHiddenTileGoesBackUnderThePoolAndIsTheNextOneTaken) {
    auto* pool = Pool<TileView>(host, "Tile", 2);
    TileView* tile = Place(*pool);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->transform().parent(), board);
    EXPECT_TRUE(HandedOut(*pool, tile->gameObject()));

    // Hiding is all it takes to give a tile back; no call to the pool is made. The second copy was
    // never used and is free as well, yet the next take has to yield this one.
    tile->Hide();
    EXPECT_EQ(tile->transform().parent(), &pool->transform());
    EXPECT_FALSE(HandedOut(*pool, tile->gameObject()));
    // The next taker gets the same copy and moves it under the board again.
    EXPECT_EQ(Place(*pool), tile);
    EXPECT_EQ(tile->transform().parent(), board);
}

TEST_F(GamePoolTest, AnItemThatHidesTwiceIsGivenBackOnce) {
    auto* pool = Pool<Effect>(host, "Trail", 1);
    Effect* trail = pool->ActivateItem();
    ASSERT_NE(trail, nullptr);
    trail->Show();
    // This one listener is how the pool learns of a hide. It is there from the take until the
    // return, which is what makes a second hide harmless.
    EXPECT_EQ(trail->OnHideEvent().Count(), 1u);

    trail->Hide();
    EXPECT_EQ(trail->OnHideEvent().Count(), 0u);    // nobody follows it while it waits in the pool
    trail->transform().SetParent(board, false);     // somebody still holding it moves it away ...
    trail->Hide();                                  // ... and hides it again
    EXPECT_EQ(trail->transform().parent(), board);  // the second hide took nothing back
    EXPECT_TRUE(pool->ActivePooledObjects().empty());
    // The only copy is still counted once; a double return must not list it twice.
    EXPECT_EQ(pool->PooledObjects().size(), 1u);
    // Taken again, it is followed exactly once.
    EXPECT_EQ(pool->ActivateItem(), trail);
    EXPECT_EQ(trail->OnHideEvent().Count(), 1u);
}

TEST_F(GamePoolTest, ATileThatHidesStopsWhatItWasPlaying) {
    auto* pool = Pool<TileView>(host, "Tile", 1);
    TileView* tile = Place(*pool);
    ASSERT_NE(tile, nullptr);
    engine::Tweens::Move(tile->transform(), {0, -20, 0}, 1.0f);
    // Five steps of 0.05 s hide the tile 0.25 s into a fall of 1 s.
    engine::Application::Step(5, 0.05);
    tile->Hide();

    // The next taker places it; the fall of its last use must not pull it away.
    TileView* again = Place(*pool);
    ASSERT_EQ(again, tile);
    again->transform().SetLocalPosition({3, 4, 0});
    // These 1.5 s outlast the 0.75 s that were left of the fall, so a tween that survived the hide
    // would have dragged the tile away by now.
    engine::Application::Step(30, 0.05);
    EXPECT_EQ(again->transform().localPosition(), (engine::Vec3{3, 4, 0}));
}

TEST_F(GamePoolTest, AnEmptyPoolGrows) {
    auto* pool = Pool<TileView>(host, "Tile", 0);
    // The pool starts with no copies. The first tile is still held when the second is taken, so
    // both takes have to make a new one.
    int expanded = 0;
    pool->PoolExpandedEvent().Add([&](framework::ObjectPoolBehaviour*, engine::GameObject*) { ++expanded; });
    TileView* first = Place(*pool);
    TileView* second = Place(*pool);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(expanded, 2);
    EXPECT_EQ(pool->PooledObjects().size(), 2u);
    // A grown copy comes back like any other.
    second->Hide();
    EXPECT_EQ(second->transform().parent(), &pool->transform());
    EXPECT_EQ(Place(*pool), second);
    // Taking the returned copy again makes no new one, so the count stays at 2.
    EXPECT_EQ(expanded, 2);
}

TEST_F(GamePoolTest, TheContainerHandsOutEachColoursOwnEffects) {
    Container::Pools pools;
    pools.boardTilePool = Pool<TileView>(host, "Tile", 2);
    pools.matchVFXPool = Pool<Effect>(host, "Match", 1);
    // A pool's place in the arrays decides its colour: index i serves kColors[i].
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string color(ToString(Container::kColors[i]));
        pools.trailVFXPools[i] = Pool<Effect>(host, "Trail" + color, 1);
        pools.defaultBlastVFXPools[i] = Pool<Effect>(host, "Blast" + color, 1);
        pools.boosterTileBlastVFXPools[i] = Pool<Effect>(host, "BoosterBlast" + color, 1);
    }
    auto* container = host->AddComponent<Container>(pools);
    // Adding the component is not enough to become the instance; that takes Init.
    EXPECT_EQ(Container::Instance(), nullptr);
    container->Init();
    EXPECT_EQ(Container::Instance(), container);
    ASSERT_EQ(container->ColorTrailVFXPools.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(container->ColorTrailVFXPools[i].first, Container::kColors[i]);
        EXPECT_EQ(container->ColorDefaultTileBlastVFXPools[i].second, pools.defaultBlastVFXPools[i]);
        EXPECT_EQ(container->ColorBoosterTileBlastVFXPools[i].second, pools.boosterTileBlastVFXPools[i]);
    }

    Effect* blueTrail = Container::Instance()->GetTrailVFX(BoardTileColorType::Blue);
    ASSERT_NE(blueTrail, nullptr);
    // Index 2 is Blue's place in kColors, and index 5 below is Orange's. Looking in that very pool
    // shows that the effect is not just any free one.
    EXPECT_TRUE(HandedOut(*pools.trailVFXPools[2], blueTrail->gameObject()));
    Effect* orangeBurst = Container::Instance()->GetBoosterTileBlastVFX(BoardTileColorType::Orange);
    ASSERT_NE(orangeBurst, nullptr);
    EXPECT_TRUE(HandedOut(*pools.boosterTileBlastVFXPools[5], orangeBurst->gameObject()));
    EXPECT_NE(Container::Instance()->GetBoardTile(), nullptr);
    EXPECT_NE(Container::Instance()->GetMatchVFX(), nullptr);
    EXPECT_NE(Container::Instance()->GetDefaultTileBlastVFX(BoardTileColorType::Red), nullptr);

    // Another container letting go changes nothing; this one's own DeInit clears the way.
    auto* other = engine::GameObject::Create("Other")->AddComponent<Container>(pools);
    // This container shares the pools but was never initialised, so it is not the instance, and
    // its DeInit must leave the real one in place.
    other->DeInit();
    EXPECT_EQ(Container::Instance(), container);
    container->DeInit();
    EXPECT_EQ(Container::Instance(), nullptr);
}

}  // namespace
