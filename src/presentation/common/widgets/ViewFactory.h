#pragma once
// How the screens make their inner screens: views copied from the object templates of an asset group
// (through the game's screen factory while the application runs; straight from the registered template
// when there is no factory, as in tests and tools), and controllers initialised over a new model.
#include <memory>
#include <string>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "services/assets/MVCFactory.h"

struct ViewFactory {
    template <class TView>
    static TView* Instantiate(const std::string& templateName, const std::string& group,
                              engine::Transform* parent) {
        if (app::MVCFactory* factory = app::MVCFactory::Instance())
            return factory->CreateViewWithAddressables<TView>(templateName, group, parent);
        engine::ObjectTemplatePtr found = engine::ObjectTemplates::Find(group, templateName);
        if (!found) {
            engine::Console::Error("ViewFactory: no template " + templateName + " in " + group);
            return nullptr;
        }
        engine::GameObject* object = parent ? found->Instantiate(parent) : found->Instantiate();
        return object ? object->GetComponent<TView>() : nullptr;
    }

    // The controller over a new model of the record and the view; its OnInit runs here.
    template <class TController>
    static std::unique_ptr<TController> Controller(
        std::shared_ptr<typename TController::ModelType::DataType> data,
        typename TController::ViewType* view) {
        auto controller = std::make_unique<TController>();
        controller->Init(std::make_shared<typename TController::ModelType>(std::move(data)), view);
        return controller;
    }
};
