/*
 * Checks text components that draw a string twice, as a border and as a face above it, and the
 * boxes that resize around such text. A size change starts at the border's rectangle, is reported
 * by its event handler, is taken over by the bordered text and ends in the enclosing box, which
 * lays itself out and raises its own event. Some tests run a frame so that the layout pass sizes
 * the border; others change the size directly to show that the chain responds inside the call.
 * World-space text and a mask's material copy are covered too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextRenderer.h"
#include "framework/ui/BorderedTextMeshComponent.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/InverseMaskUI.h"
#include "framework/ui/ScalableBorderedTextUIComponent.h"
#include "framework/ui/ScalableIconTextUIComponent.h"
#include "framework/ui/ScalableTextUIComponent.h"
#include "framework/ui/UIBehaviourEventHandler.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;

// The border, face and handler pointers refer to the parts of the text built last, so a test that
// builds a second one loses access to the first through them.
class BorderedTextTest : public ::testing::Test {
protected:
    // Also called by hand inside one test to begin again with a new world, so it must work when
    // run twice in a row.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Time::SetFixedDelta(kDt);
        auto* cg = engine::GameObject::Create("Canvas");
        cg->AddComponent<engine::Canvas>();
        canvas = &cg->transform();
    }
    void TearDown() override {
        // The fixed delta is global engine state and would otherwise carry over into later tests.
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }
    // One frame is enough for the layout pass to give the border the size of a new string.
    void Frame() { engine::Application::Step(1, kDt); }

    // A bordered text as the templates build it: its own rectangle holding the border text (which
    // sizes itself to its string and reports it) and the face text over it.
    BorderedTextUIComponent* MakeBorderedText(engine::Transform* parent, bool rescalable,
                                              bool reporting = true) {
        auto* root = engine::RectTransform::Create("Price", parent);
        // A size that no string or later assignment here produces, so an unchanged 10 by 10 shows
        // that nothing was taken over.
        root->SetSizeDelta({10, 10});
        auto* text = root->gameObject().AddComponent<BorderedTextUIComponent>();
        auto* borderRect = engine::RectTransform::Create("Border", root);
        border = borderRect->gameObject().AddComponent<engine::Text>();
        // The alpha differs from the face's 0.5, so a colour change that mixed up or reset the two
        // would show.
        border->SetColor(engine::Color::FromBytes(40, 20, 10, 200));
        // With wrapping on, a longer string could grow in height instead of width, and the width
        // checks depend on one line.
        border->enableWordWrapping = false;
        auto* fitter = borderRect->gameObject().AddComponent<engine::ContentSizeFitter>();
        fitter->horizontalFit = engine::FitMode::PreferredSize;
        fitter->verticalFit = engine::FitMode::PreferredSize;
        // Without this component size changes of the border have no reporter, and the handler
        // pointer stays null in a fresh fixture.
        if (reporting)
            handler = borderRect->gameObject().AddComponent<UIBehaviourEventHandler>();
        auto* faceRect = engine::RectTransform::Create("Face", root);
        face = faceRect->gameObject().AddComponent<engine::Text>();
        face->SetColor(engine::Color(1, 1, 1, 0.5f));
        text->SetTexts(border, face);
        text->SetIsRescalable(rescalable);
        return text;
    }

    engine::Transform* canvas = nullptr;
    engine::Text* border = nullptr;
    engine::Text* face = nullptr;
    UIBehaviourEventHandler* handler = nullptr;
};

TEST_F(BorderedTextTest, BothTextsShowTheStringAndKeepTheirAlphaUnderNewColours) {
    BorderedTextUIComponent* text = MakeBorderedText(canvas, false);
    text->SetText("1 250");
    EXPECT_EQ(border->text(), "1 250");
    EXPECT_EQ(face->text(), "1 250");

    text->SetTextColor("#FFD23F");
    text->SetBorderColor("#1E3A8A");
    // The hex string has no alpha part, so the face keeps its own 0.5.
    EXPECT_EQ(face->color(), engine::Color::FromBytes(0xFF, 0xD2, 0x3F).WithAlpha(0.5f));
    EXPECT_EQ(border->color(), engine::Color::FromBytes(0x1E, 0x3A, 0x8A).WithAlpha(border->color().a));
    // The comparison above takes the alpha from the border itself and so can't catch a lost one;
    // this line ties it to the original 200 of 255.
    EXPECT_NEAR(border->color().a, 200.0f / 255, 1e-6);

    // Sets one alpha on both texts, replacing their different values, and leaves the new colours
    // alone.
    text->SetAlpha(0.25f);
    EXPECT_EQ(face->color(), engine::Color::FromBytes(0xFF, 0xD2, 0x3F).WithAlpha(0.25f));
    EXPECT_EQ(border->color(), engine::Color::FromBytes(0x1E, 0x3A, 0x8A).WithAlpha(0.25f));

    text->SetActiveBorder(false);
    EXPECT_FALSE(border->gameObject().activeSelf());
    EXPECT_TRUE(face->gameObject().activeSelf());
}

// The face must sort above its border or the outline would cover it. The order given applies to
// the border and the face gets one more, so text at order 5 also occupies 6.
TEST_F(BorderedTextTest, WorldTextSortsTheFaceOneAboveTheBorder) {
    auto* root = engine::GameObject::Create("Combo");
    auto* borderText =
        engine::GameObject::Create("Border", &root->transform())->AddComponent<engine::TextRenderer>();
    auto* faceText =
        engine::GameObject::Create("Face", &root->transform())->AddComponent<engine::TextRenderer>();
    auto* text = root->AddComponent<BorderedTextMeshComponent>();
    text->SetTexts(borderText, faceText);
    text->SetText("x3");
    EXPECT_EQ(borderText->text(), "x3");
    EXPECT_EQ(faceText->text(), "x3");

    text->SetSorting("GameplayOverlay", 5);
    EXPECT_EQ(borderText->sortingLayerName(), "GameplayOverlay");
    EXPECT_EQ(faceText->sortingLayerName(), "GameplayOverlay");
    EXPECT_EQ(borderText->sortingOrder(), 5);
    EXPECT_EQ(faceText->sortingOrder(), 6);
    // Changing only the order keeps the layer set before, and the order read back is the border's.
    text->SetSortingOrder(8);
    EXPECT_EQ(text->GetSortingOrder(), 8);
    EXPECT_EQ(faceText->sortingOrder(), 9);
    EXPECT_EQ(text->SortingLayerName(), "GameplayOverlay");
    text->SetBorderVisibility(false);
    EXPECT_FALSE(borderText->gameObject().activeSelf());
}

// Subscribed however often it is asked, the bordered text follows its border once; and only when the
// template made it rescalable does it take the border's size and pass the change on.
TEST_F(BorderedTextTest, RescalableTextTakesTheBorderSizeAndPassesTheChangeOn) {
    for (bool rescalable : {true, false}) {
        SCOPED_TRACE(rescalable);
        // The second pass needs an untouched world; gtest has run SetUp only once for the whole
        // test.
        SetUp();
        BorderedTextUIComponent* text = MakeBorderedText(canvas, rescalable);
        text->SetRescalability(true);
        // Repeated on purpose: a second subscription would pass each change on twice, and one
        // removal would leave the other behind.
        text->SetRescalability(true);
        EXPECT_EQ(handler->RectTransformDimensionsChangeEvent().Count(), 1u);
        std::vector<engine::Component*> senders;
        text->RectTransformDimensionsChangedEvent().Add(
            [&](engine::Component* sender, const RectTransformDimensionsChangedEventArgs&) {
                senders.push_back(sender);
            });

        // No frame follows, so the handler must report from within this call, and the border's
        // fitter has no chance to replace the size.
        border->rectTransform()->SetSizeDelta({320, 64});
        // Objects made through RectTransform::Create carry a RectTransform as their transform,
        // which makes the cast valid.
        auto* own = static_cast<engine::RectTransform*>(&text->transform());
        if (rescalable) {
            EXPECT_EQ(own->rect().size(), (engine::Vec2{320, 64}));
            EXPECT_EQ(senders, std::vector<engine::Component*>{handler}) << "passed on as received";
        } else {
            EXPECT_EQ(own->rect().size(), (engine::Vec2{10, 10}));
            EXPECT_TRUE(senders.empty());
        }
        // One call to switch off undoes both calls to switch on, since they shared one
        // subscription.
        text->SetRescalability(false);
        EXPECT_FALSE(handler->RectTransformDimensionsChangeEvent().HasSubscribers());
    }
}

TEST_F(BorderedTextTest, BorderWithoutReporterMakesRescalabilityDoNothing) {
    // Rescalable but without a reporter, so the missing handler is the only reason for the size to
    // stay. The request must also not crash.
    BorderedTextUIComponent* text = MakeBorderedText(canvas, true, false);
    text->SetRescalability(true);
    border->rectTransform()->SetSizeDelta({320, 64});
    EXPECT_EQ(static_cast<engine::RectTransform*>(&text->transform())->rect().size(), (engine::Vec2{10, 10}));
}

// The whole chain: a longer string makes the border text wider in the layout pass, the bordered text
// follows it, and the icon text lays itself out around icon and text at once and tells its container.
TEST_F(BorderedTextTest, IconTextBoxFollowsItsTextAndEmptiesWhenHidden) {
    auto* boxRect = engine::RectTransform::Create("Gold", canvas);
    auto* row = boxRect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {10, 10, 4, 4};
    row->spacing = 8;
    // The row places its children but leaves their widths alone. The text's width therefore has to
    // come from the bordered text following its border, which is the link under test.
    row->childControlWidth = false;
    row->childControlHeight = false;
    row->childForceExpandWidth = false;
    auto* boxFitter = boxRect->gameObject().AddComponent<engine::ContentSizeFitter>();
    // Only the width follows the content; the height keeps what the rectangle had.
    boxFitter->horizontalFit = engine::FitMode::PreferredSize;
    auto* iconRect = engine::RectTransform::Create("Icon", boxRect);
    iconRect->SetSizeDelta({48, 48});
    auto* icon = iconRect->gameObject().AddComponent<engine::Image>();
    // Must be rescalable, or the chain would end at the bordered text and the box would not learn
    // of a new width.
    BorderedTextUIComponent* text = MakeBorderedText(boxRect, true);
    auto* box = boxRect->gameObject().AddComponent<ScalableIconTextUIComponent>();
    box->SetParts(text, icon);
    int changes = 0;
    box->RectTransformDimensionsChangedEvent().Add([&](engine::Component*, const ZEventArgs&) { ++changes; });

    auto data = std::make_shared<ScalableIconTextUIComponentData>();
    data->Text = "25";
    data->Icon = engine::Sprite::FromTexture(engine::Texture::Create(4, 4, "Coin"), "Coin");
    box->SetData(data);
    box->Show();
    Frame();
    const float shortWidth = boxRect->rect().width;
    // Left padding, icon, spacing, text and right padding, in that order from left to right.
    EXPECT_EQ(shortWidth, 10 + 48 + 8 + border->preferredWidth() + 10);
    EXPECT_EQ(icon->sprite(), data->Icon);
    EXPECT_GT(changes, 0);

    changes = 0;
    // The box shares this data object, so changing the text here and calling Refresh is enough; no
    // new SetData is needed.
    data->Text = "25 000 000";
    box->Refresh();
    Frame();
    EXPECT_EQ(boxRect->rect().width, 10 + 48 + 8 + border->preferredWidth() + 10);
    EXPECT_GT(boxRect->rect().width, shortWidth);
    EXPECT_GT(changes, 0);

    // Sized by hand now (its fitter off), so only the chain lays the box out.
    changes = 0;
    // With the fitter on, a later layout pass would set the border back to the width of its
    // string.
    border->gameObject().GetComponent<engine::ContentSizeFitter>()->SetEnabled(false);
    border->rectTransform()->SetSizeDelta({300, 60});
    // The sum is 376. No frame has run since the size was set, so the box must have been laid out
    // inside that call.
    EXPECT_EQ(boxRect->rect().width, 10 + 48 + 8 + 300 + 10)
        << "laid out again at once, not at the next frame";
    // One change at the border gives exactly one event at the box, although both a bordered text
    // and a layout pass lie between them.
    EXPECT_EQ(changes, 1);

    // Hiding empties the visible content and releases both links of the chain, from border to text
    // and from text to box, so a hidden box no longer reacts to its parts.
    box->Hide();
    EXPECT_EQ(border->text(), "");
    EXPECT_EQ(face->text(), "");
    EXPECT_EQ(icon->sprite(), nullptr);
    EXPECT_FALSE(handler->RectTransformDimensionsChangeEvent().HasSubscribers());
    EXPECT_EQ(text->RectTransformDimensionsChangedEvent().Count(), 0u) << "no longer followed";
}

// The box grows with its text in the same call, before any frame runs.
TEST_F(BorderedTextTest, ScalableBorderedTextFitsItsBoxAtOnce) {
    auto* boxRect = engine::RectTransform::Create("Price tag", canvas);
    auto* background = boxRect->gameObject().AddComponent<engine::Image>();
    auto* row = boxRect->gameObject().AddComponent<engine::HorizontalLayoutGroup>();
    row->padding = {20, 20, 0, 0};
    // Here the row sets the border's width from its preferred width, so the border needs no fitter
    // of its own, unlike in the icon box.
    row->childControlWidth = true;
    auto* fitter = boxRect->gameObject().AddComponent<engine::ContentSizeFitter>();
    fitter->horizontalFit = engine::FitMode::PreferredSize;
    // The border text is the laid-out child; the face sits on it.
    auto* borderRect = engine::RectTransform::Create("Border", boxRect);
    border = borderRect->gameObject().AddComponent<engine::Text>();
    border->enableWordWrapping = false;
    auto* faceRect = engine::RectTransform::Create("Face", borderRect);
    // Anchored to all four corners with no extra size, the face takes the border's rectangle
    // whatever width the row assigns.
    faceRect->SetAnchors({0, 0}, {1, 1});
    faceRect->SetSizeDelta({0, 0});
    face = faceRect->gameObject().AddComponent<engine::Text>();
    // Sits on the border's own object, so the laid-out child and the bordered text are one
    // rectangle.
    auto* inner = borderRect->gameObject().AddComponent<BorderedTextUIComponent>();
    inner->SetTexts(border, face);
    auto* tag = boxRect->gameObject().AddComponent<ScalableBorderedTextUIComponent>();
    tag->SetParts(inner, background);

    tag->SetText("Free");
    const float small = boxRect->rect().width;
    // The 40 is the left and right padding of 20 each. The width is read straight after SetText,
    // without a frame in between.
    EXPECT_EQ(small, 40 + border->preferredWidth());
    tag->SetText("Watch to get it free");
    EXPECT_EQ(boxRect->rect().width, 40 + border->preferredWidth());
    EXPECT_GT(boxRect->rect().width, small);
    EXPECT_EQ(face->text(), "Watch to get it free");

    // Affects the background image handed over in SetParts.
    tag->SetBackgroundAlpha(0.3f);
    EXPECT_FLOAT_EQ(background->color().a, 0.3f);
}

TEST_F(BorderedTextTest, PlainScalableTextWritesAtOnce) {
    auto* rect = engine::RectTransform::Create("Label", canvas);
    auto* textUI = rect->gameObject().AddComponent<engine::Text>();
    auto* text = rect->gameObject().AddComponent<ScalableTextUIComponent>();
    // The text to write to must be known before the first SetText.
    text->SetTextUI(textUI);
    text->SetText("Level 12");
    EXPECT_EQ(textUI->text(), "Level 12");
    text->SetTextColor("#00FF00");
    text->SetAlpha(0.5f);
    // Colour and alpha are set by separate calls, and neither undoes the other.
    EXPECT_EQ(textUI->color(), engine::Color(0, 1, 0, 0.5f));
}

TEST_F(BorderedTextTest, InverseMaskDrawsWithANotEqualCopyOfItsMaterial) {
    auto* rect = engine::RectTransform::Create("Dim", canvas);
    auto* dim = rect->gameObject().AddComponent<InverseMaskUI>();
    // This material may be used by other graphics, so the changed stencil comparison belongs on a
    // copy only.
    auto normal = dim->material();
    auto drawn = dim->materialForRendering();
    ASSERT_NE(drawn, nullptr);
    EXPECT_NE(drawn, normal) << "a copy, the shared material untouched";
    EXPECT_EQ(drawn->GetInt(engine::MaterialProperty::StencilComp), 6);
    EXPECT_EQ(normal->GetInt(engine::MaterialProperty::StencilComp),
              static_cast<int>(engine::CompareFunction::Always));
    // The copy is kept between calls; making one per draw would give a different pointer here.
    EXPECT_EQ(dim->materialForRendering(), drawn) << "made once";

    auto tinted = std::make_shared<engine::Material>("Tinted");
    tinted->SetColor(engine::MaterialProperty::Color, engine::Color(1, 0, 0, 1));
    // Replacing the material must also drop the kept copy. The next one is made from the new
    // material, which the red colour shows, and gets the same stencil comparison.
    dim->SetMaterial(tinted);
    auto again = dim->materialForRendering();
    EXPECT_EQ(again->GetInt(engine::MaterialProperty::StencilComp), 6);
    EXPECT_EQ(again->GetColor(engine::MaterialProperty::Color), engine::Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace framework
