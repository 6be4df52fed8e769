#pragma once
// The home page's controller: it makes one card per derby configuration when the page is made, in the
// derby manager's order, and shows, hides and ends them with the page. The cards are not rebuilt later:
// they show configuration only.
#include <memory>
#include <vector>

#include "presentation/common/PassiveTriple.h"
#include "presentation/lobby/home/DerbyModeItemController.h"
#include "presentation/lobby/home/HomeMenuView.h"

class HomeMenuController : public PassiveController<HomeMenuModel, HomeMenuModelData, HomeMenuView> {
public:
    const std::vector<std::unique_ptr<DerbyModeItemController>>& DerbyModeItems() const { return _items; }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    std::vector<std::unique_ptr<DerbyModeItemController>> _items;
};
