/*
 * Checks that the lifecycle calls of the framework's base classes each reach the matching hook,
 * that setting data stores it before its hook can matter, and that layers are created separately.
 * Recorder templates derive from the base under test and write down each hook, so the same checks
 * run on plain classes, on components and through interfaces. Components are added to a game
 * object, so those parts reset the world before and after.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZLayer.h"
#include "framework/core/ZLayerFactory.h"
#include "framework/core/ZManager.h"
#include "framework/core/ZManagerBehaviour.h"
#include "framework/core/ZModule.h"
#include "framework/core/ZModuleBehaviour.h"
#include "framework/core/ZService.h"
#include "framework/core/ZServiceBehaviour.h"

namespace framework {
namespace {

using Calls = std::vector<std::string>;

// Records every hook, so a step wired to the wrong hook shows up.
template <class Base>
class Recorder : public Base {
public:
    using Base::Base;
    Calls calls;

protected:
    void OnBuild() override { calls.push_back("Build"); }
    void OnBegin() override { calls.push_back("Begin"); }
    void OnReBegin() override { calls.push_back("ReBegin"); }
    void OnRegister() override { calls.push_back("Register"); }
    void OnUnRegister() override { calls.push_back("UnRegister"); }
    void OnEnd() override { calls.push_back("End"); }
};

// Services are driven through four steps here, without registering and unregistering, so this
// recorder overrides only those hooks.
template <class Base>
class ServiceRecorder : public Base {
public:
    Calls calls;

protected:
    void OnBuild() override { calls.push_back("Build"); }
    void OnBegin() override { calls.push_back("Begin"); }
    void OnReBegin() override { calls.push_back("ReBegin"); }
    void OnEnd() override { calls.push_back("End"); }
};

// Takes a class or an interface, so the same calls can also go through virtual dispatch. The
// second build at the end shows that a step already done is run again rather than skipped.
template <class T>
void RunSixSteps(T& m) {
    m.Build();
    m.Begin();
    m.ReBegin();
    m.Register();
    m.UnRegister();
    m.End();
    m.Build();
}

TEST(LifecycleBasesTest, EveryStepRunsItsOwnHookEachTimeItIsCalled) {
    const Calls six{"Build", "Begin", "ReBegin", "Register", "UnRegister", "End", "Build"};
    Recorder<ZModule<>> module;
    RunSixSteps(module);
    EXPECT_EQ(module.calls, six);
    Recorder<ZModuleBehaviour<>> plainBehaviour;
    RunSixSteps(plainBehaviour);
    EXPECT_EQ(plainBehaviour.calls, six);
    Recorder<ZManager<>> manager;
    // The steps are called on the interface but recorded in the manager, which shows that the
    // interface leads to the same hooks.
    IZManager<>& asInterface = manager;
    RunSixSteps(asInterface);
    EXPECT_EQ(manager.calls, six);

    ServiceRecorder<ZService> service;
    IZService& s = service;
    s.Build();
    s.Begin();
    s.ReBegin();
    s.End();
    s.Build();
    EXPECT_EQ(service.calls, (Calls{"Build", "Begin", "ReBegin", "End", "Build"}));

    engine::Application::ResetWorld();
    auto* go = engine::GameObject::Create("Services");
    auto* sb = go->AddComponent<ServiceRecorder<ZServiceBehaviour>>();
    // Beginning without a build, and unregistering below without a registration, still run just
    // their own hook: the bases neither demand an order nor fill in missing steps.
    sb->Begin();
    auto* mb = go->AddComponent<Recorder<ZManagerBehaviour>>();
    mb->UnRegister();
    EXPECT_EQ(sb->calls, (Calls{"Begin"}));
    EXPECT_EQ(mb->calls, (Calls{"UnRegister"}));
    engine::Application::ResetWorld();
}

struct HorseModuleData : ZModuleData {
    int speed = 0;
};
struct HorseManagerData : ZManagerData {};

// Adds the data hook to a recorder and keeps each record it was handed, null included. The base is
// a parameter so that modules, managers and components can share it, and the inherited
// constructors let a test pass the first record in.
template <class Base, class TData>
class DataRecorder : public Recorder<Base> {
public:
    using Recorder<Base>::Recorder;
    std::vector<std::shared_ptr<TData>> seen;

protected:
    void OnSetData(std::shared_ptr<TData> data) override { seen.push_back(std::move(data)); }
};

TEST(LifecycleBasesTest, SetDataStoresThenCallsTheHookWhileWritingDataCallsNone) {
    auto first = std::make_shared<HorseModuleData>();
    auto second = std::make_shared<HorseModuleData>();
    DataRecorder<ZModule<HorseModuleData>, HorseModuleData> module(first);
    EXPECT_EQ(module.Data, first);  // the constructor only stores
    EXPECT_TRUE(module.seen.empty());

    module.SetData(second);
    // Null is handled like any other record: it replaces the stored one and the hook is told. The
    // comparison below is by pointer, so it checks for the very same records.
    module.SetData(nullptr);
    EXPECT_EQ(module.seen, (std::vector<std::shared_ptr<HorseModuleData>>{second, nullptr}));
    EXPECT_EQ(module.Data, nullptr);
    // The field can be written directly, which changes the record without telling the hook, so the
    // count stays at two.
    module.Data = first;
    EXPECT_EQ(module.seen.size(), 2u);

    // Through the interface the same happens.
    IZModule<HorseModuleData>& asInterface = module;
    asInterface.SetData(second);
    EXPECT_EQ(module.Data, second);
    EXPECT_EQ(module.seen.size(), 3u);

    DataRecorder<ZManager<HorseManagerData>, HorseManagerData> manager(nullptr);
    // Null replaces null here, and the hook still runs: setting data does not look for a change
    // first.
    manager.SetData(nullptr);
    EXPECT_EQ(manager.seen.size(), 1u);

    engine::Application::ResetWorld();
    auto* onObject = engine::GameObject::Create("Module")
                         ->AddComponent<DataRecorder<ZModuleBehaviour<HorseModuleData>, HorseModuleData>>();
    // A component is created without arguments, so it starts with no record until one is set.
    EXPECT_EQ(onObject->Data, nullptr);
    onObject->SetData(first);
    EXPECT_EQ(onObject->Data, first);
    EXPECT_EQ(onObject->seen.size(), 1u);
    engine::Application::ResetWorld();
}

// Counts its calls for each instance, so that two layers sharing state would be noticed.
class ProbeLayer : public ZLayer {
public:
    int inits = 0, deinits = 0;

protected:
    void OnInit() override { ++inits; }
    void OnDeInit() override { ++deinits; }
};

// Besides the different addresses, the second layer's count stays at zero after the first is
// initialised, so the two are separate in use too.
TEST(LifecycleBasesTest, LayerFactoryMakesAFreshLayerEveryTime) {
    auto a = ZLayerFactory::CreateLayer<ProbeLayer>();
    auto b = ZLayerFactory::CreateLayer<ProbeLayer>();
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.get(), b.get());
    a->Init();
    a->DeInit();
    EXPECT_EQ(a->inits, 1);
    EXPECT_EQ(a->deinits, 1);
    EXPECT_EQ(b->inits, 0);
}

}  // namespace
}  // namespace framework
