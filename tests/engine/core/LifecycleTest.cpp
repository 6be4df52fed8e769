// Component hooks over an object's life, on a tree, and the end-of-frame destroy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {
using engine::Application;
using engine::Component;
using engine::GameObject;
using engine::Ref;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Follows components from waking to destruction and compares the exact order of their hooks. A
// probe component appends its tag and the hook's name to this shared list; a test changes objects,
// steps a frame, then takes the list, which empties it for the next check. Some changes act at
// once, such as switching active or enabled, while a start waits for a frame and a normal destroy
// for the end of one. Further tests cover looking objects up, references to destroyed ones and the
// answer to whether an object is active in its tree.
std::vector<std::string> g_log;

// Writes "<tag>:<hook>" for every hook; optional actions let a test act from inside a hook.
class Probe : public Component {
public:
    explicit Probe(std::string tag) : _tag(std::move(tag)) {}
    // Set by a test to change the world in the middle of the update phase.
    std::function<void()> onNextUpdate;  // runs once
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The action is moved out before it is called, so it runs once and may itself set a new
        // one for the following frame.
        if (auto fn = std::exchange(onNextUpdate, nullptr))
            fn();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy();
    }

private:
    void Note(const char* hook) { g_log.push_back(_tag + ":" + hook); }
    std::string _tag;
};

// Has no hooks and so leaves nothing in the log; it serves as a second component type for lookups
// and for what must survive a destroy.
class Marker : public Component {};

class Lifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        g_log.clear();
    }
    void TearDown() override { Application::ResetWorld(); }
    // Hands over the entries and leaves the list empty, so an expectation covers just the hooks
    // since the previous call.
    static std::vector<std::string> Take() { return std::exchange(g_log, {}); }
    static void Frame() { Application::Step(1, 1.0 / 60); }
};

