// The lobby's tool-tip layer over the real tool-tip manager: the bubble's side follows the anchor's
// pivot (none to the right), one bubble at a time, gone 3 s after it showed or at once by the hide
// button, the layer's canvases on "InfoToolTip" and its dimming image kept hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "managers/tooltip/ToolTipManager.h"
#include "presentation/common/tooltips/InfoToolTipComponent.h"
#include "presentation/common/tooltips/InfoToolTipContainer.h"
#include "presentation/common/tooltips/InfoToolTipOverlayContainer.h"
#include "presentation/lobby/LobbyTestWorld.h"

namespace lobbytest {
namespace {

// Asks the real tool-tip manager for bubbles in a running lobby and watches the layer that shows
// them. A request goes in through ShowAt with a fixed point and a varying pivot; the manager
// accepts or refuses it, and the layer then puts up the bubble, its hide button and its timer
// together. A bubble that is still up makes the manager refuse the next request, so a test has to
// hide it or let it run out before asking again. After a hide the layer's state changes at once,
// but the count of active bubbles is read a frame later.
constexpr const char* kStamina = "Affects the constant running\nspeed, stay in good shape.";

class InfoToolTipContainerTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Settle();
        layer = lobby.view->InfoToolTipContainer();
        // A failed assertion in SetUp keeps the test body from running, so the tests can use the
        // layer without checking it.
        ASSERT_NE(layer, nullptr);
    }
    ToolTipManager& ToolTips() { return *lobby.Managers().ToolTip(); }
    // Returns the manager's answer, true if it took the request. A frame runs in either case, so
    // time moves on a little even after a refusal.
    bool ShowAt(engine::Vec2 pivot, const std::string& text = kStamina) {
        const bool shown = ToolTips().ShowInfoToolTip(text, {1.5f, -2.0f, 0}, pivot);
        lobby.Frames(1);
        return shown;
    }
    // Asks for all three signs of a running bubble. It can be true with no face visible, as
    // happens for most pivots on the right.
    bool BubbleUp() {
        return layer->IsHideButtonShown() && layer->CurrentInfoToolTip() && layer->ActiveBubbleCount() == 1;
    }

    LobbyWorld lobby;
    InfoToolTipContainer* layer = nullptr;
};

TEST_F(InfoToolTipContainerTest, TheBubbleOpensDownOrUpFromTheTappedPointAndNotAtAllToTheRight) {
    struct Case {
        engine::Vec2 pivot;
        bool upper, lower;
    };
    // The upper face needs a pivot that is both left and high, as 0.2, 0.8. The other left pivots
    // and those at x 0.5 give the lower face, whatever their height. On the right there is no
    // face, except at the middle height of 0.5, which gives the lower one.
    const std::vector<Case> cases{{{0.2f, 0.8f}, true, false},  {{0.2f, 0.2f}, false, true},
                                  {{0.2f, 0.5f}, false, true},  {{0.5f, 0.5f}, false, true},
                                  {{0.5f, 0.9f}, false, true},  {{0.8f, 0.8f}, false, false},
                                  {{0.8f, 0.2f}, false, false}, {{0.8f, 0.5f}, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << ", " << c.pivot.y);
        ASSERT_TRUE(ShowAt(c.pivot));
        ASSERT_TRUE(BubbleUp()) << "the hide button and the timer run even without a face";
        InfoToolTipComponent& bubble = *layer->CurrentInfoToolTip();
        EXPECT_EQ(bubble.IsUpperLeftShown(), c.upper);
        EXPECT_EQ(bubble.IsDownLeftShown(), c.lower);
        EXPECT_EQ(bubble.ShownText(), c.upper || c.lower ? kStamina : "");
        if (c.upper || c.lower) {
            // The face stands at the very point that was passed to the manager, whichever way it
            // opens.
            const engine::Vec3 at = bubble.AnimatedBubble()->position();
            EXPECT_FLOAT_EQ(at.x, 1.5f);
            EXPECT_FLOAT_EQ(at.y, -2.0f);
        }
        // Without this the next case would be refused, because one bubble is allowed at a time.
        ToolTips().HideInfoToolTip();
        lobby.Frames(1);
        EXPECT_FALSE(layer->IsHideButtonShown());
    }
}

TEST_F(InfoToolTipContainerTest, TheBubbleGoesThreeSecondsAfterItShowedAndASecondAskMeanwhileIsRefused) {
    ASSERT_TRUE(ShowAt({0.2f, 0.8f}));
    InfoToolTipComponent* first = layer->CurrentInfoToolTip();
    lobby.Seconds(0.5);
    EXPECT_FLOAT_EQ(first->AnimatedBubble()->localScale().x, 1) << "popped in";
    lobby.Seconds(1.0);
    // The refused request asks for another side and another text, so a layer that took it over
    // would show the lower face.
    EXPECT_FALSE(ShowAt({0.2f, 0.2f}, "another"));
    EXPECT_EQ(layer->CurrentInfoToolTip(), first);
    EXPECT_TRUE(first->IsUpperLeftShown());
    // The refused ask did not start the timer again: three seconds after the first show it is gone.
    lobby.Seconds(1.4);
    EXPECT_TRUE(BubbleUp());
    // The waits add up to 0.5 + 1.0 + 1.4 = 2.9 s before this line and 3.1 s after it, a few
    // single frames aside. A timer restarted by the refused request would be only about 1.6 s in
    // and the bubble would still be up.
    lobby.Seconds(0.2);
    EXPECT_FALSE(layer->IsHideButtonShown());
    EXPECT_EQ(layer->CurrentInfoToolTip(), nullptr);
    // The current bubble is cleared at once, but the count of active bubbles is checked after one
    // more frame.
    lobby.Frames(1);
    EXPECT_EQ(layer->ActiveBubbleCount(), 0);
    EXPECT_TRUE(ShowAt({0.2f, 0.2f}, "another")) << "a new one may come";
}

TEST_F(InfoToolTipContainerTest, TheHideButtonTakesTheBubbleAwayAtOnceEvenDuringItsPopIn) {
    ASSERT_TRUE(ShowAt({0.2f, 0.2f}));
    InfoToolTipComponent* bubble = layer->CurrentInfoToolTip();
    engine::Transform* face = bubble->AnimatedBubble();
    // Proves that the pop-in is still running one frame after the show, so the button really does
    // interrupt it.
    EXPECT_LT(face->localScale().x, 1);
    layer->HideButton()->onClick.Invoke();
    EXPECT_FALSE(layer->IsHideButtonShown());
    EXPECT_FLOAT_EQ(face->localScale().x, 1) << "a pop-in cut short ends at full size";
    // The manager is free for a new request straight after the press, before the next frame runs.
    EXPECT_TRUE(ToolTips().AllowShowInfoToolTip());
    lobby.Frames(1);
    EXPECT_EQ(layer->ActiveBubbleCount(), 0);
}

TEST_F(InfoToolTipContainerTest, TheLayerSortsOnItsOwnLayerAndKeepsItsDimHidden) {
    EXPECT_FALSE(layer->OverlayContainer()->IsOverlayShown());
    ASSERT_TRUE(ShowAt({0.2f, 0.2f}));
    EXPECT_FALSE(layer->OverlayContainer()->IsOverlayShown());
    // Looks upwards from the hide button, so this is the canvas that the button is really drawn
    // on.
    const engine::Canvas* canvas = layer->HideButton()->gameObject().GetComponentInParent<engine::Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->sortingLayerName(), "InfoToolTip");
    EXPECT_EQ(canvas->sortingOrder(), 100);
}

}  // namespace
}  // namespace lobbytest
