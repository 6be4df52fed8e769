// The interface kit's builders: frames that stretch with their rims kept, buttons that show their
// state, bars that keep their fill inside the track, texts that never shrink below the kit's minimum,
// and the baked group that holds every sprite the builders ask for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/AssetGroup.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIMesh.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"

namespace presentation {
namespace {

using engine::Vec2;

// Quads of a mesh as rectangles, in the order they were added.
std::vector<engine::Rect> Quads(const engine::UIMesh& mesh) {
    // Works on vertices alone: four in a row make one quad, and fewer than four left over at the
    // end of a batch are ignored.
    std::vector<engine::Rect> quads;
    for (std::size_t b = 0; b < mesh.batchCount(); ++b) {
        const auto& v = mesh.batch(b).vertices;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
            // The bounds start inside out, at the largest float and its negative, so the first
            // vertex replaces all four and the order of a quad's corners does not matter.
            float x0 = std::numeric_limits<float>::max(), y0 = x0, x1 = -x0, y1 = -x0;
            for (std::size_t k = i; k < i + 4; ++k) {
                x0 = std::min(x0, v[k].position.x);
                y0 = std::min(y0, v[k].position.y);
                x1 = std::max(x1, v[k].position.x);
                y1 = std::max(y1, v[k].position.y);
            }
            quads.push_back(engine::Rect::MinMax(x0, y0, x1, y1));
        }
    }
    return quads;
}

// Holds what the tests share: an empty world around each test and a record of sprite requests.
// Factories from Kit() write into that record through the fixture, so none may outlive it.
class KitTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::ResetWorld(); }
    void TearDown() override { engine::Application::ResetWorld(); }

    // Stand-in sprites with the baked sizes and slices; every name asked for is noted.
    KitFactory Kit() {
        return KitFactory([this](const std::string& name) -> std::shared_ptr<engine::Sprite> {
            asked.push_back(name);
            int w = 128, h = 128, slice = 40;
            // Searching backwards from position 0 can only match at the start, so this is a prefix
            // test. Names that match no branch keep the 128 square with rims of 40.
            if (name.rfind("Image_Kit_Button_", 0) == 0) {
                w = KitSprites::kButtonWidth;
                h = KitSprites::kButtonHeight;
                slice = KitSprites::kButtonSlice;
            } else if (name == KitSprites::Panel) {
                // Rims of 80 on a side of 256 leave a middle of 96; the corner sizes expected in
                // the panel test come from these numbers.
                w = h = 256;
                slice = 80;
            } else if (name.rfind("Image_Kit_Bar_Fill_", 0) == 0) {
                w = 120;
                h = 40;
                slice = 20;
            }
            auto sprite = engine::Sprite::FromTexture(engine::Texture::Create(w, h, name), name);
            const auto s = static_cast<float>(slice);
            sprite->SetBorder({s, s, s, s});
            return sprite;
        });
    }
    engine::RectTransform* Root() {
        engine::RectTransform* rt = engine::RectTransform::Create("Root");
        rt->SetSizeDelta({1080, 1920});
        return rt;
    }
    // Grows with every request from any factory of the test, so a test that compares it has to
    // clear it first.
    std::vector<std::string> asked;
};

TEST_F(KitTest, APanelStretchesItsMiddleAndKeepsItsRimsUntilTheRectangleIsSmallerThanThem) {
    struct Case {
        Vec2 size;
        float corner;       // width and height of the bottom-left corner drawn
        std::size_t quads;  // pieces drawn
    };
    // Two rims need 80 + 80 = 160. Sides of 600, 400 and 256 leave a middle, giving 3 x 3 = 9
    // pieces. A side of 100 does not, so the rims shrink by 100 / 160 to 50 each and only the 4
    // corners remain.
    for (const Case& c : {Case{{600, 400}, 80, 9}, Case{{256, 256}, 80, 9}, Case{{100, 100}, 50, 4}}) {
        SCOPED_TRACE(c.size.x);
        // SetUp runs once per test, not per case, so each pass clears the world itself. Pointers
        // from the previous pass are not used after this.
        engine::Application::ResetWorld();
        KitFactory kit = Kit();
        engine::RectTransform* rt = KitFactory::Node("Panel", Root(), {0, 0}, c.size);
        engine::Image* image = kit.Panel(rt, KitPanel::Panel);
        ASSERT_EQ(image->type, engine::ImageType::Sliced);
        engine::UIMesh mesh;
        image->PopulateMesh(mesh);
        std::vector<engine::Rect> quads = Quads(mesh);
        // Stops the test on a wrong count, because front() on an empty vector is undefined.
        ASSERT_EQ(quads.size(), c.quads);
        EXPECT_FLOAT_EQ(quads.front().width, c.corner);
        EXPECT_FLOAT_EQ(quads.front().height, c.corner);
        // Together the pieces cover the rectangle exactly.
        float area = 0;
        for (const auto& q : quads)
            area += q.width * q.height;
        EXPECT_FLOAT_EQ(area, c.size.x * c.size.y);
    }
}

