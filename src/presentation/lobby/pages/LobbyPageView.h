#pragma once
// The page a lobby page shows until its own content is there: a titled panel in the page's place, so
// the lobby reads as finished while its pages are filled in one by one.
#include <string>

#include "engine/core/Object.h"
#include "framework/mvc/ZView.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/lobby/pages/LobbyPageModel.h"

class LobbyPageView : public framework::ZView<LobbyPageModel, LobbyPageModelData> {
public:
    struct Widgets {
        framework::BorderedTextUIComponent* Title = nullptr;
    };
    void SetWidgets(const Widgets& widgets) { _title = widgets.Title; }
    const std::string& Title() const;

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<framework::BorderedTextUIComponent> _title;
};
