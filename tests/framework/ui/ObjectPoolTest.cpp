/*
 * Checks a templated object pool and a static pool of vectors, both of which hand out raw pointers
 * and keep what is released for a later Get. Free objects sit on a stack, so the last one released
 * is the first one handed out. A release that the pool cannot accept is logged as an error and
 * changes nothing, which the tests confirm by capturing the console and reading the counts.
 */
#include "framework/ui/ObjectPool.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Console.h"
#include "framework/ui/ListPool.h"

namespace framework {
namespace {

constexpr const char* kDoubleRelease =
    "Internal error. Trying to destroy object that is already released to pool.";

struct Scratch {
    int uses = 0;
    bool held = false;
};

TEST(ObjectPoolTest, GetReusesReleasedObjectsAndCountsThem) {
    ObjectPool<Scratch> pool([](Scratch& s) { s.held = true, ++s.uses; }, [](Scratch& s) { s.held = false; });
    Scratch* a = pool.Get();
    Scratch* b = pool.Get();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool.countAll(), 2);
    EXPECT_EQ(pool.countActive(), 2);
    pool.Release(b);
    pool.Release(a);
    EXPECT_FALSE(a->held);
    EXPECT_EQ(pool.countInactive(), 2);
    EXPECT_EQ(pool.countActive(), 0);
    EXPECT_EQ(pool.Get(), a);  // last released, first out
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.countAll(), 2);
    // The get callback also runs for the Get that creates the object, so two handouts make two
    // uses.
    EXPECT_EQ(a->uses, 2);
    EXPECT_TRUE(a->held);
    ObjectPool<Scratch> bare;  // without callbacks
    Scratch* c = bare.Get();
    bare.Release(c);
    EXPECT_EQ(bare.Get(), c);
}

TEST(ObjectPoolTest, ASecondReleaseIsRefusedSoNothingIsHandedOutTwice) {
    ObjectPool<Scratch> pool;
    Scratch* a = pool.Get();
    Scratch* b = pool.Get();
    engine::ConsoleCapture console;

    pool.Release(a);
    pool.Release(a);  // on top of the stack
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, kDoubleRelease));
    console.Clear();
    pool.Release(b);
    pool.Release(a);  // deeper in the stack
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, kDoubleRelease));
    EXPECT_EQ(pool.countInactive(), 2);

    Scratch* first = pool.Get();
    Scratch* second = pool.Get();
    // The stack held a and b once each, so the third Get has to make a new object; an accepted
    // double release would have handed a out twice.
    Scratch* third = pool.Get();
    std::set<Scratch*> distinct{first, second, third};
    EXPECT_EQ(distinct.size(), 3u);

    Scratch stranger;
    console.Clear();
    pool.Release(&stranger);
    pool.Release(nullptr);
    // One line for the foreign pointer and one for null, and neither enters the free stack.
    EXPECT_EQ(console.Lines().size(), 2u);
    EXPECT_EQ(pool.countInactive(), 0);
}

TEST(ListPoolTest, ReleasedListsComeBackEmpty) {
    std::vector<std::string>* list = ListPool<std::string>::Get();
    list->assign({"a", "b"});
    ListPool<std::string>::Release(list);
    EXPECT_TRUE(list->empty());
    std::vector<std::string>* again = ListPool<std::string>::Get();
    // The same vector comes back because it was the last one released.
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());

    engine::ConsoleCapture console;
    ListPool<std::string>::Release(again);
    ListPool<std::string>::Release(again);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, kDoubleRelease));
    EXPECT_EQ(console.Lines().size(), 1u);
}

}  // namespace
}  // namespace framework
