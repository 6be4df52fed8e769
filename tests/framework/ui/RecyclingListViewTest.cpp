/*
 * Tests a list that shows hundreds of rows through a handful of row views. The fixture builds a
 * canvas, a vertical scroll view and a row template; a test sets the row count, moves the content
 * and steps one frame so that the scroll view reports the move and the list shifts its views.
 * ItemCallback logs its calls in fills, so clearing that before an action shows which views were
 * refilled by it. The window of views reaches one row above and one below the rows in sight.
 */
#include "framework/ui/RecyclingListView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ui/RecyclingListItemView.h"

namespace framework {
namespace {

constexpr double kDt = 1.0 / 60;
// Distance between the tops of two neighbouring rows, 105. No padding follows the last row, so the
// content is 15 shorter than the row count times this.
constexpr float kRowHeight = 90 + 15;  // template height and the default padding

struct TrophyRowView : RecyclingListItemView {
    // Not a row the list could pass, so a view that was never filled cannot look like one showing
    // row 0.
    int shownRow = -100;
};

// A list 600 x 500 on the screen; rows are 600 x 90, anchored to the content's top-left corner.
class RecyclingListViewTest : public ::testing::Test {
protected:
    // Also called inside a test to start a case afresh, so it has to rebuild the scene and empty
    // fills itself.
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Time::SetFixedDelta(kDt);
        auto* cg = engine::GameObject::Create("Canvas");
        cg->AddComponent<engine::Canvas>();
        view = engine::RectTransform::Create("Trophy list", &cg->transform());
        view->SetSizeDelta({600, 500});
        content = engine::RectTransform::Create("Content", view);
        // Hangs from the top edge with its pivot there, so a positive anchored y is the distance
        // scrolled down. The width follows the view; the list sets the height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 0});
        auto* scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->inertia = false;
        scroll->movementType = engine::MovementType::Clamped;
        list = view->gameObject().AddComponent<RecyclingListView>();
        list->ChildTemplate = std::make_shared<engine::ObjectTemplate>("TrophyRow", "Test", [] {
            auto* rt = engine::RectTransform::Create("TrophyRow");
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetSizeDelta({600, 90});
            rt->gameObject().AddComponent<TrophyRowView>();
            return &rt->gameObject();
        });
        fills.clear();
        list->ItemCallback = [this](RecyclingListItemView* item, int row) {
            static_cast<TrophyRowView*>(item)->shownRow = row;
            fills.emplace_back(item, row);
        };
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }
    // The scroll view reports moves from its second frame on, as on a screen that has been up a while.
    void SetRows(int count) {
        list->SetRowCount(count);
        engine::Application::Step(1, kDt);
    }
    void ScrollTo(float y) {
        content->SetAnchoredPosition({0, y});
        engine::Application::Step(1, kDt);
    }
    static std::size_t RowViewObjects() {
        // The count takes in inactive views too, such as the one kept for row -1 while the list is
        // at the top.
        return engine::GameObject::FindObjectsOfType<TrophyRowView>(true).size();
    }
    // Every row that shows in the viewport has an active row view showing it, in its place.
    void ExpectVisibleRowsShown(float y, int rowCount) {
        // At y = 1070 this gives rows 10 to 14: 1070 / 105 is about 10.2 and 1570 / 105 about
        // 14.95. The spare views above and below are not checked, and the loop clamps the range to
        // rows that exist.
        int first = static_cast<int>(std::floor(y / kRowHeight));
        int last = static_cast<int>(std::floor((y + 500) / kRowHeight));
        for (int r = std::max(0, first); r <= std::min(last, rowCount - 1); ++r) {
            auto* item = static_cast<TrophyRowView*>(list->GetRowItem(r));
            ASSERT_NE(item, nullptr) << "row " << r << " at scroll " << y;
            EXPECT_TRUE(item->gameObject().activeSelf()) << "row " << r;
            EXPECT_EQ(item->CurrentRow(), r);
            EXPECT_EQ(item->shownRow, r);
            EXPECT_EQ(item->ParentList(), list);
            // The row's centre from the content's top-left corner, with y pointing up: row 2 sits
            // at x 300 and y -(210 + 45) = -255.
            EXPECT_EQ(item->RectTransform()->anchoredPosition(),
                      (engine::Vec2{300, -(kRowHeight * static_cast<float>(r) + 45)}));
        }
    }