TEST_F(Lifecycle, OneComponentThroughItsWholeLife) {
    GameObject* go = GameObject::Create("A");
    go->AddComponent<Probe>("a");
    EXPECT_THAT(Take(), ElementsAre("a:Awake", "a:OnEnable"));

    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Start", "a:Update", "a:LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Update", "a:LateUpdate"));

    // Switching off calls OnDisable at once, and the frame after it adds nothing.
    go->GetComponent<Probe>()->SetEnabled(false);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnDisable"));

    // Start is once per life, not once per enable.
    go->GetComponent<Probe>()->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:OnEnable", "a:Update", "a:LateUpdate"));

    // Destroy merely marks the object: no hook runs here, and the next frame still gives it Update
    // and LateUpdate before OnDisable and OnDestroy.
    GameObject::Destroy(go);
    EXPECT_THAT(Take(), IsEmpty());
    Frame();
    EXPECT_THAT(Take(), ElementsAre("a:Update", "a:LateUpdate", "a:OnDisable", "a:OnDestroy"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Lifecycle, TreeActivatedLaterWakesParentsFirstAndSleepsWithTheParent) {
    GameObject* parent = GameObject::Create("P");
    // Switched off before the components are added, so their Awake is held back until the object
    // is first active.
    parent->SetActive(false);
    // The child's own switch stays on. It is inactive because of its parent, hence the two
    // different answers below.
    GameObject* child = GameObject::Create("C", &parent->transform());
    parent->AddComponent<Probe>("p");
    child->AddComponent<Probe>("c1");
    child->AddComponent<Probe>("c2");
    Frame();
    EXPECT_THAT(Take(), IsEmpty()) << "nothing wakes on an inactive object";
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());

    // Waking goes object by object, parent first, and a component gets Awake and OnEnable before
    // the next one is touched. Start, Update and LateUpdate instead run as phases, each across the
    // whole tree.
    parent->SetActive(true);
    EXPECT_THAT(Take(),
                ElementsAre("p:Awake", "p:OnEnable", "c1:Awake", "c1:OnEnable", "c2:Awake", "c2:OnEnable"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:Start", "c1:Start", "c2:Start", "p:Update", "c1:Update", "c2:Update",
                                    "p:LateUpdate", "c1:LateUpdate", "c2:LateUpdate"));

    parent->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("p:OnDisable", "c1:OnDisable", "c2:OnDisable"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());

    // An inactive tree that is destroyed gets OnDestroy but no second OnDisable.
    GameObject::Destroy(parent);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:OnDestroy", "c1:OnDestroy", "c2:OnDestroy"));
}

// OnDestroy pairs with Awake: a component that never woke has nothing to undo, so even its
// destruction is silent.
TEST_F(Lifecycle, ComponentNeverWokenGetsNoHooksAtAll) {
    GameObject* go = GameObject::Create("Sleeper");
    go->SetActive(false);
    go->AddComponent<Probe>("s");
    GameObject::Destroy(go);
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Lifecycle, DisabledComponentWakesWithItsObjectButStartsOnlyWhenEnabled) {
    GameObject* go = GameObject::Create("Lazy");
    go->SetActive(false);
    Probe* p = go->AddComponent<Probe>("l");
    // Disabled while still asleep, so that activation brings Awake without OnEnable. Start then
    // waits for the first frame in which the component is enabled.
    p->SetEnabled(false);
    go->SetActive(true);
    EXPECT_THAT(Take(), ElementsAre("l:Awake"));
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    p->SetEnabled(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("l:OnEnable", "l:Start", "l:Update", "l:LateUpdate"));
}

TEST_F(Lifecycle, AComponentWaitingForItsStartStartsOnceHoweverOftenItIsSwitched) {
    GameObject* go = GameObject::Create("Flicker");
    Probe* p = go->AddComponent<Probe>("f");
    // Start is still pending during these switches. Being enabled or activated again must not
    // queue it a second time, or f:Start would appear twice.
    p->SetEnabled(false);
    p->SetEnabled(true);
    go->SetActive(false);
    go->SetActive(true);
    // Destroyed while waiting for its Start. The pending entry has to go with it, since the next
    // frame would otherwise call into a dead component.
    Probe* gone = GameObject::Create("Dropped")->AddComponent<Probe>("d");
    GameObject::DestroyImmediate(&gone->gameObject());
    // Drops the entries from the switching above; the check is about the frame that follows.
    Take();
    Frame();
    EXPECT_THAT(Take(), ElementsAre("f:Start", "f:Update", "f:LateUpdate"));
    // After Start has run, switching off and on brings OnDisable and OnEnable but no further
    // Start.
    go->SetActive(false);
    go->SetActive(true);
    Frame();
    EXPECT_THAT(Take(), ElementsAre("f:OnDisable", "f:OnEnable", "f:Update", "f:LateUpdate"));
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    GameObject* go = GameObject::Create("Host");
    Probe* host = go->AddComponent<Probe>("h");
    Frame();
    Take();
    // The new component wakes inside the running update phase but gets neither Update nor
    // LateUpdate in that frame, as it has not been started. Its first full set of hooks comes in
    // the next frame.
    host->onNextUpdate = [go] { go->AddComponent<Probe>("new"); };
    Frame();
    EXPECT_THAT(Take(), ElementsAre("h:Update", "new:Awake", "new:OnEnable", "h:LateUpdate"));
    Frame();
    EXPECT_THAT(Take(), ElementsAre("new:Start", "h:Update", "new:Update", "h:LateUpdate", "new:LateUpdate"));
}

TEST_F(Lifecycle, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* go = GameObject::Create("Mover");
    go->AddComponent<Probe>("m");
    Take();
    // The object's own switch is untouched; the change of parent alone makes it inactive, and the
    // hook runs inside SetParent.
    go->transform().SetParent(&hidden->transform());
    EXPECT_THAT(Take(), ElementsAre("m:OnDisable"));
    go->transform().SetParent(nullptr);
    EXPECT_THAT(Take(), ElementsAre("m:OnEnable"));
}

TEST_F(Lifecycle, ADeepObjectKnowsAtOnceWhenAnyParentIsSwitchedOrItMoves) {
    // Asked after every step, so a remembered answer that should have gone shows.
    GameObject* top = GameObject::Create("Top");
    GameObject* middle = GameObject::Create("Middle", &top->transform());
    GameObject* leaf = GameObject::Create("Leaf", &middle->transform());
    GameObject* elsewhere = GameObject::Create("Elsewhere");
    // One change to the tree and whether the leaf should be active right after it. The steps build
    // on each other, so their order matters.
    struct Step {
        const char* what;
        std::function<void()> act;
        bool leafActive;
    };
    const std::vector<Step> steps = {
        {"all on", [] {}, true},
        {"top off", [&] { top->SetActive(false); }, false},
        {"middle off under a top that is off", [&] { middle->SetActive(false); }, false},
        {"top on, middle still off", [&] { top->SetActive(true); }, false},
        {"middle on", [&] { middle->SetActive(true); }, true},
        {"moved under a root that is off",
         [&] {
             elsewhere->SetActive(false);
             // The leaf moves under a root that was switched off beforehand, so the move itself
             // has to drop the remembered answer.
             leaf->transform().SetParent(&elsewhere->transform());
         },
         false},
        {"that root on", [&] { elsewhere->SetActive(true); }, true},
        {"back under the middle, then the top off",
         [&] {
             leaf->transform().SetParent(&middle->transform());
             // The leaf is already back under the middle, so this change must reach it two levels
             // down.
             top->SetActive(false);
         },
         false},
        {"made a root", [&] { leaf->transform().SetParent(nullptr); }, true},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(leaf->activeInHierarchy(), step.leafActive) << step.what;
        // The middle stays under the top throughout, so its answer can be worked out from the two
        // switches instead of being listed in the table.
        EXPECT_EQ(middle->activeInHierarchy(), middle->activeSelf() && top->activeSelf()) << step.what;
    }
}

TEST_F(Lifecycle, DestroyWaitsForTheEndOfTheFrameAndTakesTheChildren) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child", &parent->transform());
    GameObject* other = GameObject::Create("Other");
    // Added before the child's probe, so its Update runs first although its object was created
    // last. The child is thus marked for destruction before its own Update of that frame.
    Probe* killer = other->AddComponent<Probe>("k");
    child->AddComponent<Probe>("c");
    // These references test false once their target is destroyed, which lets the test ask about
    // objects whose plain pointers may no longer be used.
    Ref<GameObject> parentRef(parent), childRef(child);
    Ref<Probe> probeRef(child->GetComponent<Probe>());
    Frame();
    Take();

    bool stillThereInUpdate = false;
    killer->onNextUpdate = [&] {
        GameObject::Destroy(parent);
        // Marked objects remain fully usable until the end of the frame: references hold and
        // lookup by name still finds the child.
        stillThereInUpdate = parentRef && childRef && GameObject::Find("Child") == child;
    };
    Frame();
    EXPECT_TRUE(stillThereInUpdate);
    // The child still gets the rest of its frame, then goes with its parent.
    EXPECT_THAT(Take(), ElementsAre("k:Update", "c:Update", "k:LateUpdate", "c:LateUpdate", "c:OnDisable",
                                    "c:OnDestroy"));
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(probeRef);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // Only the killer's object is left, and as the parent was never under it, its child count is
    // 0.
    EXPECT_EQ(engine::World::Get().ObjectCount(), 1u);
    EXPECT_EQ(other->transform().childCount(), 0);
}

