// The popup manager's queue, history and hide-all rules over a container of stand-in popups.
#include <gmock/gmock.h>

#include <stdexcept>

#include "engine/core/Component.h"
#include "managers/ManagerTestSupport.h"
#include "managers/popup/PopupManager.h"

namespace managers_testing {
namespace {

using framework::PopupType;
using ::testing::ElementsAre;

// The shared stand-in, letting go of its record once hidden.
class FakePopup : public StandInPopup {
public:
    // The base class hides first, while the record is still there. Afterwards the popup no longer
    // keeps the record alive, so a test that needs the request after a hide keeps its own pointer.
    void Hide() override {
        StandInPopup::Hide();
        Data.reset();
    }
};

// An empty payload: the tests compare requests by their config objects and never look at the data.
struct Record : framework::ZBehaviourData {};

// Each test gets five popups under one host object and a manager that has registered them. Shows
// and hides are written as text into one list, so their order across the three events can be
// compared.
class Popups : public ManagerWorld {
protected:
    void SetUp() override {
        ManagerWorld::SetUp();
        container = StartContainer();
        popups = container->Popup();
        host = engine::GameObject::Create("PopupContainer");
        // The popups must be children of the host before Init runs, because Init registers what it
        // finds there.
        for (const char* name : {"PurchaseItemPopup", "PlayLevelPopup", "NotEnoughResourcePopup",
                                 "BoosterSelectionPopup", "TrophyProgressPopup"})
            Add(name);
        popups->SetContainer(&host->transform());
        popups->Init();
        popups->ShowPopupEvent.Add([this](PopupManager*, const PopupShowEventArgs& e) {
            events.push_back("show " + e.Popup->Name());
        });
        popups->HidePopupEvent.Add([this](PopupManager*, const PopupHideEventArgs& e) {
            // WaitForHideAll is read while the event is being raised, so the suffix tells a hide
            // that is part of HideAll from a single one.
            events.push_back("hide " + e.Popup->Name() + (popups->WaitForHideAll() ? " (all)" : ""));
        });
        popups->HideAllPopupEvent.Add(
            [this](PopupManager*, const HideAllPopupEventArgs&) { events.push_back("hide all"); });
    }

    // Creates the object under the host but does not register it. A popup added after SetUp is
    // known to the manager once Init has run again.
    FakePopup* Add(const std::string& name) {
        engine::GameObject* object = engine::GameObject::Create(name, &host->transform());
        return byName[name] = object->AddComponent<FakePopup>();
    }
    // Makes a new config object at each call. Two requests with equal arguments are still two
    // different requests to the queue and the history.
    static PopupManager::PopupConfigDataPtr Request(const std::string& name, PopupType type,
                                                    bool history = false) {
        return PopupManager::CreatePopupConfigData(name, type, std::make_shared<Record>(), history);
    }
    // Lists the names in the order in which the popups were opened.
    std::vector<std::string> OpenNames() const {
        std::vector<std::string> out;
        for (framework::IZPopup* p : popups->PopupListOpened())
            out.push_back(p->Name());
        return out;
    }
    std::string Current() const { return popups->CurrentPopup() ? popups->CurrentPopup()->Name() : "none"; }

    AppManagerContainer* container = nullptr;
    PopupManager* popups = nullptr;
    engine::GameObject* host = nullptr;
    std::map<std::string, FakePopup*> byName;
    std::vector<std::string> events;
};

// Show answers false both for a request that was queued and for one that was refused, so the queue
// has to be looked at to tell them apart.
TEST_F(Popups, ADefaultRequestWaitsBehindTheCurrentPopupAndOpensWhenItHides) {
    auto first = Request("PurchaseItemPopup", PopupType::Default);
    auto second = Request("PlayLevelPopup", PopupType::Default);
    EXPECT_TRUE(popups->Show(first));
    EXPECT_FALSE(popups->Show(second));
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(second));
    // The waiting popup already holds its request.
    EXPECT_EQ(byName["PlayLevelPopup"]->PopupConfigData(), second);
    EXPECT_FALSE(byName["PlayLevelPopup"]->Visible);

