/*
 * Checks how a behaviour is shown, refreshed and hidden, and how it stores its data record. The
 * test components write each hook into a journal along with the state they saw, and event
 * listeners write into the same one, so one comparison covers both order and state. A typed
 * component keeps records of its own kind only, while the plain one takes any record. Each test
 * starts from an empty world and creates its component on a new game object.
 */
#include "framework/core/ZBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/log/ZLogger.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

struct TrailData : ZBehaviourData {
    int tiles = 0;
};
struct BurstData : ZBehaviourData {};
struct RedTrailData : TrailData {};

// Writes every hook into the journal, with the state the hook saw.
class TrailVfx : public ZBehaviour<TrailData> {
public:
    // Has to be set before the component is shown, refreshed or hidden, because the hooks write
    // through it unchecked. Setting data does not touch it.
    Calls* journal = nullptr;

protected:
    void OnShow() override {
        journal->push_back(std::string("OnShow active=") + (gameObject().activeSelf() ? "1" : "0") +
                           " visible=" + (Visible() ? "1" : "0"));
    }
    void OnRefresh() override { journal->push_back("OnRefresh"); }
    void OnHide() override {
        journal->push_back(std::string("OnHide active=") + (gameObject().activeSelf() ? "1" : "0") +
                           " visible=" + (Visible() ? "1" : "0"));
    }
};

// Overriding one form of setting data hides the other form of the same name, so the using line
// brings it back and both can be called on this class.
class TrailVfxCountingSets : public TrailVfx {
public:
    using ZBehaviour<TrailData>::SetData;
    int overriddenSets = 0;
    void SetData(std::shared_ptr<TrailData> data) override {
        ++overriddenSets;
        // Naming the base calls its version directly; a plain call would come back here without
        // end.
        ZBehaviour<TrailData>::SetData(std::move(data));
    }
};

class LoadingScreen : public ZBehaviour<> {
public:
    Calls journal;
    std::shared_ptr<ZBehaviourData> lastSet;

protected:
    void OnSetData(std::shared_ptr<ZBehaviourData> data) override {
        // Compares the stored record with the one passed in, to show that storing comes before the
        // hook. For null both are null, so it also reads 1.
        journal.push_back(std::string("OnSetData stored=") + (Data() == data ? "1" : "0"));
        lastSet = std::move(data);
    }
    void OnShow() override { journal.push_back("OnShow"); }
    void OnRefresh() override { journal.push_back("OnRefresh"); }
    void OnHide() override { journal.push_back("OnHide"); }
};

class ZBehaviourTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Application::ResetWorld(); }
    void TearDown() override { engine::Application::ResetWorld(); }

    // Sets the object's active state before the component is added, so a test can choose whether
    // showing has to activate it.
    template <class T>
    T* Make(const char* name, bool active) {
        auto* go = engine::GameObject::Create(name);
        go->SetActive(active);
        return go->AddComponent<T>();
    }
};

// The object starts inactive, so the first journal entry shows that it is activated before the
// show hook runs. On hiding, the hook still sees an active, visible object. Then it is deactivated
// and listeners are told while the record is still there, and it is cleared only afterwards.
TEST_F(ZBehaviourTest, ShowAndHideRunHooksAndNotificationsInOrder) {
    Calls journal;
    auto* vfx = Make<TrailVfx>("Trail", false);
    vfx->journal = &journal;
    vfx->SetData(std::make_shared<TrailData>());
    vfx->OnShowEvent().Add([&](engine::Component* sender, const ZBehaviourShowEventArgs&) {
        journal.push_back(std::string("show event sender=") + (sender == vfx ? "self" : "other"));
    });
    vfx->OnHideEvent().Add([&](engine::Component* sender, const ZBehaviourHideEventArgs&) {
        // The listener reads the record here because this is its last chance: once the hide call
        // has returned, the record is null.
        journal.push_back(std::string("hide event active=") + (vfx->gameObject().activeSelf() ? "1" : "0") +
                          " data=" + (vfx->Data() ? "1" : "0") +
                          " sender=" + (sender == vfx ? "self" : "other"));
    });

    vfx->Show();
    EXPECT_TRUE(vfx->Visible());
    vfx->Refresh();
    vfx->Hide();
    EXPECT_FALSE(vfx->Visible());
    EXPECT_FALSE(vfx->gameObject().activeSelf());
    EXPECT_EQ(vfx->Data(), nullptr);

    EXPECT_EQ(journal, (Calls{"OnShow active=1 visible=1", "show event sender=self", "OnRefresh",
                              "OnHide active=1 visible=1", "hide event active=0 data=1 sender=self"}));

    // Not guarded: a second show runs the whole sequence again.
    journal.clear();
    vfx->Show();
    vfx->Show();
    EXPECT_EQ(journal, (Calls{"OnShow active=1 visible=1", "show event sender=self",
                              "OnShow active=1 visible=1", "show event sender=self"}));
}

