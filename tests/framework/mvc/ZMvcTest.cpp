/*
 * Checks the order in which a controller and its view run their hooks, pass on the model and hold
 * event subscriptions. GoldView and GoldController write a note from their hooks into one shared
 * journal, tagged with the view's state at that moment, and tests compare the journal with an
 * exact list. MakeScreen builds model, view and controller through the real factory, fed by a fake
 * template provider, and then hands over the wallet and the bus. Tests drive the screen with Show,
 * Hide and DeInit, raising events in between to see who is listening.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "framework/core/EventBusService.h"
#include "framework/mvc/IZObjectTemplateProvider.h"
#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZMvcFactory.h"
#include "framework/mvc/ZView.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

// What the screen reacts to while it is shown.
struct CurrencyChangedEvent : IEvent {
    explicit CurrencyChangedEvent(int g) : gold(g) {}
    int gold;
};
// Gives the view an event source of its own, apart from the bus the controller listens to.
struct Wallet {
    ZEvent<Wallet*, const ZEventArgs&> GoldButtonClicked;
};

struct GoldModelData : ZModelData {
    explicit GoldModelData(int g) : gold(g) {}
    int gold;
};
struct GoldModel : ZModel<GoldModelData> {
    using ZModel::ZModel;
};

// Made by the factory, so they write to one journal the fixture sets.
inline Calls* journal = nullptr;

// Records its hooks and draws from the model the base class holds. The button handler is added and
// removed in the matching hooks, so hearing a click proves the view is subscribed at that time.
class GoldView : public ZView<GoldModel, GoldModelData> {
public:
    Wallet* wallet = nullptr;
    int drawnGold = -1;
    const std::shared_ptr<GoldModel>& ShownModel() const { return _model; }

protected:
    void OnShow() override {
        // -1 marks a show without a model, which a real amount of 0 could not.
        drawnGold = _model ? _model->Data->gold : -1;
        Note("view OnShow");
    }
    void OnRefresh() override { Note("view OnRefresh"); }
    void OnHide() override { Note("view OnHide"); }
    void OnAddEvents() override {
        Note("view OnAddEvents");
        // The wallet is assigned after the factory has made the view, so a view may exist without
        // one.
        if (wallet)
            wallet->GoldButtonClicked.Add(this, &GoldView::OnGoldButton);
    }
    void OnRemoveEvents() override {
        Note("view OnRemoveEvents");
        if (wallet)
            wallet->GoldButtonClicked.Remove(this, &GoldView::OnGoldButton);
    }

private:
    void OnGoldButton(Wallet*, const ZEventArgs&) { Note("view heard button"); }
    // Adds the root's active state to the note, which lets a test prove whether a hook ran before
    // or after the root was switched off.
    void Note(const std::string& what) {
        if (journal)
            journal->push_back(what + (gameObject().activeSelf() ? "" : " (inactive)"));
    }
};

// Records its hooks and answers a bus event by swapping the model and refreshing the view. The bus
// pointer is set after creation, so OnInit runs while it is still null.
class GoldController : public ZController<GoldModel, GoldModelData, GoldView> {
public:
    IEventBusService* bus = nullptr;

protected:
    void OnInit() override { Note("controller OnInit"); }
    void OnDeInit() override { Note("controller OnDeInit"); }
    void OnShow() override { Note("controller OnShow"); }
    void OnHide() override { Note("controller OnHide"); }
    void OnAddEvents() override {
        Note("controller OnAddEvents");
        if (bus)
            bus->Register<CurrencyChangedEvent>(this, &GoldController::OnCurrencyChanged);
    }
    void OnRemoveEvents() override {
        Note("controller OnRemoveEvents");
        // Also reached through DeInit on a screen that was never shown, when no matching Register
        // came before it.
        if (bus)
            bus->Unregister<CurrencyChangedEvent>(this, &GoldController::OnCurrencyChanged);
    }

private:
    void OnCurrencyChanged(const CurrencyChangedEvent& e) {
        Note("controller heard gold " + std::to_string(e.gold));
        // The new model must be set before the refresh, or the view would refresh on the old
        // amount.
        SetModel(std::make_shared<GoldModel>(std::make_shared<GoldModelData>(e.gold)));
        View()->Refresh();
    }
    void Note(const std::string& what) {
        if (!journal)
            return;
        // View() is null once the view's object has been destroyed, so it is tested before its
        // root is asked for the active state.
        std::string state =
            View() ? (View()->gameObject().activeSelf() ? "" : " (view inactive)") : " (no view)";
        journal->push_back(what + state);
    }
};

// Stands in for the asset groups: templates are builder functions by name.
class FakeTemplates : public IZObjectTemplateProvider {
public:
    std::map<std::string, std::function<engine::GameObject*()>> builders;
    Calls asked;

    engine::GameObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override {
        // Noted before the lookup, so names without a template show up in the list too.
        asked.push_back(name);
        auto found = builders.find(name);
        if (found == builders.end()) {
            engine::Console::Error("no template " + name);
            return nullptr;
        }
        engine::GameObject* root = found->second();
        // Passing false keeps the template's local placement under the new parent instead of its
        // place in the world.
        if (parent)
            root->transform().SetParent(parent, false);
        return root;
    }
};

// Owns what a screen needs and points the global journal at this test's own list. Templates are
// registered as builders, so a view object exists only once a test asks for one.
class ZMvcTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Application::ResetWorld();
        engine::Time::SetFixedDelta(0.02);
        journal = &calls;
        bus.Build();
        templates.builders["GoldView"] = [] {
            auto* root = engine::GameObject::Create("GoldView");
            root->transform().SetLocalPosition({1, 2, 0});
            root->transform().SetLocalEulerAngles({0, 0, 30});
            root->SetActive(false);  // authored hidden
            root->AddComponent<GoldView>();
            return root;
        };
        templates.builders["Plain"] = [] { return engine::GameObject::Create("Plain"); };
    }
    void TearDown() override {
        // Cleared before the world is reset, so a hook that runs during the reset adds nothing to
        // a list about to be destroyed.
        journal = nullptr;
        engine::Time::SetFixedDelta(0);
        engine::Application::ResetWorld();
    }

    // The way an owning screen puts one up.
    std::unique_ptr<GoldController> MakeScreen(int gold, engine::Transform* container = nullptr) {
        auto model = factory.CreateModel<GoldModel, GoldModelData>(std::make_shared<GoldModelData>(gold));
        GoldView* view = factory.CreateView<GoldView>("GoldView", container);
        view->wallet = &wallet;
        auto controller =
            factory.CreateController<GoldController, GoldModel, GoldModelData, GoldView>(model, view);
        controller->bus = &bus;
        return controller;
    }
    void Frames(int n) { engine::Application::Step(n, 0.02); }

    FakeTemplates templates;
    // Must stay below templates: members are built in order and destroyed in reverse, so the
    // provider exists before the factory and outlives it.
    ZMvcFactory factory{templates};
    EventBusService bus;
    Wallet wallet;
    Calls calls;
    engine::ConsoleCapture quiet;  // unsubscribing a never-shown screen is reported by the bus
};

TEST_F(ZMvcTest, ShowAndHideRunControllerAndViewHooksInOrder) {
    auto screen = MakeScreen(120);
    GoldView* view = screen->View();
    view->OnShowEvent().Add(
        [&](engine::Component*, const ZEventArgs&) { calls.push_back("view show event"); });
    // Notes the sender, the active state and the model together, to fix the exact point in hiding
    // at which the event is raised.
    view->OnHideEvent().Add([&](engine::Component* sender, const ZEventArgs&) {
        calls.push_back(std::string("view hide event") + (sender == view ? "" : " (wrong sender)") +
                        (view->gameObject().activeSelf() ? "" : " (inactive)") +
                        (view->ShownModel() ? " with model" : ""));
    });
    // Creating the screen runs OnInit and nothing else; the view keeps the inactive state of its
    // template.
    EXPECT_EQ(calls, (Calls{"controller OnInit (view inactive)"}));
    EXPECT_FALSE(view->Visible());
    calls.clear();

    screen->Show();
    // The view is drawn and subscribed before the controller's OnShow, so the controller meets a
    // view that is ready.
    EXPECT_EQ(calls, (Calls{"view OnShow", "view show event", "view OnAddEvents", "controller OnShow",
                            "controller OnAddEvents"}));
    EXPECT_TRUE(view->Visible());
    EXPECT_EQ(view->drawnGold, 120);
    Frames(3);

    calls.clear();
    screen->Hide();
    // The controller unsubscribes first, while the view is still active. The view then runs its
    // own hooks, goes inactive and raises its event with the model still attached; the
    // controller's OnHide comes last.
    EXPECT_EQ(calls, (Calls{"controller OnRemoveEvents", "view OnHide", "view OnRemoveEvents",
                            "view hide event (inactive) with model", "controller OnHide (view inactive)"}));
    EXPECT_FALSE(view->Visible());
    // The view drops the model after its hide event, in which it was still present.
    EXPECT_EQ(view->ShownModel(), nullptr);
    EXPECT_NE(screen->Model(), nullptr);  // the controller keeps its model for the next show

    // A new showing hands the model to the view again.
    screen->Show();
    EXPECT_EQ(view->ShownModel(), screen->Model());
    EXPECT_EQ(view->drawnGold, 120);
}

// DeInit on a screen that was never shown still runs the hide hooks of both sides, so they must
// cope without an earlier show or subscription.
TEST_F(ZMvcTest, DeInitHidesOnceEvenWhenNeverShownAndForgetsBothSides) {
    auto screen = MakeScreen(5);
    GoldView* view = screen->View();
    // This extra reference keeps the model alive so that the use count can be checked at the end.
    auto model = screen->Model();
    calls.clear();

    screen->DeInit();
    EXPECT_EQ(calls, (Calls{"controller OnRemoveEvents (view inactive)", "view OnHide (inactive)",
                            "view OnRemoveEvents (inactive)", "controller OnHide (view inactive)",
                            "controller OnDeInit (view inactive)"}));
    EXPECT_EQ(screen->Model(), nullptr);
    EXPECT_EQ(screen->View(), nullptr);
    // Lets a frame pass, so a destruction put off to the end of the frame would show in the next
    // check.
    Frames(1);
    EXPECT_EQ(engine::GameObject::Find("GoldView", true), &view->gameObject());  // the owner destroys it
    // One reference is the local one: neither the controller nor the view still holds the model.
    EXPECT_EQ(model.use_count(), 1);
}

TEST_F(ZMvcTest, EventsLiveFromTheAddHookToTheRemoveHook) {
    auto screen = MakeScreen(0);
    bus.Raise(CurrencyChangedEvent{7});
    wallet.GoldButtonClicked.Raise(&wallet, ZEventArgs{});
    screen->Show();
    Frames(2);
    calls.clear();

    bus.Raise(CurrencyChangedEvent{40});
    wallet.GoldButtonClicked.Raise(&wallet, ZEventArgs{});
    // SetModel on a shown screen runs no view hook by itself; the OnRefresh note comes from the
    // explicit Refresh in the handler.
    EXPECT_EQ(calls, (Calls{"controller heard gold 40", "view OnRefresh", "view heard button"}));
    EXPECT_EQ(screen->View()->ShownModel()->Data->gold, 40);  // SetModel reached the view

    screen->Hide();
    Frames(2);
    calls.clear();
    bus.Raise(CurrencyChangedEvent{41});
    wallet.GoldButtonClicked.Raise(&wallet, ZEventArgs{});
    EXPECT_TRUE(calls.empty());
    // Asks the event itself, as an empty journal alone could not tell a removed handler from a
    // silent one.
    EXPECT_FALSE(wallet.GoldButtonClicked.HasSubscribers());

    // Shown again: subscribed once, not twice.
    screen->Show();
    calls.clear();
    wallet.GoldButtonClicked.Raise(&wallet, ZEventArgs{});
    // A handler left over from the first showing would put a second entry here.
    EXPECT_EQ(calls, (Calls{"view heard button"}));
    screen->DeInit();
}

// The view's object can go before its controller. DeInit must then skip the view's hooks and still
// run the controller's, since those take it off the bus.
TEST_F(ZMvcTest, ControllerOfAViewDestroyedUnderItStillUnsubscribes) {
    auto screen = MakeScreen(3);
    screen->Show();
    engine::GameObject::Destroy(&screen->View()->gameObject());
    // The destroyed view is looked at after a frame has passed, not straight after Destroy.
    Frames(1);
    // The controller reports null instead of handing out a pointer to the destroyed view.
    EXPECT_EQ(screen->View(), nullptr);
    calls.clear();
    screen->DeInit();
    EXPECT_EQ(calls, (Calls{"controller OnRemoveEvents (no view)", "controller OnHide (no view)",
                            "controller OnDeInit (no view)"}));
    calls.clear();
    // Were the controller still registered, this would add a "controller heard gold 1" note.
    bus.Raise(CurrencyChangedEvent{1});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ZMvcTest, FactoryPlacesCopiesOfNamedTemplates) {
    auto* container = engine::GameObject::Create("Container");
    container->transform().SetPosition({10, 0, 0});
    // A moved and turned parent makes local and world placement differ, so the checks below can
    // tell which one the factory used.
    container->transform().SetLocalEulerAngles({0, 0, 90});

    GoldView* top = factory.CreateView<GoldView>("GoldView");
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->transform().parent(), nullptr);
    EXPECT_FALSE(top->gameObject().activeSelf());  // keeps its template's state until first shown

    GoldView* child = factory.CreateView<GoldView>("GoldView", &container->transform());
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->transform().parent(), &container->transform());
    EXPECT_EQ(child->transform().localPosition(), (engine::Vec3{1, 2, 0}));  // the template's own placement
    EXPECT_NE(child, top);

    // The position given here is in world space, unlike the plain overload, which leaves the
    // template's local placement alone.
    GoldView* placed = factory.CreateView<GoldView>("GoldView", &container->transform(), {3, 4, 0});
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform().parent(), &container->transform());
    engine::Vec3 p = placed->transform().position();
    EXPECT_NEAR(p.x, 3, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    engine::Vec3 e = placed->transform().eulerAngles();
    // Had the template's rotation been kept under this parent, the angle would be 90 + 30 = 120
    // instead of 0.
    EXPECT_NEAR(e.z, 0, 1e-3);  // no rotation in the world, whatever the parent's

    engine::ConsoleCapture console;
    EXPECT_EQ(factory.CreateView<GoldView>("Missing", &container->transform()), nullptr);
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Error, "no template Missing"));
    // A template without the requested view yields null, but its copy has already been made and is
    // not removed.
    EXPECT_EQ(factory.CreateView<GoldView>("Plain"), nullptr);  // no view on it; the copy stays
    EXPECT_NE(engine::GameObject::Find("Plain"), nullptr);
    EXPECT_EQ(templates.asked, (Calls{"GoldView", "GoldView", "GoldView", "Missing", "Plain"}));
}

// The reduced triple, without a data type.
struct BareModel : ZModel<> {};
// Counts its shows and does nothing else, for the variant whose model carries no data.
class BareView : public ZView<BareModel> {
public:
    int shows = 0;

protected:
    void OnShow() override { ++shows; }
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};
class BareController : public ZController<BareModel, BareView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

TEST_F(ZMvcTest, ReducedTripleBehavesTheSame) {
    // Built without a template and thus active from the start; the closing check shows that DeInit
    // switches it off.
    auto* view = engine::GameObject::Create("Bare")->AddComponent<BareView>();
    auto model = factory.CreateModel<BareModel>();
    auto controller = factory.CreateController<BareController, BareModel, BareView>(model, view);
    EXPECT_EQ(controller->Model(), model);
    controller->Show();
    controller->DeInit();
    EXPECT_EQ(view->shows, 1);
    EXPECT_FALSE(view->gameObject().activeSelf());
}

}  // namespace
}  // namespace framework