    // The same name again is refused and not queued.
    EXPECT_FALSE(popups->Show(Request("PurchaseItemPopup", PopupType::Default)));
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(second));

    // The waiting popup opens inside this call: the hide is announced first, then the show of the
    // next one, and the queue is empty on return.
    EXPECT_TRUE(popups->Hide("PurchaseItemPopup"));
    EXPECT_TRUE(byName["PlayLevelPopup"]->Visible);
    EXPECT_TRUE(popups->PopupQueueList().empty());
    EXPECT_EQ(Current(), "PlayLevelPopup");
    EXPECT_THAT(events,
                ElementsAre("show PurchaseItemPopup", "hide PurchaseItemPopup", "show PlayLevelPopup"));
    EXPECT_FALSE(popups->Hide("PurchaseItemPopup"));
}

// Three popups: one open, one waiting, and a Modal that opens over the first although it is
// current. The open list and the current popup are separate things and part ways below.
TEST_F(Popups, AModalOpensAtOnceAndItsHideClearsTheCurrentPopupWithoutTouchingTheQueue) {
    auto base = Request("PurchaseItemPopup", PopupType::Default);
    auto waiting = Request("TrophyProgressPopup", PopupType::Default);
    ASSERT_TRUE(popups->Show(base));
    ASSERT_FALSE(popups->Show(waiting));
    EXPECT_TRUE(popups->Show(Request("NotEnoughResourcePopup", PopupType::Modal)));
    EXPECT_THAT(OpenNames(), ElementsAre("PurchaseItemPopup", "NotEnoughResourcePopup"));

    // The first popup is still open but does not become current again, and the waiting request is
    // not tried.
    popups->Hide("NotEnoughResourcePopup");
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(waiting));
    EXPECT_EQ(Current(), "none");
    EXPECT_THAT(OpenNames(), ElementsAre("PurchaseItemPopup"));
    // With no current popup, a Default request opens over the Default one still open.
    EXPECT_TRUE(popups->Show(Request("PlayLevelPopup", PopupType::Default)));
    EXPECT_THAT(OpenNames(), ElementsAre("PurchaseItemPopup", "PlayLevelPopup"));
}

// The queue tells requests apart by object and not by name: x offered twice is kept once, while y,
// for the same popup, gets a place of its own.
TEST_F(Popups, OneConfigObjectIsQueuedOnceTwoObjectsOfOneNameBothWait) {
    ASSERT_TRUE(popups->Show(Request("PurchaseItemPopup", PopupType::Default)));
    auto x = Request("PlayLevelPopup", PopupType::Default);
    auto y = Request("PlayLevelPopup", PopupType::Default);
    popups->Show(x);
    popups->Show(x);
    popups->Show(y);
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(x, y));
    // Offering an object that is already in the queue is refused here as well.
    EXPECT_FALSE(popups->AddPopupToQueue(x, true));

    popups->Hide("PurchaseItemPopup");
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(y));
    // Both requests share one popup object, so it must hold the request whose turn has come, x now
    // and y after the next hide.
    EXPECT_EQ(byName["PlayLevelPopup"]->PopupConfigData(), x);
    popups->Hide("PlayLevelPopup");
    EXPECT_EQ(byName["PlayLevelPopup"]->Shows, 2);
    EXPECT_EQ(byName["PlayLevelPopup"]->PopupConfigData(), y);
    EXPECT_TRUE(popups->PopupQueueList().empty());

    auto z = Request("TrophyProgressPopup", PopupType::Default);
    // Adding to the queue opens nothing by itself. The popup shown for y is still open at this
    // point, and z waits behind it.
    EXPECT_TRUE(popups->AddPopupToQueue(z, true));
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(z));
}