TEST_F(Lifecycle, DestroyAskedForInOnDestroyHappensInTheSameFrame) {
    GameObject* first = GameObject::Create("First");
    GameObject* second = GameObject::Create("Second");
    Probe* p = first->AddComponent<Probe>("f");
    second->AddComponent<Probe>("s");
    Ref<GameObject> secondRef(second);
    // Marks a second object while the end-of-frame destruction is already under way. That pass
    // must pick up late additions, so the second object's hooks follow the first's OnDestroy in
    // the same frame.
    p->onDestroy = [second] { GameObject::Destroy(second); };
    Frame();
    Take();
    GameObject::Destroy(first);
    Frame();
    EXPECT_FALSE(secondRef);
    EXPECT_THAT(Take(), ElementsAre("f:Update", "s:Update", "f:LateUpdate", "s:LateUpdate", "f:OnDisable",
                                    "f:OnDestroy", "s:OnDisable", "s:OnDestroy"));
}

TEST_F(Lifecycle, DestroyingOneComponentLeavesTheObject) {
    GameObject* go = GameObject::Create("Go");
    Probe* p = go->AddComponent<Probe>("p");
    go->AddComponent<Marker>();
    Ref<Probe> ref(p);
    Frame();
    Take();
    // Destroys the component, not its object. Lookup stops returning it straight away, while its
    // hooks go on until the end of the frame.
    GameObject::Destroy(p);
    EXPECT_EQ(go->GetComponent<Probe>(), nullptr) << "a component on its way out is not handed out again";
    Frame();
    EXPECT_THAT(Take(), ElementsAre("p:Update", "p:LateUpdate", "p:OnDisable", "p:OnDestroy"));
    EXPECT_FALSE(ref);
    EXPECT_NE(go->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(go->components().size(), 2u);  // the transform and the marker
}

TEST_F(Lifecycle, TransformCannotBeDestroyedOnItsOwn) {
    // Has to exist before the refused call, as it collects the warning that call prints.
    engine::ConsoleCapture console;
    GameObject* go = GameObject::Create("Go");
    GameObject::Destroy(&go->transform());
    Frame();
    EXPECT_TRUE(console.Contains(engine::ConsoleLevel::Warning, "transform"));
    EXPECT_EQ(GameObject::Find("Go"), go);
}

TEST_F(Lifecycle, FindByNameAndByTypeWithAndWithoutInactiveObjects) {
    GameObject* shown = GameObject::Create("Shown");
    GameObject* hiddenRoot = GameObject::Create("HiddenRoot");
    GameObject* underHidden = GameObject::Create("UnderHidden", &hiddenRoot->transform());
    // Switched off after the child was attached, so the child is inactive through its parent while
    // its own switch is on.
    hiddenRoot->SetActive(false);
    Marker* a = shown->AddComponent<Marker>();
    Marker* b = underHidden->AddComponent<Marker>();

    struct Case {
        const char* name;
        bool includeInactive;
        GameObject* expected;
    };
    for (const Case& c : {Case{"Shown", false, shown}, Case{"UnderHidden", false, nullptr},
                          Case{"UnderHidden", true, underHidden}, Case{"HiddenRoot", true, hiddenRoot},
                          Case{"Missing", true, nullptr}})
        EXPECT_EQ(GameObject::Find(c.name, c.includeInactive), c.expected)
            << c.name << " " << c.includeInactive;
    // Leaving the flag out means inactive objects are skipped, as with an explicit false.
    EXPECT_EQ(GameObject::Find("UnderHidden"), nullptr);

    EXPECT_THAT(GameObject::FindObjectsOfType<Marker>(), ElementsAre(a));
    EXPECT_THAT(GameObject::FindObjectsOfType<Marker>(true), ElementsAre(a, b));
    EXPECT_EQ(GameObject::FindAll(false).size(), 1u);
    EXPECT_EQ(GameObject::FindAll(true).size(), 3u);
    // The search by type skips inactive objects by default as well, even when it starts from an
    // inactive root.
    EXPECT_EQ(hiddenRoot->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hiddenRoot->GetComponentInChildren<Marker>(true), b);
}

}  // namespace
