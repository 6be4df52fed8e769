/*
 * Checks where layout groups put their children and how large they make them, against positions
 * worked out by hand. A test sizes a container, adds a group and then children with minimum,
 * preferred and flexible sizes, and only after that rebuilds the layout. PlacementIn turns the
 * resulting world corners into a box measured from the container's top-left corner, which
 * ExpectPlaced compares within 0.01. The last test also lets an ordinary frame do the rebuild.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

struct Placed {
    float left, top, width, height;  // from the container's top-left corner, y downwards
};

// Corner 0 is bottom left, 1 top left and 2 top right. World y grows upwards, so the child's top
// is subtracted from the container's to give a distance downwards. This holds for unrotated
// rectangles.
Placed PlacementIn(const RectTransform& container, const RectTransform& child) {
    Vec3 c[4], k[4];
    container.GetWorldCorners(c);
    child.GetWorldCorners(k);
    return {k[1].x - c[1].x, c[1].y - k[1].y, k[2].x - k[1].x, k[1].y - k[0].y};
}

// Sizes along the group's own axis; Children applies them to height or width and leaves the other
// axis unset.
struct ChildSpec {
    float minSize, preferred, flexible;
};

class LayoutGroupTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override { Application::ResetWorld(); }

    RectTransform* Container(Vec2 size) {
        RectTransform* rt = RectTransform::Create("Container");
        rt->SetSizeDelta(size);
        return rt;
    }
    std::vector<RectTransform*> Children(RectTransform* parent, const std::vector<ChildSpec>& specs,
                                         bool vertical) {
        std::vector<RectTransform*> out;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            RectTransform* rt = RectTransform::Create("Child" + std::to_string(i), parent);
            // The size a child keeps when the group does not control it, as the centred case
            // expects.
            rt->SetSizeDelta({80, 60});
            auto* le = rt->gameObject().AddComponent<LayoutElement>();
            if (vertical) {
                le->SetMinHeight(specs[i].minSize);
                le->SetPreferredHeight(specs[i].preferred);
                le->SetFlexibleHeight(specs[i].flexible);
            } else {
                le->SetMinWidth(specs[i].minSize);
                le->SetPreferredWidth(specs[i].preferred);
                le->SetFlexibleWidth(specs[i].flexible);
            }
            out.push_back(rt);
        }
        return out;
    }
};

void ExpectPlaced(const Placed& p, const Placed& e, std::size_t index) {
    SCOPED_TRACE("child " + std::to_string(index));
    EXPECT_NEAR(p.left, e.left, 0.01);
    EXPECT_NEAR(p.top, e.top, 0.01);
    EXPECT_NEAR(p.width, e.width, 0.01);
    EXPECT_NEAR(p.height, e.height, 0.01);
}

TEST_F(LayoutGroupTest, VerticalGroupSizesAndStacksItsChildren) {
    struct Case {
        const char* name;
        float containerHeight;
        bool controlSize, forceExpand;
        TextAnchor alignment;
        std::vector<Placed> expected;
    };
    const std::vector<ChildSpec> specs = {{20, 100, 0}, {40, 200, 0}, {10, 50, 0}};
    // Totals with padding (20) and spacing (10): minimum 100, preferred 380.
    const float lerp = (200.0f - 100) / (380 - 100);
    // Of 1000, 620 is left over, so each child gets about 206.67 more: heights 306.67, 406.67 and
    // 256.67, which with 30 of padding and spacing fill the container.
    const float share = (1000.0f - 380) / 3;  // surplus per child under forced expansion
    // At 200 high, 170 remains for the children, and each goes the same fraction, 100/280, from
    // its minimum to its preferred height: about 48.57, 97.14 and 24.29. In the centred case the
    // stack is 190 high within 980, so it starts at 10 + 395 = 405, and children 80 wide within
    // 350 start at 20 + 135 = 155.
    const std::vector<Case> cases = {
        {"preferred heights, full width",
         1000,
         true,
         false,
         TextAnchor::UpperLeft,
         {{20, 10, 350, 100}, {20, 115, 350, 200}, {20, 320, 350, 50}}},
        {"surplus shared by forced expansion",
         1000,
         true,
         true,
         TextAnchor::UpperLeft,
         {{20, 10, 350, 100 + share},
          {20, 15 + 100 + share, 350, 200 + share},
          {20, 20 + 300 + 2 * share, 350, 50 + share}}},
        {"too little room: between minimum and preferred",
         200,
         true,
         false,
         TextAnchor::UpperLeft,
         {{20, 10, 350, 20 + 80 * lerp},
          {20, 15 + 20 + 80 * lerp, 350, 40 + 160 * lerp},
          {20, 20 + 60 + 240 * lerp, 350, 10 + 40 * lerp}}},
        {"own sizes kept, centred",
         1000,
         false,
         false,
         TextAnchor::MiddleCenter,
         {{155, 405, 80, 60}, {155, 470, 80, 60}, {155, 535, 80, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Application::ResetWorld();
        RectTransform* box = Container({400, c.containerHeight});
        auto* group = box->gameObject().AddComponent<VerticalLayoutGroup>();
        // The order is left, right, top, bottom: 400 less 20 and 30 gives the expected width of
        // 350, and a stack aligned to the top starts at 10.
        group->padding = {20, 30, 10, 10};
        group->spacing = 5;
        group->childControlWidth = c.controlSize;
        group->childControlHeight = c.controlSize;
        group->childForceExpandWidth = true;
        group->childForceExpandHeight = c.forceExpand;
        group->childAlignment = c.alignment;
        auto kids = Children(box, specs, true);
        LayoutRebuilder::ForceRebuildLayoutImmediate(box);
        for (std::size_t i = 0; i < kids.size(); ++i)
            ExpectPlaced(PlacementIn(*box, *kids[i]), c.expected[i], i);
    }
}

TEST_F(LayoutGroupTest, HorizontalGroupGivesSurplusToFlexibleChildrenInReverseOrder) {
    RectTransform* box = Container({600, 100});
    auto* group = box->gameObject().AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandWidth = false;
    group->reverseArrangement = true;
    // Preferred widths take 300 of the 600; the rest is split 1 : 2 : 0, giving widths of 200, 300
    // and 100. Reversed, the last child comes first, so the left edges are 400, 100 and 0.
    auto kids = Children(box, {{0, 100, 1}, {0, 100, 2}, {0, 100, 0}}, false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    ExpectPlaced(PlacementIn(*box, *kids[2]), {0, 0, 100, 100}, 2);
    ExpectPlaced(PlacementIn(*box, *kids[1]), {100, 0, 300, 100}, 1);
    ExpectPlaced(PlacementIn(*box, *kids[0]), {400, 0, 200, 100}, 0);
}

TEST_F(LayoutGroupTest, InactiveAndIgnoringChildrenTakeNoPlace) {
    RectTransform* box = Container({400, 1000});
    auto* group = box->gameObject().AddComponent<VerticalLayoutGroup>();
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto kids = Children(box, {{0, 100, 0}, {0, 100, 0}, {0, 100, 0}}, true);
    kids[0]->gameObject().SetActive(false);
    // If either the inactive or the ignoring child were counted, the third would start at least
    // 100 down.
    kids[1]->gameObject().GetComponent<LayoutElement>()->ignore = true;
    LayoutRebuilder::ForceRebuildLayoutImmediate(box);
    EXPECT_NEAR(PlacementIn(*box, *kids[2]).top, 0, 0.01);
}

TEST_F(LayoutGroupTest, SizeFitterTakesTheGroupsPreferredSizeInTheSameRebuild) {
    RectTransform* outer = Container({400, 1000});
    RectTransform* content = RectTransform::Create("Content", outer);
    // The content spans the outer container's width along its top edge, and the pivot at the top
    // makes it grow downwards. Its height starts at 0 and is left to the fitter.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetSizeDelta({0, 0});
    auto* group = content->gameObject().AddComponent<VerticalLayoutGroup>();
    group->padding = {0, 0, 10, 10};
    group->spacing = 5;
    group->childControlWidth = true;
    group->childControlHeight = true;
    group->childForceExpandHeight = false;
    auto* fitter = content->gameObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = FitMode::PreferredSize;
    auto kids = Children(content, {{0, 100, 0}, {0, 200, 0}, {0, 50, 0}}, true);
    // The children's 350, 20 of padding and 10 of spacing make 380. The fitted height has to be in
    // place before the group shares it out: at height 0 the rows would shrink to their minimum of
    // 0, and the last would not be 50 high.
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_NEAR(content->rect().height, 380, 0.01);
    EXPECT_NEAR(content->rect().width, 400, 0.01);
    ExpectPlaced(PlacementIn(*content, *kids[2]), {0, 320, 400, 50}, 2);

    // A new row makes the content grow at the next rebuild (the interface pass runs one per frame).
    Children(content, {{0, 30, 0}}, true);
    // No explicit rebuild is asked for here; the frame picks up the added row, whose 30 plus one
    // more spacing of 5 takes 380 to 415.
    Application::Step(1, 1.0 / 60);
    EXPECT_NEAR(content->rect().height, 415, 0.01);
}

}  // namespace
}  // namespace engine
