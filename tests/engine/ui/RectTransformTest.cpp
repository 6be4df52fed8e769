/*
 * Checks the arithmetic that turns anchors, pivot, offsets and size into a rectangle, and back
 * again, without drawing anything. The tests hang rectangles under a 1000 by 500 parent centred on
 * the world origin, so expected corners can be worked out by hand in the parent's coordinates.
 * Later tests resize, move or reparent something and read the results straight away, with no frame
 * stepped in between, so values must be current whenever they are read.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

class RectTransformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The world is emptied before the parent is created; the other way round, the reset would
        // take the new parent with it.
        Application::ResetWorld();
        parent = RectTransform::Create("Parent");
        parent->SetSizeDelta({1000, 500});  // rect x -500..500, y -250..250
    }
    void TearDown() override { Application::ResetWorld(); }
    RectTransform* parent = nullptr;
};

// Compares within 0.001 per axis, as the values come out of float arithmetic; `what` names the
// failing quantity.
void ExpectVec(Vec2 actual, Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << what;
}

// One placement with its expected results. `byOffsets` decides how the two input vectors are read,
// while the expected offsets at the end are checked in either mode, so position and size input is
// also converted to offsets.
struct PlacementCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot;
    bool byOffsets;            // place with offsetMin/offsetMax instead of position and size
    Vec2 anchoredOrOffsetMin;  // anchored position, or offsetMin
    Vec2 sizeOrOffsetMax;      // size delta, or offsetMax
    Vec2 size;                 // expected rect size
    Vec2 localPosition;        // expected pivot position in the parent
    Vec2 worldMin, worldMax;   // expected world corners (the parent sits at the origin)
    Vec2 offsetMin, offsetMax;
};

TEST_F(RectTransformTest, PlacesRectanglesByAnchorsPivotsAndOffsets) {
    // Worked example, "stretched across the bottom": the anchors span the parent's full width at y
    // -250, so the size is 1000 - 100 = 900 by 80. The pivot lands at y -250 + 15 = -235, the
    // corners at (-450, -235) and (450, -155), and the offsets measure those corners from the
    // anchor corners: -450 + 500 = 50 and 450 - 500 = -50 across, 15 and 95 up.
    const PlacementCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         false,
         {0, 0},
         {100, 50},
         {100, 50},
         {0, 0},
         {-50, -25},
         {50, 25},
         {-50, -25},
         {50, 25}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         false,
         {10, -20},
         {200, 100},
         {200, 100},
         {-490, 230},
         {-490, 130},
         {-290, 230},
         {10, -120},
         {210, -20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         true,
         {10, 20},
         {-30, -40},
         {960, 440},
         {-10, -10},
         {-490, -230},
         {470, 210},
         {10, 20},
         {-30, -40}},
        {"stretched across the bottom, pivot bottom",
         {0, 0},
         {1, 0},
         {0.5f, 0},
         false,
         {0, 15},
         {-100, 80},
         {900, 80},
         {0, -235},
         {-450, -235},
         {450, -155},
         {50, 15},
         {-50, 95}},
        {"off-centre anchor, pivot right",
         {0.75f, 0.25f},
         {0.75f, 0.25f},
         {1, 0.5f},
         false,
         {0, 0},
         {100, 40},
         {100, 40},
         {250, -125},
         {150, -145},
         {250, -105},
         {-100, -20},
         {0, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform* rt = RectTransform::Create(c.name, parent);
        // Anchors and pivot go first because position, size and offsets are all measured relative
        // to them.
        rt->SetAnchors(c.anchorMin, c.anchorMax);
        rt->SetPivot(c.pivot);
        if (c.byOffsets) {
            rt->SetOffsetMin(c.anchoredOrOffsetMin);
            rt->SetOffsetMax(c.sizeOrOffsetMax);
        } else {
            rt->SetAnchoredPosition(c.anchoredOrOffsetMin);
            rt->SetSizeDelta(c.sizeOrOffsetMax);
        }
        ExpectVec(rt->rect().size(), c.size, "size");
        ExpectVec(rt->localPosition().xy(), c.localPosition, "local position");
        Vec3 w[4];
        // Corners run clockwise from the bottom left, so indices 0 and 2 are opposite and fix the
        // whole rectangle.
        rt->GetWorldCorners(w);
        ExpectVec(w[0].xy(), c.worldMin, "bottom-left corner");
        ExpectVec(w[2].xy(), c.worldMax, "top-right corner");
        ExpectVec(rt->offsetMin(), c.offsetMin, "offsetMin");
        ExpectVec(rt->offsetMax(), c.offsetMax, "offsetMax");
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirAnchorsWhenTheParentResizes) {
    RectTransform* stretched = RectTransform::Create("Stretched", parent);
    stretched->SetAnchors({0, 0}, {1, 1});
    stretched->SetOffsetMin({10, 20});
    stretched->SetOffsetMax({-30, -40});
    RectTransform* corner = RectTransform::Create("Corner", parent);
    corner->SetAnchors({0, 1}, {0, 1});
    corner->SetPivot({0, 1});
    corner->SetAnchoredPosition({10, -20});
    corner->SetSizeDelta({200, 100});
    int stretchedChanges = 0, cornerChanges = 0;
    // Connected after the setup calls, so the counters see only the parent's resize.
    stretched->dimensionsChanged().Connect([&] { ++stretchedChanges; });
    corner->dimensionsChanged().Connect([&] { ++cornerChanges; });

    parent->SetSizeDelta({2000, 1000});

    // 2000 - 10 - 30 = 1960 and 1000 - 20 - 40 = 940: the margins hold and the size gives way.
    ExpectVec(stretched->rect().size(), {1960, 940}, "stretched size");
    ExpectVec(stretched->offsetMin(), {10, 20}, "margins kept");
    ExpectVec(corner->rect().size(), {200, 100}, "fixed size");
    ExpectVec(corner->localPosition().xy(), {-990, 480}, "follows the top-left corner");
    ExpectVec(corner->anchoredPosition(), {10, -20}, "anchored position kept");
    // Width and height both changed, yet one notification is expected. The corner box moved but
    // kept its size, which must not count as a change of dimensions.
    EXPECT_EQ(stretchedChanges, 1);
    EXPECT_EQ(cornerChanges, 0);
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* rt = RectTransform::Create("Item", parent);
    rt->SetAnchors({0, 0}, {0, 0});  // reference point: the parent's bottom-left (-500, -250)
    rt->SetLocalPosition({-400, -200, 0});
    ExpectVec(rt->anchoredPosition(), {100, 50}, "after a local move");
    // The parent sits at the origin, so world (0, 0) is also local (0, 0), which is 500 right of
    // and 250 above the reference point.
    rt->SetPosition({0, 0, 0});
    ExpectVec(rt->anchoredPosition(), {500, 250}, "after a world move");
}

TEST_F(RectTransformTest, ReparentingKeepsAnchoredPlacementOrWorldPlacement) {
    RectTransform* other = RectTransform::Create("Other");
    other->SetSizeDelta({400, 400});
    other->SetLocalPosition({1000, 0, 0});
    RectTransform* rt = RectTransform::Create("Item", parent);
    rt->SetAnchors({0, 0}, {0, 0});
    rt->SetAnchoredPosition({100, 50});

    rt->SetParent(other, false);
    ExpectVec(rt->anchoredPosition(), {100, 50}, "anchored position kept");
    // The new parent's bottom-left is (-200, -200) in its own space; adding (100, 50) gives (-100,
    // -150).
    ExpectVec(rt->localPosition().xy(), {-100, -150}, "placed from the new parent's corner");

    Vec3 world = rt->position();
    rt->SetParent(parent, true);
    ExpectVec(rt->position().xy(), world.xy(), "world position kept");
    // The world position is (1000 - 100, -150) = (900, -150); measured from (-500, -250) that is
    // (1400, 100).
    ExpectVec(rt->anchoredPosition(), {1400, 100}, "anchored position follows");
}

TEST_F(RectTransformTest, EdgeInsetsAndSizesAlongCurrentAnchors) {
    RectTransform* rt = RectTransform::Create("Item", parent);
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Top, 30, 120);
    // Sets the horizontal axis only; the top inset and height from the previous call must survive
    // it.
    rt->SetInsetAndSizeFromParentEdge(RectEdge::Left, 40, 300);
    Vec3 w[4];
    rt->GetWorldCorners(w);
    ExpectVec(w[1].xy(), {-460, 220}, "top-left corner inset from the parent's");
    ExpectVec(rt->rect().size(), {300, 120}, "size");

    rt->SetAnchors({0, 0}, {1, 0});
    // With the anchors 1000 apart, a width of 600 has to be stored as a size delta of 600 - 1000 =
    // -400.
    rt->SetSizeWithCurrentAnchors(RectAxis::Horizontal, 600);
    EXPECT_NEAR(rt->rect().width, 600, 1e-3);
    EXPECT_NEAR(rt->sizeDelta().x, -400, 1e-3);
}

TEST_F(RectTransformTest, NestedRectsFollowEveryChangeAboveThem) {
    // Three levels stretched with margins: each is 20 narrower and 10 lower than the one above.
    auto stretch = [](RectTransform* rt) {
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetOffsetMin({10, 5});
        rt->SetOffsetMax({-10, -5});
    };
    RectTransform* middle = RectTransform::Create("Middle", parent);
    stretch(middle);
    RectTransform* inner = RectTransform::Create("Inner", middle);
    stretch(inner);
    RectTransform* leaf = RectTransform::Create("Leaf", inner);
    stretch(leaf);
    // Only the leaf is read, so a change has to pass through every level: 1000 by 500 loses 20 by
    // 10 three times.
    ExpectVec(leaf->rect().size(), {940, 470}, "built");

    parent->SetSizeDelta({600, 300});
    ExpectVec(leaf->rect().size(), {540, 270}, "the top resized");
    // The middle becomes 600 - 10 - 110 = 480 wide, and two more margins of 20 leave the leaf 440.
    middle->SetOffsetMax({-110, -5});
    ExpectVec(leaf->rect().size(), {440, 270}, "the middle narrowed");

    RectTransform* other = RectTransform::Create("Other");
    other->SetSizeDelta({200, 100});
    inner->SetParent(other, false);
    ExpectVec(leaf->rect().size(), {160, 80}, "moved under another");
    ExpectVec(inner->parentRect().size(), {200, 100}, "the new parent's rect");

    // A plain object that becomes an interface object: what hangs under it is laid out in it.
    GameObject* plain = GameObject::Create("Plain");
    inner->SetParent(&plain->transform(), false);
    // A plain transform counts as a parent of zero size, so two levels of margins give -40 by -20;
    // negative sizes are kept, not clamped to zero.
    ExpectVec(leaf->rect().size(), {-40, -20}, "under a plain transform");
    // `inner` must stay attached through the switch and be laid out again: 300 by 200 less two
    // levels of margins is 260 by 180.
    plain->UseTransform<RectTransform>()->SetSizeDelta({300, 200});
    ExpectVec(leaf->rect().size(), {260, 180}, "under it once it is one");
}

}  // namespace
}  // namespace engine