TEST_F(KitTest, AButtonShowsItsPressedFaceLowerWhileHeldAndItsDisabledFaceWhileItCannotBePressed) {
    KitFactory kit = Kit();
    engine::RectTransform* root = Root();
    KitButton* b = kit.Button(root, "Play", {0, 0}, {400, 144}, KitButtonRole::Go, "PLAY");
    engine::Application::Step(1, 1.0 / 60);
    // Both lambdas read the live button at each call, so the same expression serves before and
    // after every change.
    auto shown = [&] { return b->face()->sprite()->name(); };
    auto captionY = [&] {
        return dynamic_cast<engine::RectTransform&>(b->caption()->transform()).anchoredPosition().y;
    };
    EXPECT_EQ(shown(), "Image_Kit_Button_Green");
    EXPECT_EQ(b->State(), KitButtonState::Normal);
    // The resting height, taken before any press: the drop is measured from it, and the release
    // must return to it.
    const float normalY = captionY();

    engine::PointerEventData press;
    b->button()->OnPointerDown(press);
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(shown(), "Image_Kit_Button_Green_Pressed");
    // Pressed is lower, so its y is smaller and the difference comes out positive.
    EXPECT_FLOAT_EQ(normalY - captionY(), static_cast<float>(KitSprites::kButtonPressDrop));

    b->button()->OnPointerUp(press);
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(shown(), "Image_Kit_Button_Green");
    EXPECT_FLOAT_EQ(captionY(), normalY);

    b->SetInteractable(false);
    // Read with no step in between, so SetInteractable has to change the face itself instead of
    // leaving it to the next frame.
    EXPECT_EQ(shown(), "Image_Kit_Button_Green_Disabled");
    b->button()->OnPointerDown(press);
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(shown(), "Image_Kit_Button_Green_Disabled") << "a disabled button does not press";

    // A canvas group above that forbids input disables it as well, and lifting it restores it.
    b->SetInteractable(true);
    // The button's own flag is back to true here, so the disabled face below can only come from
    // the group on its parent.
    auto* group = root->gameObject().AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(shown(), "Image_Kit_Button_Green_Disabled");
    group->interactable = true;
    engine::Application::Step(1, 1.0 / 60);
    EXPECT_EQ(shown(), "Image_Kit_Button_Green");

    int clicks = 0;
    b->onClick().AddListener([&] { ++clicks; });
    b->button()->Invoke();
    EXPECT_EQ(clicks, 1);
}

TEST_F(KitTest, EachRoleAsksForItsOwnThreeSprites) {
    for (KitButtonRole role : KitSprites::kRoles) {
        // Without this the second role's list would still begin with the first role's names.
        asked.clear();
        // The factory is a temporary, gone after this statement, so all three sprites must be
        // requested while the button is built, not when a state first shows.
        Kit().Button(Root(), "B", {0, 0}, {300, 144}, role, "GO");
        const std::string base = std::string("Image_Kit_Button_") + KitSprites::RoleName(role);
        // Comparing whole vectors fixes order and count too: a repeated or extra request fails.
        // For Go the base is Image_Kit_Button_Green.
        EXPECT_EQ(asked, (std::vector<std::string>{base, base + "_Pressed", base + "_Disabled"}));
    }
}

TEST_F(KitTest, ABarKeepsItsFillBetweenEmptyAndFull) {
    KitBar* bar = Kit().Bar(Root(), "Bar", {0, 0}, {600, 64}, "Green");
    struct Case {
        float value, shown;
        bool fillActive;
    };
    // Values beyond either end are clamped: 1.7 to 1, -0.3 to 0. NaN compares false with
    // everything, so a plain clamp could let it through; it must count as empty. The fill is
    // hidden only at zero, so 0.001 still shows.
    for (const Case& c : {Case{0.4f, 0.4f, true}, Case{1.7f, 1, true}, Case{-0.3f, 0, false},
                          Case{1, 1, true}, Case{std::nanf(""), 0, false}, Case{0.001f, 0.001f, true}}) {
        SCOPED_TRACE(c.value);
        bar->SetValue(c.value);
        EXPECT_FLOAT_EQ(bar->value(), c.shown);
        // The fraction is carried by the right anchor: at 0.4 the fill ends two fifths of the way
        // along its parent.
        EXPECT_FLOAT_EQ(bar->fill()->anchorMax().x, c.shown);
        EXPECT_EQ(bar->fill()->gameObject().activeSelf(), c.fillActive);
    }
    // 7 / 5 = 1.4, which is held at full.
    bar->SetProgress(7, 5);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    bar->SetProgress(3, 0);
    EXPECT_FLOAT_EQ(bar->value(), 0) << "no maximum shows an empty bar, not a division by zero";
    // The fill stays inside the track's rim at every value.
    bar->SetValue(1);
    // Full is the widest the clamped value allows. The inset applies on both sides, hence twice in
    // each direction.
    engine::Rect track = dynamic_cast<engine::RectTransform&>(bar->transform()).rect();
    engine::Rect fill = bar->fill()->rect();
    EXPECT_FLOAT_EQ(fill.width, track.width - 2 * KitSprites::kBarInset);
    EXPECT_FLOAT_EQ(fill.height, track.height - 2 * KitSprites::kBarInset);
}