// Waiting in the queue does not reserve the popup: a Modal request may open the same one first.
// The queued request then cannot open when its turn comes, and it must not be lost.
TEST_F(Popups, AQueuedRequestWhosePopupAModalOpenedWaitsAtTheHeadUntilThatPopupHasClosed) {
    ASSERT_TRUE(popups->Show(Request("PurchaseItemPopup", PopupType::Default)));
    auto queued = Request("NotEnoughResourcePopup", PopupType::Default);
    popups->Show(queued);
    ASSERT_TRUE(popups->Show(Request("NotEnoughResourcePopup", PopupType::Modal)));

    popups->Hide("PurchaseItemPopup");  // its turn comes while its popup is open: refused
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(queued));
    popups->Hide("NotEnoughResourcePopup");  // a Modal hide tries nothing
    EXPECT_THAT(popups->PopupQueueList(), ElementsAre(queued));
    EXPECT_FALSE(popups->IsPopupOpen());

    // Nothing is open now, yet the request still waits, because it takes a hide that tries the
    // queue. Closing a MenuPopup does so, and this time the popup is free.
    ASSERT_TRUE(popups->Show(Request("BoosterSelectionPopup", PopupType::MenuPopup)));
    popups->Hide("BoosterSelectionPopup");
    EXPECT_TRUE(popups->IsPopupOpen("NotEnoughResourcePopup"));
    EXPECT_EQ(byName["NotEnoughResourcePopup"]->PopupConfigData(), queued);
    EXPECT_TRUE(popups->PopupQueueList().empty());
}

// Three kinds of request at once: a MenuPopup that stays open, a Modal that is hidden, and a
// Default one in the queue. The queue has to be dropped, or the hide would let the waiting popup
// open in the middle of HideAll.
TEST_F(Popups, HideAllSparesMenuPopupsAndDropsTheQueue) {
    ASSERT_TRUE(popups->Show(Request("BoosterSelectionPopup", PopupType::MenuPopup)));
    ASSERT_TRUE(popups->Show(Request("PlayLevelPopup", PopupType::Modal)));
    ASSERT_FALSE(popups->Show(Request("TrophyProgressPopup", PopupType::Default)));
    events.clear();
    popups->HideAll();
    // The single hide comes first and the closing announcement after it, with no show in between.
    EXPECT_THAT(events, ElementsAre("hide PlayLevelPopup (all)", "hide all"));
    EXPECT_THAT(OpenNames(), ElementsAre("BoosterSelectionPopup"));
    EXPECT_TRUE(popups->PopupQueueList().empty());
    // The flag is back to false, so later hides count as single ones again.
    EXPECT_FALSE(popups->WaitForHideAll());

    // The start of a scene change hides all the same way.
    ASSERT_TRUE(popups->Show(Request("PurchaseItemPopup", PopupType::Modal)));
    events.clear();
    RaisePresentationStateChangeStarted();
    EXPECT_THAT(events, ElementsAre("hide PurchaseItemPopup (all)", "hide all"));
}

// A request enters the history when it is hidden, not when it is shown, and only if it was made
// with history set to true.
TEST_F(Popups, TheHistoryKeepsTheLastFiveHiddenRequestsThatAllowIt) {
    std::vector<PopupManager::PopupConfigDataPtr> kept;
    for (int i = 0; i < 5; ++i) {
        kept.push_back(Request("PurchaseItemPopup", PopupType::Default, true));
        ASSERT_TRUE(popups->Show(kept.back()));
        popups->Hide("PurchaseItemPopup");
    }
    // Made without history, so the five entries stay as they are.
    ASSERT_TRUE(popups->Show(Request("PlayLevelPopup", PopupType::Default, false)));
    popups->Hide("PlayLevelPopup");
    EXPECT_EQ(popups->PopupHistoryList(), kept);

    auto sixth = Request("NotEnoughResourcePopup", PopupType::Modal, true);
    ASSERT_TRUE(popups->Show(sixth));
    // Room is made when the sixth request opens: the oldest entry, kept[0], goes at once and four
    // remain. The sixth itself is added by its hide, which brings the count back to five.
    EXPECT_EQ(popups->PopupHistoryList().size(), 4u);
    EXPECT_EQ(popups->PopupHistoryList().front(), kept[1]);
    popups->Hide("NotEnoughResourcePopup");
    EXPECT_EQ(popups->PopupHistoryList().size(), 5u);
    EXPECT_EQ(popups->PopupHistoryList().back(), sixth);
}

