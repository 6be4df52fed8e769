/*
 * Creates one derby card for each configuration the derby manager lists and passes its own show,
 * hide and teardown on to them. The items in _items live from OnInit to OnDeInit.
 */
#include "presentation/lobby/home/HomeMenuController.h"

#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "presentation/common/widgets/ViewFactory.h"
#include "presentation/lobby/LobbyMvc.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/MainKey.h"

void HomeMenuController::OnInit() {
    AppManagerContainer* managers = LobbyServices::Managers();
    DerbyManager* derby = managers ? managers->Derby() : nullptr;
    if (!derby || !View())
        return;
    // Must precede the loop, which instantiates cards by this template's name.
    DerbyModeItemView::RegisterTemplate();
    for (const DerbyConfigDataPtr& config : derby->DerbyConfigDataList()) {
        if (!config)
            continue;
        // The card shares the configuration.
        auto data = std::make_shared<DerbyModeItemModelData>(config, config->AllowedHorseClassList);
        auto* view = ViewFactory::Instantiate<DerbyModeItemView>(
            DerbyModeItemView::TemplateName, app::MainKey::Lobby, View()->TransformDerbyModeItemContent());
        // Only cards that initialize are kept, so the loops below need no null checks.
        if (auto item =
                LobbyMvc::Initialize<DerbyModeItemController, DerbyModeItemModel>(std::move(data), view))
            _items.push_back(std::move(item));
    }
}

void HomeMenuController::OnDeInit() {
    // Each item is torn down before clearing the list releases it.
    for (auto& item : _items)
        item->DeInit();
    _items.clear();
}

void HomeMenuController::OnShow() {
    for (auto& item : _items)
        item->Show();
}

void HomeMenuController::OnHide() {
    for (auto& item : _items)
        item->Hide();
}
