#pragma once
// How the lobby's screens make their child screens: the model from its record, the controller from the
// model and the child's view, initialised on the way out. The game's factory does it when there is one;
// a screen built without the services (a test, a tool) gets the same steps done here. A child without a
// view is not made: the template lacks it, which is logged.
#include <memory>
#include <string>
#include <utility>

#include "framework/core/ZTypeName.h"
#include "framework/log/ZLogger.h"
#include "services/assets/MVCFactory.h"

struct LobbyMvc {
    template <class TController, class TModel, class TData, class TView>
    static std::unique_ptr<TController> Initialize(std::shared_ptr<TData> data, TView* view) {
        if (!view) {
            framework::ZLogger::Log(
                framework::ZTypeName<TController>() + ": the view is missing from the template", "DefaultLog",
                framework::LogLevel::Warning);
            return nullptr;
        }
        if (app::MVCFactory* factory = app::MVCFactory::Instance())
            return factory->CreateController<TController, TModel, TData, TView>(
                factory->CreateModel<TModel>(std::move(data)), view);
        auto controller = std::make_unique<TController>();
        controller->Init(std::make_shared<TModel>(std::move(data)), view);
        return controller;
    }
};