    engine::RectTransform* view = nullptr;
    engine::RectTransform* content = nullptr;
    RecyclingListView* list = nullptr;
    std::vector<std::pair<RecyclingListItemView*, int>> fills;
};

// As many row views as the height needs, rounded half to even, plus one above and one below.
TEST_F(RecyclingListViewTest, MakesRowViewsForTheViewportPlusOneAboveAndBelow) {
    struct Case {
        float viewHeight;
        float preAlloc;
        std::size_t rowViews;
    };
    // The larger of the two heights counts, and a half is added before the rounding: 210 / 105 +
    // 0.5 = 2.5 goes to 2, plus 2 is 4, while 315 / 105 + 0.5 = 3.5 goes to 4, plus 2 is 6. For
    // 500 it is about 5.26, so 5 plus 2.
    for (Case c : {Case{500, 0, 7}, Case{500, 1000, 12}, Case{100, 210, 4}, Case{100, 315, 6}}) {
        SCOPED_TRACE(testing::Message() << "view " << c.viewHeight << ", pre-allocated " << c.preAlloc);
        SetUp();
        view->SetSizeDelta({600, c.viewHeight});
        list->PreAllocHeight = c.preAlloc;
        SetRows(40);
        EXPECT_EQ(list->ChildItems().size(), c.rowViews);
        EXPECT_EQ(RowViewObjects(), c.rowViews) << "the template measured once, nothing left over";
    }
}

TEST_F(RecyclingListViewTest, ScrollingFiveHundredRowsReusesTheSameSevenViews) {
    SetRows(500);
    EXPECT_EQ(content->rect().height, 500 * 90 + 499 * 15);
    const auto views = list->ChildItems();
    ASSERT_EQ(views.size(), 7u);
    ExpectVisibleRowsShown(0, 500);

    // The furthest the content can scroll: 52485 - 500 = 51985.
    const float end = content->rect().height - 500;
    int frames = 0;
    // Steps of 37 are shorter than a row, so a frame crosses at most one row boundary and may
    // refill at most one view.
    for (float y = 0; y < end; y += 37) {
        fills.clear();
        const float before = content->anchoredPosition().y;
        ScrollTo(y);
        const int movedRows =
            std::abs(static_cast<int>(y / kRowHeight) - static_cast<int>(before / kRowHeight));
        EXPECT_LE(fills.size(), static_cast<std::size_t>(movedRows)) << "only the rows that came into view";
        ExpectVisibleRowsShown(y, 500);
        ++frames;
    }
    ScrollTo(end);
    ExpectVisibleRowsShown(end, 500);
    for (float y = end; y > 0; y -= 211)
        ScrollTo(y);
    ScrollTo(0);
    ExpectVisibleRowsShown(0, 500);
    EXPECT_GT(frames, 1000);
    EXPECT_EQ(list->ChildItems(), views) << "the same row views all the way";
    EXPECT_EQ(RowViewObjects(), 7u);
}

// One row down: the row view that showed the row now above the window takes the row below the last.
TEST_F(RecyclingListViewTest, ScrollingOneRowRefillsOnlyTheViewThatLeftTheTop) {
    SetRows(100);
    ScrollTo(10 * kRowHeight + 20);  // rows 9 to 15 have views
    RecyclingListItemView* leaving = list->GetRowItem(9);
    ASSERT_NE(leaving, nullptr);
    ASSERT_NE(list->GetRowItem(15), nullptr);
    fills.clear();
    // The window moves from rows 9 to 15 to rows 10 to 16.
    ScrollTo(11 * kRowHeight + 20);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].first, leaving);
    EXPECT_EQ(fills[0].second, 16);
    EXPECT_EQ(list->GetRowItem(9), nullptr) << "no longer shown";

    fills.clear();
    // The window goes from rows 10 to 16 back to 8 to 14, and is filled upwards from its old top,
    // 9 before 8.
    ScrollTo(9 * kRowHeight + 20);
    ASSERT_EQ(fills.size(), 2u) << "two rows back up: the two at the bottom move to the top";
    EXPECT_EQ(fills[0].second, 9);
    EXPECT_EQ(fills[1].second, 8);
}

