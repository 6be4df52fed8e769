/*
 * Tests popups through a small probe popup that writes each hook call into a journal, which the
 * tests compare with an expected order. The fixture builds that popup the way a template would,
 * inactive and with a child frame whose clip event travels through a relay back to the popup. Time
 * moves in fixed steps of 0.1 s, so a test can stop just before or just after the clip's event at
 * 0.3 s. The cases cover hook and notification order, event log lines, the data record, canvas
 * setup and the relay's subscription.
 */
#include "framework/ui/ZPopup.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/EventLog.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/log/ZLogger.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

struct PlayLevelPopupData : ZPopupData {
    int derbyId = 0;
};
struct StorePopupData : ZPopupData {};

class PlayLevelPopup : public ZPopup<PlayLevelPopupData> {
public:
    // Hooks and the tests' own event listeners append to this one list, so a single comparison
    // checks the order of both.
    Calls journal;
    engine::Animator* animator = nullptr;

protected:
    void OnShow() override {
        Note("OnShow");
        // The last argument starts the state from its beginning. A popup shown a second time
        // therefore plays the whole clip again and meets the event at 0.3 s once more.
        if (animator)
            animator->Play("Show", -1, 0);
    }
    void OnRefresh() override { Note("OnRefresh"); }
    void OnHide() override { Note("OnHide"); }
    void OnPopupShowAnimationFinished() override { Note("OnPopupShowAnimationFinished"); }
    void OnAddEvents() override { Note("OnAddEvents"); }
    void OnRemoveEvents() override { Note("OnRemoveEvents"); }

private:
    // Adds a suffix for each state that is off, so a plain "OnHide" proves that the hook ran while
    // the object was still active and the popup still visible. Hiding too early would give "OnHide
    // (inactive)" and fail the comparison.
    void Note(const std::string& hook) {
        journal.push_back(hook + (gameObject().activeSelf() ? "" : " (inactive)") +
                          (Visible() ? "" : " (hidden)"));
    }
};

class ZPopupTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        // Matches the step used by Frames, so n frames are n * 0.1 s of clip time.
        engine::Time::SetFixedDelta(0.1);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        mainCamera = cam->AddComponent<engine::Camera>();
        // This camera has no tag, so the canvas test can tell picking the main camera from picking
        // just any camera.
        engine::GameObject::Create("Other Camera")->AddComponent<engine::Camera>();
    }
    void TearDown() override {
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    // The popup as its template builds it: its own canvas, and an animated frame whose show clip ends
    // with the event that reaches the relay.
    PlayLevelPopup* BuildPopup(bool withCanvas = true) {
        auto* root = engine::GameObject::Create("PlayLevelPopup");
        // The popup starts inactive, so an "OnShow" without a suffix shows that Show activated the
        // object before it called the hook.
        root->SetActive(false);
        if (withCanvas)
            root->AddComponent<engine::Canvas>();
        auto* frame = engine::GameObject::Create("Frame", &root->transform());
        auto clip = std::make_shared<engine::AnimationClip>("PlayLevelPopup_Show");
        // The event name is the relay's method name, and the relay sits on the same object as the
        // animator that plays the clip.
        clip->Scale("", 0, 0.3f, {1, 1, 1}).Event(0.3f, "OnPopupShowFinished");
        auto controller = std::make_shared<engine::AnimatorController>("PlayLevelPopup");
        controller->AddState(controller->AddLayer("Base"), "Show", clip);
        auto* animator = frame->AddComponent<engine::Animator>();
        animator->SetController(controller);
        // Each call overwrites this field, so after two builds it points to the relay of the later
        // popup.
        relay = frame->AddComponent<ZPopupAnimEventHandler>();
        auto* popup = root->AddComponent<PlayLevelPopup>();
        popup->SetAnimEventHandler(relay);
        popup->animator = animator;
        return popup;
    }
    void Frames(int n) { engine::Application::Step(n, 0.1); }

    engine::Camera* mainCamera = nullptr;
    ZPopupAnimEventHandler* relay = nullptr;
};