TEST_F(KitTest, LongTextsShrinkToFitButNeverBelowTheKitsMinimum) {
    KitFactory kit = Kit();
    engine::RectTransform* root = Root();
    struct Case {
        std::string text;
        float width;
    };
    for (const Case& c :
         {Case{"OK", 300}, Case{"A VERY LONG CAPTION INDEED", 300}, Case{"CLAIM EVERYTHING", 900}}) {
        SCOPED_TRACE(c.text);
        KitButton* b = kit.Button(root, "B", {0, 0}, {c.width, 144}, KitButtonRole::Buy, c.text);
        // One caption is two texts, face and outline, so a size fitted to one must reach the other
        // or they would no longer line up.
        engine::Text* face = b->caption()->TextFace();
        engine::Text* border = b->caption()->TextBorder();
        EXPECT_GE(face->fontSize(), KitFactory::kMinTextSize);
        EXPECT_EQ(face->fontSize(), border->fontSize()) << "the outline follows the face's size";
        // A long caption is fitted by its size alone; its words are neither cut nor replaced.
        EXPECT_EQ(face->text(), c.text);
    }
    // Asks for size 40 in a box of 120 by 40, where the minimum has to win over fitting.
    engine::Text* body = KitFactory::Body(KitFactory::Node("Body", root, {0, 0}, {120, 40}),
                                          "Words that cannot possibly fit in this little box", 40);
    EXPECT_GE(body->fontSize(), KitFactory::kMinTextSize);
    auto* counter = kit.Counter(root, "Gold", {0, 0}, 200, KitSprites::IconCoin, "999,999,999");
    EXPECT_GE(counter->TextFace()->fontSize(), KitFactory::kMinTextSize);
}

TEST_F(KitTest, AMissingSpriteLeavesAStandInInsteadOfNothing) {
    KitFactory none([](const std::string&) { return nullptr; });
    engine::RectTransform* root = Root();
    engine::Image* panel = none.Panel(KitFactory::Node("P", root, {0, 0}, {300, 300}));
    EXPECT_EQ(panel->sprite(), nullptr);
    // With no sprite the colour is all there is to see, so it must be more than half opaque.
    EXPECT_GT(panel->color().a, 0.5f);
    KitButton* b = none.Button(root, "B", {0, 0}, {300, 144}, KitButtonRole::Leave, "CLOSE");
    // Refreshing picks a face again, which must cope with sprites that are null. The state follows
    // input, not sprites, so it stays Normal.
    b->Refresh();
    EXPECT_EQ(b->face()->sprite(), nullptr);
    EXPECT_EQ(b->State(), KitButtonState::Normal);
}

// The baked group next to the test program: every sprite the kit names is there, sized as the
// builders expect, with a middle left to stretch.
TEST_F(KitTest, TheBakedGroupHoldsEveryKitSpriteWithRoomToStretch) {
    // Declared before the group built on it, so it is destroyed after the group.
    engine::AssetStore store(engine::AssetStore::DefaultSettings());
    engine::AssetGroup group(store, KitSprites::Group);
    std::string error;
    // A group that cannot be initialised skips the test, since baking is a separate step. Once
    // Init succeeds, a failed Load or an absent sprite is a real failure.
    if (!group.Init(&error))
        GTEST_SKIP() << "the asset groups are not baked next to the tests: " << error;
    ASSERT_TRUE(group.Load());
    // Collects the sprites that get stretched; icons are left out and checked only for being
    // present.
    std::vector<std::string> frames{KitSprites::Panel,   KitSprites::Popup,       KitSprites::Inset,
                                    KitSprites::Ribbon,  KitSprites::HeaderPlate, KitSprites::Counter,
                                    KitSprites::BarTrack};
    for (const auto& bar : KitSprites::kBarColours)
        frames.push_back(KitSprites::BarFill(bar.first));
    for (KitButtonRole role : KitSprites::kRoles)
        for (KitButtonState state : KitSprites::kStates) {
            const std::string name = KitSprites::Button(role, state);
            frames.push_back(name);
            auto sprite = group.FindSprite(name);
            ASSERT_TRUE(sprite) << name;
            EXPECT_EQ(sprite->rect().w, KitSprites::kButtonWidth) << name;
            EXPECT_EQ(sprite->rect().h, KitSprites::kButtonHeight) << name;
        }
    for (const auto& name : frames) {
        auto sprite = group.FindSprite(name);
        ASSERT_TRUE(sprite) << name;
        // The border unpacks as left, bottom, right, top.
        auto [l, b, r, t] = sprite->border();
        EXPECT_GT(l, 0) << name;
        // Strictly less, because rims that add up to the full width leave no middle: 80 + 80 in
        // 256 passes with 96 to spare, 128 + 128 would not.
        EXPECT_LT(l + r, sprite->rect().w) << name;
        EXPECT_LT(b + t, sprite->rect().h) << name;
    }
    for (const char* icon : KitSprites::kIcons)
        EXPECT_TRUE(group.FindSprite(icon)) << icon;
}

}  // namespace
}  // namespace presentation
