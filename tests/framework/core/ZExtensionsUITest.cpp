/*
 * Checks the ZExtensions helpers that recolour painted components, re-anchor RectTransforms and
 * compare the window with a design size. A test builds its objects in a world the fixture resets,
 * calls a helper through the alias X, and compares the outcome with the Expect functions, whose
 * last argument names the failing case. Colour tests run one table over the targets from
 * AllTargets; layout tests combine Parent, Child and PlacedIn. Pointers to created objects are
 * good only until the next world reset, and no test deletes them. The display test also opens a
 * window and has to close it again.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Color.h"
#include "engine/render/Display.h"
#include "engine/render/Gradient.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "framework/core/ZExtensions.h"

namespace framework {
namespace {

using engine::Color;
using engine::Rect;
using engine::RectTransform;
using engine::Vec2;
using X = ZExtensions;

// Compares channel by channel, so a failure shows which one differs; where tells which table row
// was running.
void ExpectColor(const Color& actual, const Color& expected, const std::string& where) {
    EXPECT_FLOAT_EQ(actual.r, expected.r) << where;
    EXPECT_FLOAT_EQ(actual.g, expected.g) << where;
    EXPECT_FLOAT_EQ(actual.b, expected.b) << where;
    EXPECT_FLOAT_EQ(actual.a, expected.a) << where;
}

// The tolerance is absolute, because many expected values are 0 or come from fractions such as
// 50/300 that a float cannot hold exactly.
void ExpectVec(Vec2 actual, Vec2 expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-4) << where;
}

// Ten times looser than ExpectVec: these coordinates run to several hundred and are sums of a
// position and a rect corner, so rounding errors are larger.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& where) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << where;
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << where;
    EXPECT_NEAR(actual.width, expected.width, 1e-3) << where;
    EXPECT_NEAR(actual.height, expected.height, 1e-3) << where;
}

// Resetting on both sides keeps objects left by an earlier test out of this one, and this test's
// objects out of the next.
class ZExtensionsUITest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::ResetWorld(); }
    void TearDown() override { engine::Application::ResetWorld(); }

    // A parent 400x300 whose pivot is off centre, so its own space does not start at its corner.
    static RectTransform* Parent(Vec2 size = {400, 300}) {
        auto* parent = RectTransform::Create("Panel");
        // With this pivot the default parent's rect starts at x = -0.25 * 400 = -100 and y = -0.75
        // * 300 = -225, which is the corner the stretch tests expect. A helper that took the
        // parent's corner for its origin would miss it.
        parent->SetPivot({0.25f, 0.75f});
        parent->SetSizeDelta(size);
        return parent;
    }
    // Anchors and pivot are set first because the position and size that follow are measured
    // relative to them: sizeDelta is added to the span between the anchors, and anchoredPosition
    // places the pivot.
    static RectTransform* Child(RectTransform* parent, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot,
                                Vec2 anchoredPosition, Vec2 sizeDelta) {
        auto* child = RectTransform::Create("Item", parent);
        child->SetAnchors(anchorMin, anchorMax);
        child->SetPivot(pivot);
        child->SetAnchoredPosition(anchoredPosition);
        child->SetSizeDelta(sizeDelta);
        return child;
    }
    // Where the rect lies in its parent's space (no rotation or scale in these fixtures).
    static Rect PlacedIn(const RectTransform& child) {
        Rect r = child.rect();
        engine::Vec3 p = child.localPosition();
        // rect() is relative to the child's own pivot, so adding the local position moves it into
        // the parent's space. A centred child filling the default parent sits at (100, -75) with a
        // rect corner of (-200, -150), which gives (-100, -225).
        return {p.x + r.x, p.y + r.y, r.width, r.height};
    }
};

// Each painted kind, reached the same way so one table of cases runs over all of them.
struct Target {
    std::string name;
    std::function<Color()> color;
    // Sets the whole colour directly on the component, bypassing the helpers, so that a case
    // starts from a known state.
    std::function<void(Color)> paint;
    // Goes through the ZExtensions overload for this component type, as setColor does, so each
    // overload is exercised and not just one of them.
    std::function<void(float)> setAlpha;
    std::function<void(std::string_view)> setColor;
};

// Builds one component of each painted kind. The lambdas copy the raw component pointers, so the
// returned targets must not be used after the world is reset.
std::vector<Target> AllTargets() {
    auto* go = engine::GameObject::Create("Targets");
    // Interface components are added to objects made through RectTransform::Create, while the
    // world text and the sprite go on plain game objects.
    auto* image = engine::RectTransform::Create("Image")->gameObject().AddComponent<engine::Image>();
    auto* text = engine::RectTransform::Create("Text")->gameObject().AddComponent<engine::Text>();
    auto* worldText = go->AddComponent<engine::TextRenderer>();
    auto* sprite = engine::GameObject::Create("Sprite")->AddComponent<engine::SpriteRenderer>();
    return {
        {"image", [=] { return image->color(); }, [=](Color c) { image->SetColor(c); },
         [=](float a) { X::SetAlpha(*image, a); }, [=](std::string_view h) { X::SetColor(*image, h); }},
        {"interface text", [=] { return text->color(); }, [=](Color c) { text->SetColor(c); },
         [=](float a) { X::SetAlpha(*text, a); }, [=](std::string_view h) { X::SetColor(*text, h); }},
        {"world text", [=] { return worldText->color(); }, [=](Color c) { worldText->SetColor(c); },
         [=](float a) { X::SetAlpha(*worldText, a); },
         [=](std::string_view h) { X::SetColor(*worldText, h); }},
        {"sprite", [=] { return sprite->color(); }, [=](Color c) { sprite->SetColor(c); },
         [=](float a) { X::SetAlpha(*sprite, a); }, [=](std::string_view h) { X::SetColor(*sprite, h); }},
    };
}

// Four different channel values, so a swapped or overwritten channel shows up; the alpha of 0.4 is
// neither fully clear nor opaque and cannot pass for a default.
constexpr Color kStart{0.1f, 0.2f, 0.3f, 0.4f};

// Only the alpha may change: 0.1, 0.2 and 0.3 have to survive each of the three alphas, including
// the two ends of the range.
TEST_F(ZExtensionsUITest, SetAlphaKeepsTheColourOnEveryTarget) {
    for (const Target& t : AllTargets()) {
        for (float alpha : {0.0f, 0.75f, 1.0f}) {
            // Repainted for each alpha, so that a result does not depend on the previous round.
            t.paint(kStart);
            t.setAlpha(alpha);
            ExpectColor(t.color(), kStart.WithAlpha(alpha), t.name + " alpha " + std::to_string(alpha));
        }
    }
}

// The counterpart of the alpha test: the hex text replaces red, green and blue, and the target
// keeps its 0.4 alpha whether or not the text can be read.
TEST_F(ZExtensionsUITest, SetColorKeepsTheAlphaOnEveryTarget) {
    struct Case {
        std::string_view hex;
        Color expected;  // before the target's own alpha is put back
    };
    // Accepted texts are a # followed by six or eight hex digits in either case. Unreadable ones
    // turn the target black instead of leaving its old colour, so a caller cannot use a bad text
    // as a no-op.
    const Case cases[] = {
        {"#FF8000", Color::FromBytes(255, 128, 0)},
        {"#a0B0c0", Color::FromBytes(0xA0, 0xB0, 0xC0)},
        {"#00FF0010", Color::FromBytes(0, 255, 0)},  // the text's own alpha does not reach the target
        // Not the notation: black, and still the target's alpha.
        {"FF8000", Color::Black()},
        {"#F80", Color::Black()},
        {"#FF80001", Color::Black()},
        {"#GG8000", Color::Black()},
        {"red", Color::Black()},
        {"", Color::Black()},
    };
    for (const Target& t : AllTargets()) {
        for (const Case& c : cases) {
            t.paint(kStart);
            t.setColor(c.hex);
            // The expected alpha comes from kStart and not from the table: "#00FF0010" must end as
            // green with alpha 0.4, not 0x10 / 255.
            ExpectColor(t.color(), c.expected.WithAlpha(kStart.a),
                        t.name + " \"" + std::string(c.hex) + "\"");
        }
    }
}

// Unlike SetColor, this helper ignores both the old alpha and the one in the text: the line always
// ends up opaque in these cases, and black when the text is unreadable, as "#3366" is with its
// four digits.
TEST_F(ZExtensionsUITest, SetFixedGradientColorReplacesTheGradientWithOneOpaqueColour) {
    struct Case {
        std::string_view hex;
        Color expected;
    };
    const Case cases[] = {
        {"#336699", Color::FromBytes(0x33, 0x66, 0x99)},
        {"#33669900", Color::FromBytes(0x33, 0x66, 0x99)},  // opaque whatever the text's alpha
        {"#3366", Color::Black()},
    };
    auto* line = engine::GameObject::Create("Trail")->AddComponent<engine::LineRenderer>();
    for (const Case& c : cases) {
        const std::string where = "\"" + std::string(c.hex) + "\"";
        // One line serves all the cases, so the two-colour, half-transparent gradient is put back
        // before each call; otherwise a later row could pass on the keys left by an earlier one.
        line->colorGradient = engine::Gradient::Between(Color{1, 0, 0, 0.2f}, Color{0, 0, 1, 0.5f});
        // Starts in Fixed mode so that the Blend expected below can only come from the helper
        // replacing the gradient's mode as well as its keys.
        line->colorGradient.mode = engine::GradientMode::Fixed;
        X::SetFixedGradientColor(*line, c.hex);

        const engine::Gradient& g = line->colorGradient;
        EXPECT_EQ(g.mode, engine::GradientMode::Blend) << where;
        // ASSERT rather than EXPECT, because the checks below index the first key and must not run
        // on an empty list.
        ASSERT_EQ(g.colorKeys().size(), 1u) << where;
        ASSERT_EQ(g.alphaKeys().size(), 1u) << where;
        EXPECT_EQ(g.colorKeys()[0].time, 0.0f) << where;
        EXPECT_EQ(g.alphaKeys()[0].time, 0.0f) << where;
        EXPECT_EQ(g.alphaKeys()[0].alpha, 1.0f) << where;
        // A single key at time 0 has to hold for the whole length, so the start, middle and end
        // give the same colour.
        for (float t : {0.0f, 0.5f, 1.0f})
            ExpectColor(g.Evaluate(t), c.expected, where + " at " + std::to_string(t));
    }
}

// The helper has to overwrite anchors, pivot, position and size together. Any one left over from
// these starts would shift or resize the rect; a leftover sizeDelta of (-20, -40), for example,
// would give 380x260.
TEST_F(ZExtensionsUITest, SetFullStretchFillsTheParentFromAnyStart) {
    struct Case {
        std::string name;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    };
    const Case cases[] = {
        {"fixed size, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {13, -7}, {50, 20}},
        {"partly stretched", {0.2f, 0.3f}, {0.4f, 0.9f}, {1, 0}, {-30, 40}, {-10, 25}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 5}, {-20, -40}},
    };
    for (const Case& c : cases) {
        auto* parent = Parent();
        auto* child = Child(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        X::SetFullStretch(*child);
        // The parent's own rect, worked out from its pivot of (0.25, 0.75) and size of 400x300.
        ExpectRect(PlacedIn(*child), Rect{-100, -225, 400, 300}, c.name);
        ExpectVec(child->pivot(), {0.5f, 0.5f}, c.name);
        ExpectVec(child->anchoredPosition(), {0, 0}, c.name);
        ExpectVec(child->sizeDelta(), {0, 0}, c.name);
    }
}

// Differs from SetFullStretch in two ways: it also changes the parent, and it leaves the pivot as
// it was instead of centring it.
TEST_F(ZExtensionsUITest, SetStretchMovesUnderTheParentAndFillsItKeepingThePivotAndWorldScale) {
    struct Case {
        std::string name;
        Vec2 pivot;
        float oldParentScale;
    };
    const Case cases[] = {
        {"centre pivot", {0.5f, 0.5f}, 1},
        {"corner pivot", {0, 1}, 1},
        {"from a scaled parent", {0.2f, 0.7f}, 2},
    };
    for (const Case& c : cases) {
        auto* target = Parent();
        auto* elsewhere = RectTransform::Create("Elsewhere");
        // An offset old parent makes a child that kept its former world position land visibly
        // outside the target.
        elsewhere->SetLocalPosition({500, 40, 0});
        elsewhere->SetLocalScale({c.oldParentScale, c.oldParentScale, 1});
        auto* child = Child(elsewhere, {0.5f, 0.5f}, {0.5f, 0.5f}, c.pivot, {12, 34}, {80, 60});

        X::SetStretch(*child, *target);
        EXPECT_EQ(child->parent(), target) << c.name;
        // PlacedIn reads only the local position and the rect, so a scale the child carries over
        // from its old parent does not enter these numbers.
        ExpectRect(PlacedIn(*child), Rect{-100, -225, 400, 300}, c.name);
        ExpectVec(child->pivot(), c.pivot, c.name);
        ExpectVec(child->offsetMin(), {0, 0}, c.name);
        ExpectVec(child->offsetMax(), {0, 0}, c.name);
        // Moving out of a parent scaled by 2 must not shrink the child on screen: its world scale
        // stays 2 under the unscaled target.
        EXPECT_FLOAT_EQ(child->lossyScale().x, c.oldParentScale) << c.name;
    }
}

// An offset becomes an anchor by dividing it by the parent's size. In the first row the left edge
// is 100 left of the 0.5 anchor in a width of 400, so the new anchor is 0.5 - 100 / 400 = 0.25. In
// the second, the right edge is 40 inside the anchor at 1, giving 1 - 40 / 400 = 0.9.
TEST_F(ZExtensionsUITest, SetAnchorTurnsOffsetsIntoAnchorsAndLeavesTheRectWhereItWas) {
    struct Case {
        std::string name;
        Vec2 parentSize;
        Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Vec2 expectedMin, expectedMax;
    };
    // Offsets of the first and third rows: min (-100, -50), max (0, 10); of the second: min (20, 30),
    // max (-40, -10).
    // clang-format off
    const Case cases[] = {
        // name                      parent      anchorMin     anchorMax     pivot         position     size
        {"fixed size",               {400, 300}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},       {-100, -50}, {100, 60},
         {0.25f, 0.5f - 50.0f / 300}, {0.5f, 0.5f + 10.0f / 300}},
        {"stretched with margins",   {400, 300}, {0, 0},       {1, 1},       {0.5f, 0.5f}, {-10, 10},   {-60, -40},
         {0.05f, 0.1f},               {0.9f, 1 - 10.0f / 300}},
        // A parent not laid out yet has no width: the horizontal placement stays in offsets.
        {"parent without width",     {0, 300},   {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},       {-100, -50}, {100, 60},
         {0.5f, 0.5f - 50.0f / 300},  {0.5f, 0.5f + 10.0f / 300}},
    };
    // clang-format on
    for (const Case& c : cases) {
        auto* parent = Parent(c.parentSize);
        auto* child = Child(parent, c.anchorMin, c.anchorMax, c.pivot, c.anchoredPosition, c.sizeDelta);
        // Taken before the call, because the pivot moves to the centre and the anchored position
        // changes with it; only the placed rect can be compared across the call.
        const Rect before = PlacedIn(*child);

        X::SetAnchor(*child, *parent);
        ExpectVec(child->anchorMin(), c.expectedMin, c.name);
        ExpectVec(child->anchorMax(), c.expectedMax, c.name);
        ExpectVec(child->pivot(), {0.5f, 0.5f}, c.name);
        ExpectRect(PlacedIn(*child), before, c.name);
        // Dividing by a zero width would give an infinity or NaN. Only x is checked, since each
        // row has a height of 300.
        EXPECT_TRUE(std::isfinite(child->anchorMin().x) && std::isfinite(child->anchorMax().x)) << c.name;
        // Without a width the horizontal offsets stay in place, so neither the zero offsets nor
        // the doubling can be expected there.
        if (c.parentSize.x != 0) {
            ExpectVec(child->offsetMin(), {0, 0}, c.name);
            ExpectVec(child->offsetMax(), {0, 0}, c.name);
            // From now on the rect follows the parent's size.
            parent->SetSizeDelta({c.parentSize.x * 2, c.parentSize.y * 2});
            // With zero offsets the size is purely a share of the parent: 0.25 of 400 is 100, and
            // 0.25 of 800 is 200. Leftover offsets would not double.
            EXPECT_NEAR(child->rect().width, before.width * 2, 1e-3) << c.name;
            EXPECT_NEAR(child->rect().height, before.height * 2, 1e-3) << c.name;
        }
    }
}

// The first block needs no window to be open, so a test that opens one has to close it before it
// ends.
TEST_F(ZExtensionsUITest, DisplayRatiosReadTheWindowNotTheCanvas) {
    // No window at all: nothing to measure, so the design size stands in.
    EXPECT_FLOAT_EQ(X::GetUIRatio(), 1.0f);
    EXPECT_FLOAT_EQ(X::GetVerticalUIRatio(), 1.0f);
    EXPECT_FLOAT_EQ(X::GetHorizontalUIRatio(), 1.0f);

    struct Case {
        int width, height;
        float ui, vertical, horizontal;
    };
    // The expected values fit a design of 1080x1920. For 1200x900 the vertical ratio is 900 / 1920
    // = 0.46875, the horizontal one is 1200 / 1080 = 1.1111, and the interface ratio is horizontal
    // over vertical, 2.3704. At 540x960 both sides halve, so the interface ratio stays 1.
    const Case cases[] = {
        {540, 960, 1.0f, 0.5f, 0.5f},                   // the design's shape at half size
        {1200, 900, 2.3703704f, 0.46875f, 1.1111112f},  // a wide desktop window
    };
    for (const Case& c : cases) {
        engine::DisplayOptions options;
        options.headless = true;
        options.windowWidth = c.width;
        options.windowHeight = c.height;
        std::string error;
        // Stops the test when no window opens, as the ratios would then fall back to 1 and the
        // failures below would mislead.
        ASSERT_TRUE(engine::Display::Open(options, &error)) << error;
        const std::string where = std::to_string(c.width) + "x" + std::to_string(c.height);
        EXPECT_FLOAT_EQ(X::GetUIRatio(), c.ui) << where;
        EXPECT_FLOAT_EQ(X::GetVerticalUIRatio(), c.vertical) << where;
        EXPECT_FLOAT_EQ(X::GetHorizontalUIRatio(), c.horizontal) << where;
        // Closed in each round, so the next size gets a window of its own and later tests start
        // without one.
        engine::Display::Close();
    }
}

}  // namespace
}  // namespace framework