TEST_F(ZPopupTest, ShowAndHideRunHooksAndNotificationsInOrder) {
    PlayLevelPopup* popup = BuildPopup();
    auto data = std::make_shared<PlayLevelPopupData>();
    popup->SetData(data);
    popup->ShowPopupEvent().Add([&](IZPopup* sender, const ZEventArgs&) {
        popup->journal.push_back(std::string("ShowPopupEvent") + (sender == popup ? "" : " (wrong sender)"));
    });
    // Records the state at the moment of the notification: the object is already inactive, but the
    // data can still be read.
    popup->HidePopupEvent().Add([&](IZPopup* sender, const ZEventArgs&) {
        popup->journal.push_back(std::string("HidePopupEvent") + (sender == popup ? "" : " (wrong sender)") +
                                 (popup->gameObject().activeSelf() ? "" : " (inactive)") +
                                 (popup->Data() == data ? " with data" : ""));
    });

    popup->Show();
    popup->Refresh();
    EXPECT_TRUE(popup->Visible());
    popup->Hide();
    EXPECT_EQ(popup->journal, (Calls{"OnShow", "ShowPopupEvent", "OnAddEvents", "OnRefresh", "OnRemoveEvents",
                                     "OnHide", "HidePopupEvent (inactive) with data"}));
    EXPECT_FALSE(popup->Visible());
    // The data is dropped after the hide notification, so listeners can use it and the next
    // showing doesn't inherit it.
    EXPECT_EQ(popup->Data(), nullptr);
}

TEST_F(ZPopupTest, EveryShowAndHideReachesTheEventLogUnderThePopupsName) {
    std::vector<std::string> lines;
    engine::EventLog::CaptureTo(&lines);
    PlayLevelPopup* named = BuildPopup();
    named->SetName("PlayLevel");
    PlayLevelPopup* unnamed = BuildPopup();
    // One step takes the clock to frame 1 and 0.1 s, the values in the three show lines; the next
    // step gives 0.2 for the hides.
    Frames(1);
    named->Show();
    unnamed->Show();
    named->Show();  // a second show runs again, and is heard again
    Frames(1);
    named->Hide();
    unnamed->Hide();
    // The capture holds a pointer to the local vector, so it must end before the vector goes out
    // of scope.
    engine::EventLog::CaptureTo(nullptr);
    EXPECT_EQ(lines, (Calls{R"({"time":0.1,"frame":1,"event":"popup-show","name":"PlayLevel"})",
                            R"({"time":0.1,"frame":1,"event":"popup-show","name":"PlayLevelPopup"})",
                            R"({"time":0.1,"frame":1,"event":"popup-show","name":"PlayLevel"})",
                            R"({"time":0.2,"frame":2,"event":"popup-hide","name":"PlayLevel"})",
                            R"({"time":0.2,"frame":2,"event":"popup-hide","name":"PlayLevelPopup"})"}));
}

TEST_F(ZPopupTest, KeepsOnlyARecordOfItsOwnKind) {
    PlayLevelPopup* popup = BuildPopup();
    // The interface accepts a record of any kind, which lets the test pass one that belongs to
    // another popup.
    IZPopup& asAny = *popup;
    auto own = std::make_shared<PlayLevelPopupData>();
    asAny.SetData(own);
    EXPECT_EQ(popup->Data(), own);
    asAny.SetData(std::make_shared<StorePopupData>());
    // A record of the wrong kind clears the earlier one instead of leaving it in place.
    EXPECT_EQ(popup->Data(), nullptr);
    popup->SetData(own);
    EXPECT_EQ(popup->Data(), own);
    asAny.SetData(nullptr);
    EXPECT_EQ(popup->Data(), nullptr);

    auto request = std::make_shared<ZPopupConfigData>();
    request->Name = "PlayLevelPopup";
    request->Type = PopupType::Modal;
    asAny.SetPopupConfigData(request);
    asAny.SetName("PlayLevelPopup");
    EXPECT_EQ(asAny.PopupConfigData(), request);
    EXPECT_EQ(asAny.Name(), "PlayLevelPopup");
    EXPECT_EQ(&asAny.Transform(), &popup->transform());
}