// Init builds the registry anew from the children of the container: after five popups and one more
// the count is 6, not 11. The child without a popup is logged and passed over.
TEST_F(Popups, TheHandOverRegistersTheContainersPopupsAndLogsTheOtherChildren) {
    EXPECT_EQ(popups->TotalPopupCount(), 5);
    engine::GameObject::Create("Backdrop", &host->transform());
    Add("HorseSelectionPopup");
    popups->Init();
    EXPECT_EQ(popups->TotalPopupCount(), 6);
    EXPECT_EQ(LogLinesWith("PopupManager.Init: Popup is NULL! (Name: Backdrop)"), 1);
    EXPECT_TRUE(popups->Show(Request("HorseSelectionPopup", PopupType::Default)));

    // A name that is not registered is refused and logged; nothing is thrown.
    EXPECT_FALSE(popups->Show(Request("QuitGamePopup", PopupType::Modal)));
    EXPECT_EQ(LogLinesWith("PopupManager.GetCurrentPopup: GetPopup: QuitGamePopup Popup is null"), 1);
    try {
        // The exception does not mean that the old container stays in use: the Init that follows
        // registers no popups.
        popups->SetContainer(nullptr);
        ADD_FAILURE() << "no exception";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "PopupContainer is NULL!");
    }
    popups->Init();
    EXPECT_EQ(popups->TotalPopupCount(), 0);
    EXPECT_FALSE(popups->Show(Request("PlayLevelPopup", PopupType::Modal)));
    EXPECT_EQ(LogLinesWith("PopupManager.GetPopup: _popupList Count = 0"), 1);
    // The open list survives a hand-over.
    EXPECT_TRUE(popups->IsPopupOpen("HorseSelectionPopup"));
}

// Ending follows the rule of HideAll, so the MenuPopup stays visible although the registry is
// emptied.
TEST_F(Popups, EndingHidesAllButMenuPopupsAndEmptiesTheRegistry) {
    ASSERT_TRUE(popups->Show(Request("BoosterSelectionPopup", PopupType::MenuPopup)));
    ASSERT_TRUE(popups->Show(Request("PlayLevelPopup", PopupType::Modal)));
    container->DeInit();
    EXPECT_FALSE(byName["PlayLevelPopup"]->Visible);
    EXPECT_TRUE(byName["BoosterSelectionPopup"]->Visible);
    EXPECT_EQ(popups->TotalPopupCount(), 0);
    // Unregistered: a scene change no longer reaches the manager.
    events.clear();
    // The start of a scene change normally hides everything but the menu popups and announces it.
    // No entry in the list shows that the manager has stopped listening.
    RaisePresentationStateChangeStarted();
    EXPECT_TRUE(events.empty());
}

// The popup's object is destroyed without a Hide. The manager has to drop it from the open list,
// from its place as current popup and from the registry, where 5 become 4.
TEST_F(Popups, APopupDestroyedWithItsSceneLeavesTheManager) {
    ASSERT_TRUE(popups->Show(Request("PlayLevelPopup", PopupType::Default)));
    engine::GameObject::DestroyImmediate(&byName["PlayLevelPopup"]->gameObject());
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_EQ(Current(), "none");
    EXPECT_EQ(popups->TotalPopupCount(), 4);
    // Opens at once instead of being queued, which it would be if the destroyed popup still
    // counted as current.
    EXPECT_TRUE(popups->Show(Request("PurchaseItemPopup", PopupType::Default)));
    // HideAll goes through the open popups, so a pointer to the destroyed one left in the list
    // would be used here.
    popups->HideAll();
    EXPECT_FALSE(popups->IsPopupOpen());
}

}  // namespace
}  // namespace managers_testing
