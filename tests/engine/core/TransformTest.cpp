// Placement in the tree: nested parents, rotations about each axis, Euler angles, point transforms,
// re-parenting with and without keeping the world placement, sibling order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace engine {
// Readable failures for the tables below.
void PrintTo(const Vec3& v, std::ostream* os) {
    *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
}  // namespace engine

namespace {
using engine::Application;
using engine::GameObject;
using engine::Quat;
using engine::Transform;
using engine::Vec3;
using ::testing::ElementsAre;

// Compares rotations and placements in the transform tree with values worked out by hand. Results
// come from chains of float rotations and scales, so they are compared within this tolerance, or a
// looser 1e-3 for angles. The two comparison helpers return an AssertionResult, so a failure
// prints both vectors. Rotation tests use bare quaternions; the others build small trees of
// objects in a world that is reset around each test.
constexpr float kTol = 1e-4f;

::testing::AssertionResult Near(Vec3 actual, Vec3 expected, float tol = kTol) {
    // Each component is compared on its own and the bound itself still passes. A NaN makes its
    // comparison false and so counts as not near.
    if (std::fabs(actual.x - expected.x) <= tol && std::fabs(actual.y - expected.y) <= tol &&
        std::fabs(actual.z - expected.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs (" << expected.x << ", "
           << expected.y << ", " << expected.z << ")";
}

// Two quaternions are the same rotation when they move every axis alike.
::testing::AssertionResult SameRotation(Quat a, Quat b) {
    // Comparing the four components would be too strict, since a quaternion and its negation turn
    // everything alike. The first axis that differs supplies the failure message.
    for (Vec3 axis : {Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}}) {
        auto r = Near(a.Rotate(axis), b.Rotate(axis), 1e-3f);
        if (!r)
            return r;
    }
    return ::testing::AssertionSuccess();
}

class Transforms : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }
    // The reference points into an object owned by the world, and holds only until that object is
    // destroyed or the world is reset.
    static Transform& Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

// Take euler (90, 90, 0) on the y axis: the turn about x brings it to z, and the turn about y then
// brings that to x, giving (1, 0, 0). The other way round, y would stay put first and end up at z.
TEST(Rotation, EachAxisAndTheOrderZThenXThenY) {
    struct Case {
        Vec3 euler, v, expected;
    };
    for (const Case& c : {
             Case{{90, 0, 0}, {0, 1, 0}, {0, 0, 1}},
             Case{{90, 0, 0}, {0, 0, 1}, {0, -1, 0}},
             Case{{0, 90, 0}, {1, 0, 0}, {0, 0, -1}},
             Case{{0, 90, 0}, {0, 0, 1}, {1, 0, 0}},
             Case{{0, 0, 90}, {1, 0, 0}, {0, 1, 0}},
             Case{{0, 0, 180}, {1, 2, 3}, {-1, -2, 3}},
             Case{{0, 0, -90}, {1, 0, 0}, {0, -1, 0}},
             // z first, then x, then y: the orders disagree on these two.
             Case{{90, 90, 0}, {0, 1, 0}, {1, 0, 0}},
             Case{{0, 90, 90}, {1, 0, 0}, {0, 1, 0}},
             Case{{90, 0, 90}, {1, 0, 0}, {0, 0, 1}},
         })
        EXPECT_TRUE(Near(Quat::Euler(c.euler).Rotate(c.v), c.expected))
            << "euler (" << c.euler.x << ", " << c.euler.y << ", " << c.euler.z << ")";
}

TEST(Rotation, EulerAnglesComeBackInZeroTo360AndRebuildTheSameRotation) {
    struct Case {
        Vec3 in, out;
    };
    for (const Case& c : {
             Case{{0, 0, 0}, {0, 0, 0}},
             Case{{30, 45, 60}, {30, 45, 60}},
             Case{{-30, 0, 0}, {330, 0, 0}},
             Case{{0, 370, 0}, {0, 10, 0}},
             Case{{0, 0, -720.5f}, {0, 0, 359.5f}},
             Case{{10, 200, 300}, {10, 200, 300}},
             Case{{80, 10, 20}, {80, 10, 20}},
             // Beyond 90 about x the same turn is written with x folded back and y, z turned half round.
             Case{{120, 0, 0}, {60, 180, 180}},
         }) {
        Quat q = Quat::Euler(c.in);
        Vec3 e = q.EulerAngles();
        EXPECT_TRUE(Near(e, c.out, 1e-3f)) << "in (" << c.in.x << ", " << c.in.y << ", " << c.in.z << ")";
        EXPECT_TRUE(SameRotation(Quat::Euler(e), q));
    }
    // Straight up or down about x, y and z turn about the same axis: any split is right if it rebuilds.
    for (Vec3 locked : {Vec3{90, 30, 10}, Vec3{-90, 40, 25}, Vec3{270, 0, 45}}) {
        // Only the rebuilt rotation is compared here, as many pairs of y and z angles describe the
        // same turn.
        Quat q = Quat::Euler(locked);
        EXPECT_TRUE(SameRotation(Quat::Euler(q.EulerAngles()), q))
            << locked.x << " " << locked.y << " " << locked.z;
    }
}

// B's offset (1, 0, 0) is doubled by A's scale and turned to (0, 2, 0), which puts B at (1, 4, 3).
// C's offset is turned by B to (-1, 0, 0) and cancels B's own, so C lands back on A at (1, 2, 3).
// Scales multiply down the tree: 2 times 3 gives C's 6 along y.
TEST_F(Transforms, NestedParentsComposeTranslationRotationAndScale) {
    Transform& a = Make("A");
    a.SetLocalPosition({1, 2, 3});
    a.SetLocalEulerAngles({0, 0, 90});
    a.SetLocalScale({2, 2, 2});
    Transform& b = Make("B", &a);
    b.SetLocalPosition({1, 0, 0});
    b.SetLocalEulerAngles({0, 0, 90});
    Transform& c = Make("C", &b);
    c.SetLocalPosition({0, 1, 0});
    c.SetLocalScale({1, 3, 1});

    struct Case {
        Transform* t;
        Vec3 position, euler, lossyScale;
    };
    for (const Case& k :
         {Case{&a, {1, 2, 3}, {0, 0, 90}, {2, 2, 2}}, Case{&b, {1, 4, 3}, {0, 0, 180}, {2, 2, 2}},
          Case{&c, {1, 2, 3}, {0, 0, 180}, {2, 6, 2}}}) {
        EXPECT_TRUE(Near(k.t->position(), k.position)) << k.t->name();
        EXPECT_TRUE(Near(k.t->eulerAngles(), k.euler, 1e-3f)) << k.t->name();
        EXPECT_TRUE(Near(k.t->lossyScale(), k.lossyScale)) << k.t->name();
    }

    // Moving the top of the tree moves everything under it.
    a.SetLocalPosition({0, 0, 0});
    // Both positions were already read before the move, so a world placement kept from then would
    // show up here as stale.
    EXPECT_TRUE(Near(c.position(), {0, 0, 0}));
    EXPECT_TRUE(Near(b.position(), {0, 2, 0}));
}

// For a point all three parts apply: (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 0, -2), then
// moved to (10, 0, -2). A vector skips the move, and a direction skips the scale too.
TEST_F(Transforms, PointsDirectionsAndVectors) {
    Transform& p = Make("P");
    p.SetLocalPosition({10, 0, 0});
    p.SetLocalEulerAngles({0, 90, 0});
    p.SetLocalScale({2, 1, 1});
    Transform& t = Make("T", &p);
    t.SetLocalPosition({0, 0, 5});

    EXPECT_TRUE(Near(t.TransformPoint({0, 0, 0}), t.position()));
    EXPECT_TRUE(Near(p.TransformPoint({1, 0, 0}), {10, 0, -2}));
    EXPECT_TRUE(Near(p.TransformDirection({1, 0, 0}), {0, 0, -1})) << "directions ignore scale";
    EXPECT_TRUE(Near(p.TransformVector({1, 0, 0}), {0, 0, -2})) << "vectors do not";
    // Going out and back in either order must give the same point, through both the parent's
    // uneven scale and its turn.
    for (Vec3 q : {Vec3{0, 0, 0}, Vec3{1, 2, 3}, Vec3{-7, 0.5f, 4}}) {
        EXPECT_TRUE(Near(t.InverseTransformPoint(t.TransformPoint(q)), q));
        EXPECT_TRUE(Near(t.TransformPoint(t.InverseTransformPoint(q)), q));
    }

    // Setting a world position or rotation under a turned, scaled parent lands exactly there.
    t.SetPosition({3, 4, 5});
    EXPECT_TRUE(Near(t.position(), {3, 4, 5}));
    t.SetEulerAngles({0, 0, 30});
    EXPECT_TRUE(Near(t.eulerAngles(), {0, 0, 30}, 1e-3f));
    // The parent already turns by 90 about y, so the local angles must undo that: -90, written as
    // 270.
    EXPECT_TRUE(Near(t.localEulerAngles(), {0, 270, 30}, 1e-3f));
}

// Keeping the world placement leaves T at (3, 1, 0). Seen from To that is (-2, 1, 0), turned back
// to (1, 2, 0) and halved to (0.5, 1, 0). Otherwise the local (2, 0, 0) stays, and To doubles and
// turns it to (0, 4, 0), placing T at (5, 4, 0).
TEST_F(Transforms, ReparentingKeepsOrDropsTheWorldPlacement) {
    Transform& from = Make("From");
    from.SetLocalPosition({1, 1, 0});
    Transform& to = Make("To");
    to.SetLocalPosition({5, 0, 0});
    to.SetLocalEulerAngles({0, 0, 90});
    to.SetLocalScale({2, 2, 2});

    struct Case {
        bool keepWorld;
        Vec3 position, localPosition, euler, lossyScale;
    };
    for (const Case& c : {Case{true, {3, 1, 0}, {0.5f, 1, 0}, {0, 0, 0}, {1, 1, 1}},
                          Case{false, {5, 4, 0}, {2, 0, 0}, {0, 0, 90}, {2, 2, 2}}}) {
        Transform& t = Make("T", &from);
        t.SetLocalPosition({2, 0, 0});
        t.SetParent(&to, c.keepWorld);
        EXPECT_EQ(t.parent(), &to);
        EXPECT_TRUE(Near(t.position(), c.position)) << c.keepWorld;
        EXPECT_TRUE(Near(t.localPosition(), c.localPosition)) << c.keepWorld;
        EXPECT_TRUE(Near(t.eulerAngles(), c.euler, 1e-3f)) << c.keepWorld;
        EXPECT_TRUE(Near(t.lossyScale(), c.lossyScale)) << c.keepWorld;

        // And back out to the top of the tree.
        Vec3 world = t.position();
        t.SetParent(nullptr, true);
        EXPECT_EQ(t.parent(), nullptr);
        EXPECT_TRUE(Near(t.position(), world));
        GameObject::DestroyImmediate(&t.gameObject());
    }
    // Neither old parent may still list a child that has moved on.
    EXPECT_EQ(to.childCount(), 0);
    EXPECT_EQ(from.childCount(), 0);
}

// Tries to put A under its own grandchild and then under itself. Both calls must leave the tree
// untouched, since in a loop the walk up to the root would have no end.
TEST_F(Transforms, ReparentingThatWouldMakeALoopIsRefused) {
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    Transform& c = Make("C", &b);
    a.SetParent(&c);
    a.SetParent(&a);
    EXPECT_EQ(a.parent(), nullptr);
    EXPECT_EQ(c.root(), &a);
    EXPECT_TRUE(c.IsChildOf(&a));
}

TEST_F(Transforms, SiblingOrder) {
    Transform& p = Make("P");
    Transform& a = Make("a", &p);
    Transform& b = Make("b", &p);
    Transform& c = Make("c", &p);
    // Reads the children anew on every call, so the same helper shows the order after each change.
    auto names = [&] {
        std::vector<std::string> out;
        for (Transform* t : p.children())
            out.push_back(t->name());
        return out;
    };
    EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
    c.SetAsFirstSibling();
    EXPECT_THAT(names(), ElementsAre("c", "a", "b"));
    c.SetAsLastSibling();
    a.SetSiblingIndex(1);
    EXPECT_THAT(names(), ElementsAre("b", "a", "c"));
    // An index past the end is clamped to the last place, which is 2 among three children.
    a.SetSiblingIndex(99);
    EXPECT_THAT(names(), ElementsAre("b", "c", "a"));
    EXPECT_EQ(a.GetSiblingIndex(), 2);
    EXPECT_EQ(p.GetChild(0), &b);
    // Asking for a child past the end gives null instead of failing.
    EXPECT_EQ(p.GetChild(3), nullptr);
    EXPECT_EQ(p.Find("c"), &c);
    // A re-parented child goes last under its new parent.
    Transform& q = Make("Q");
    Make("q0", &q);
    b.SetParent(&q);
    EXPECT_EQ(b.GetSiblingIndex(), 1);
    // The old parent closes the gap and keeps the order of the children that stay.
    EXPECT_THAT(names(), ElementsAre("c", "a"));
}

}  // namespace