TEST_F(ZPopupTest, CanvasSortsOnItsOwnOverTheMainCamera) {
    PlayLevelPopup* popup = BuildPopup();
    popup->Show();
    engine::Canvas* canvas = popup->Canvas();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas, popup->gameObject().GetComponent<engine::Canvas>());
    // Showing alone leaves sorting to the parent; SetCanvasSettings is what turns the override on.
    EXPECT_FALSE(canvas->overrideSorting());

    popup->SetCanvasSettings("UI-Popup", 7);
    EXPECT_TRUE(canvas->overrideSorting());
    EXPECT_EQ(canvas->worldCamera(), mainCamera);
    EXPECT_EQ(canvas->sortingLayerName(), "UI-Popup");
    EXPECT_EQ(canvas->sortingOrder(), 7);
    // BuildPopup adds no raycaster, so this one comes from the popup itself.
    EXPECT_NE(popup->gameObject().GetComponent<engine::GraphicRaycaster>(), nullptr);

    // The host sets it again for every showing.
    popup->Hide();
    popup->Show();
    popup->SetCanvasSettings("AppFront", 2);
    EXPECT_EQ(canvas->sortingLayerName(), "AppFront");
    EXPECT_EQ(canvas->sortingOrder(), 2);
}

TEST_F(ZPopupTest, ATemplateWithoutCanvasOrRayCasterGetsThem) {
    PlayLevelPopup* popup = BuildPopup(false);
    popup->Show();
    ASSERT_NE(popup->Canvas(), nullptr);
    // The count guards against a duplicate, which a plain null check would miss.
    EXPECT_EQ(popup->gameObject().GetComponents<engine::Canvas>().size(), 1u);
    EXPECT_EQ(popup->gameObject().GetComponents<engine::GraphicRaycaster>().size(), 1u);
}

TEST_F(ZPopupTest, EndOfTheShowAnimationReachesOnlyAShownPopupOnce) {
    PlayLevelPopup* popup = BuildPopup();
    popup->Show();
    popup->journal.clear();
    // Two frames reach 0.2 s, short of the event; two more reach 0.4 s and pass it.
    Frames(2);
    EXPECT_TRUE(popup->journal.empty());
    Frames(2);  // the clip's event at 0.3 s
    EXPECT_EQ(popup->journal, (Calls{"OnPopupShowAnimationFinished"}));

    // Shown again while shown: the relay is still heard once.
    popup->Show();
    // Clearing after Show removes that call's own hooks, so the journal holds just what the
    // animation brings.
    popup->journal.clear();
    Frames(4);
    EXPECT_EQ(popup->journal, (Calls{"OnPopupShowAnimationFinished"}));

    // Hidden before its animation ends: the relay has nobody left to tell.
    popup->Show();
    Frames(1);
    popup->Hide();
    EXPECT_FALSE(relay->PopupShowAnimationFinishedEvent().HasSubscribers());
    popup->journal.clear();
    // Calls the relay directly, as the clip event would, to prove that a late event no longer
    // reaches the hidden popup.
    relay->OnPopupShowFinished();
    Frames(5);
    EXPECT_TRUE(popup->journal.empty());
}

TEST_F(ZPopupTest, RelayWithNobodyListeningLogsNothing) {
    ZLogger::ResetForTests();
    engine::ConsoleCapture console;
    auto* relayOnly = engine::GameObject::Create("Frame")->AddComponent<ZPopupAnimEventHandler>();
    relayOnly->OnPopupShowFinished();
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

}  // namespace
}  // namespace framework
