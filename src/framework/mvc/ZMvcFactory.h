#pragma once
// The base of the game's screen-triple factory: models from records, controllers from a model and a
// view (initialised on the way out), and views as copies of named object templates.
//
// A view whose template is missing is not made: the provider logs why and the factory answers null. A
// template without a component of the asked view type answers null as well; its copy stays in the scene.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "framework/mvc/IZObjectTemplateProvider.h"
#include "framework/mvc/ZController.h"

namespace framework {

class ZMvcFactory {
public:
    // The provider must outlive the factory.
    explicit ZMvcFactory(IZObjectTemplateProvider& resourceService) : _resourceService(&resourceService) {}
    virtual ~ZMvcFactory() = default;
    ZMvcFactory(const ZMvcFactory&) = delete;
    ZMvcFactory& operator=(const ZMvcFactory&) = delete;

    template <class TModel>
    std::shared_ptr<TModel> CreateModel() {
        return std::make_shared<TModel>();
    }
    // The record goes to the model's constructor unchanged.
    template <class TModel, class TData>
    std::shared_ptr<TModel> CreateModel(std::shared_ptr<TData> data) {
        return std::make_shared<TModel>(std::move(data));
    }

    // A new controller on which Init(model, view) has already run.
    template <class TController, class TModel, class TData, class TView>
    std::unique_ptr<TController> CreateController(std::shared_ptr<TModel> model,
                                                  std::type_identity_t<TView>* view) {
        static_assert(std::is_base_of_v<ZController<TModel, TData, TView>, TController>);
        return MakeController<TController>(std::move(model), view);
    }
    template <class TController, class TModel, class TView>
    std::unique_ptr<TController> CreateController(std::shared_ptr<TModel> model,
                                                  std::type_identity_t<TView>* view) {
        static_assert(std::is_base_of_v<ZController<TModel, TView>, TController>);
        return MakeController<TController>(std::move(model), view);
    }

    // A copy at the top of the scene, placed as the template places it.
    template <class TView>
    TView* CreateView(const std::string& viewName) {
        return ViewOf<TView>(Instantiate(viewName, nullptr, nullptr));
    }
    // A copy under parent, keeping the template's local placement.
    template <class TView>
    TView* CreateView(const std::string& viewName, engine::Transform* parent) {
        return ViewOf<TView>(Instantiate(viewName, parent, nullptr));
    }
    // A copy under parent at a world position, with no rotation.
    template <class TView>
    TView* CreateView(const std::string& viewName, engine::Transform* parent, engine::Vec3 position) {
        return ViewOf<TView>(Instantiate(viewName, parent, &position));
    }

protected:
    IZObjectTemplateProvider* _resourceService;

private:
    template <class TController, class TModel, class TView>
    static std::unique_ptr<TController> MakeController(std::shared_ptr<TModel> model, TView* view) {
        auto controller = std::make_unique<TController>();
        controller->Init(std::move(model), view);
        return controller;
    }
    template <class TView>
    static TView* ViewOf(engine::GameObject* copy) {
        return copy ? copy->GetComponent<TView>() : nullptr;
    }
    engine::GameObject* Instantiate(const std::string& viewName, engine::Transform* parent,
                                    const engine::Vec3* position);
};

}  // namespace framework
