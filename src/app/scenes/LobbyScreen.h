#pragma once
// The lobby screen triple as the lobby scene's initializer builds it: its view is the object template
// "LobbyView" of the group "Lobby". Until the lobby's pages exist the view shows the lobby's backdrop
// and its name.
#include <memory>

#include "framework/mvc/ZController.h"
#include "framework/mvc/ZModel.h"
#include "framework/mvc/ZModelData.h"
#include "framework/mvc/ZView.h"

namespace engine {
class Text;
}

namespace app {

class LobbyModelData : public framework::ZModelData {};

class LobbyModel : public framework::ZModel<LobbyModelData> {
public:
    using ZModel::ZModel;
};

class LobbyView : public framework::ZView<LobbyModel, LobbyModelData> {
public:
    static constexpr const char* TemplateName = "LobbyView";
    // Registers the template with the group (once per run).
    static void RegisterTemplate();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }
};

class LobbyController : public framework::ZController<LobbyModel, LobbyModelData, LobbyView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace app