TEST_F(RecyclingListViewTest, RowsOutsideTheListLeaveTheirViewsInactive) {
    SetRows(3);
    int active = 0;
    for (RecyclingListItemView* item : list->ChildItems())
        if (item->gameObject().activeSelf()) {
            ++active;
            EXPECT_GE(item->CurrentRow(), 0);
            EXPECT_LT(item->CurrentRow(), 3);
        }
    // Seven views exist for three rows; the other four stay switched off.
    EXPECT_EQ(active, 3);
    EXPECT_EQ(list->GetRowItem(-1), nullptr);
    EXPECT_EQ(list->GetRowItem(3), nullptr);

    list->Clear();
    for (RecyclingListItemView* item : list->ChildItems())
        EXPECT_FALSE(item->gameObject().activeSelf());
    EXPECT_EQ(content->rect().height, 0) << "no rows, no height (not minus one padding)";
}

TEST_F(RecyclingListViewTest, WithoutItemCallbackEveryRowUpdateSaysSo) {
    list->ItemCallback = nullptr;
    engine::ConsoleCapture console;
    SetRows(3);
    int lines = 0;
    for (const auto& line : console.Lines())
        lines += line.text == "RecyclingListView is missing an ItemCallback, cannot function";
    EXPECT_EQ(lines, 3) << "rows 0 to 2; the rows outside the list are only switched off";
    for (RecyclingListItemView* item : list->ChildItems())
        EXPECT_FALSE(item->gameObject().activeSelf());
}

// Asked for a row as it is set up, before the scroll view has run a frame, the list shows that row.
TEST_F(RecyclingListViewTest, ScrollToRowCentresTheRowOrShowsTheEnd) {
    list->SetRowCount(500);
    const float contentHeight = content->rect().height;
    list->ScrollToRow(250);
    engine::Application::Step(1, kDt);
    // Middle of the row together with its padding: 250.5 * 105 = 26302.5. The 250 taken off below
    // is half the view height, not the row number, which puts the scroll at 26052.5.
    const float centre = (250 + 0.5f) * kRowHeight;
    EXPECT_NEAR(content->anchoredPosition().y, centre - 250, 0.05);
    ExpectVisibleRowsShown(content->anchoredPosition().y, 500);

    // The scroll position is normalised, 0 at the end and 1 at the top. Row 498 would want 498.5 *
    // 105 - 250 = 52092.5, past the limit of 51985, so it stops at the end; row 1 would want 157.5
    // - 250, below zero, so it stays at the top.
    for (int row : {498, 499}) {
        EXPECT_EQ(list->GetRowScrollPosition(row), 0) << row;
        list->ScrollToRow(row);
        engine::Application::Step(1, kDt);
        EXPECT_NEAR(content->anchoredPosition().y, contentHeight - 500, 0.05);
    }
    EXPECT_EQ(list->GetRowScrollPosition(1), 1) << "near the top: the top";
    EXPECT_NE(list->GetRowItem(499), nullptr);
    EXPECT_EQ(list->GetRowItem(250), nullptr) << "not shown any more";
}

TEST_F(RecyclingListViewTest, NewRowCountGoesBackToTheTopAndTheSameCountDoesNothing) {
    SetRows(200);
    ScrollTo(50 * kRowHeight);
    fills.clear();
    SetRows(200);
    EXPECT_TRUE(fills.empty());
    SetRows(150);
    EXPECT_EQ(content->anchoredPosition().y, 0);
    // The window covers rows -1 to 5, and row -1 is switched off without a callback.
    EXPECT_EQ(fills.size(), 6u) << "rows 0 to 5 filled again";
    ExpectVisibleRowsShown(0, 150);
}

TEST_F(RecyclingListViewTest, RefreshFillsAgainOnlyRowsThatAreShown) {
    SetRows(100);
    fills.clear();
    list->Refresh(3, 10);  // rows 3 to 12, of which 3 to 5 are shown
    ASSERT_EQ(fills.size(), 3u);
    EXPECT_EQ(fills[0].second, 3);
    EXPECT_EQ(fills[2].second, 5);

    fills.clear();
    RecyclingListItemView* item = list->GetRowItem(2);
    list->Refresh(item);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0], std::make_pair(item, 2));
    // Belongs to no list, so refreshing it must not reach the callback.
    TrophyRowView stranger;
    list->Refresh(&stranger);
    EXPECT_EQ(fills.size(), 1u);
}

}  // namespace
}  // namespace framework