// Visibility is a state of its own, not read from the game object. Deactivating the object leaves
// it true, and activating it again after a hide leaves it false.
TEST_F(ZBehaviourTest, VisibleFollowsOnlyShowAndHide) {
    Calls journal;
    auto* vfx = Make<TrailVfx>("Trail", true);
    vfx->journal = &journal;
    EXPECT_FALSE(vfx->Visible());  // active from the start, but never shown
    vfx->Show();
    vfx->gameObject().SetActive(false);
    EXPECT_TRUE(vfx->Visible());
    vfx->Hide();
    vfx->gameObject().SetActive(true);
    EXPECT_FALSE(vfx->Visible());
}

TEST_F(ZBehaviourTest, TypedFormKeepsOnlyItsOwnKindOfRecord) {
    auto* vfx = Make<TrailVfxCountingSets>("Trail", true);

    auto trail = std::make_shared<TrailData>();
    vfx->SetData(trail);
    EXPECT_EQ(vfx->Data(), trail);
    EXPECT_EQ(vfx->overriddenSets, 1);

    // Handed over as any record: a trail record is kept, another kind clears, and neither goes through
    // the overridable form.
    std::shared_ptr<ZBehaviourData> asAny = std::make_shared<RedTrailData>();
    vfx->SetData(asAny);
    EXPECT_EQ(vfx->Data(), asAny);
    std::shared_ptr<ZBehaviourData> burst = std::make_shared<BurstData>();
    vfx->SetData(burst);
    EXPECT_EQ(vfx->Data(), nullptr);
    // No cast is needed to reach the other form: a burst record is not a trail record, so its
    // pointer converts only to the base one. The component held nothing before, and still does.
    vfx->SetData(std::make_shared<BurstData>());
    EXPECT_EQ(vfx->Data(), nullptr);
    EXPECT_EQ(vfx->overriddenSets, 1);

    // Through the interface the typed form is the overridable one.
    IZBehaviour<TrailData>& asInterface = *vfx;
    asInterface.SetData(trail);
    EXPECT_EQ(vfx->overriddenSets, 2);
    EXPECT_EQ(vfx->Data(), trail);
}

// A component without a type of its own accepts a burst record as it is. Setting null is reported
// to the hook as well, which is why the journal has two entries.
TEST_F(ZBehaviourTest, PlainFormStoresThenTellsTheComponentEvenOfNone) {
    auto* screen = Make<LoadingScreen>("Loading", true);
    auto record = std::make_shared<BurstData>();
    IZBehaviour<>& asInterface = *screen;
    asInterface.SetData(record);
    EXPECT_EQ(screen->Data(), record);
    screen->SetData(nullptr);
    EXPECT_EQ(screen->Data(), nullptr);
    EXPECT_EQ(screen->lastSet, nullptr);
    EXPECT_EQ(screen->journal, (Calls{"OnSetData stored=1", "OnSetData stored=1"}));

    screen->SetData(record);
    // The component was never shown, yet hiding it still clears the record.
    screen->Hide();
    EXPECT_EQ(screen->Data(), nullptr);
}

// Showing and hiding raise events even when no listener was added, and that must be neither an
// error nor a line in the log. Both the console and the logger's own kept lines are checked, since
// a message could reach one without the other.
TEST_F(ZBehaviourTest, WithNobodyListeningNothingIsLogged) {
    ZLogger::ResetForTests();
    engine::ConsoleCapture console;
    auto* screen = Make<LoadingScreen>("Loading", false);
    screen->SetName("InitUI");
    screen->Show();
    screen->Hide();
    EXPECT_EQ(screen->Name(), "InitUI");
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

}  // namespace
}  // namespace framework
