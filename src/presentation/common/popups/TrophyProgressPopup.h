#pragma once
// The trophy road as a scrolling list, its highest level at the top: one row per level with the total
// trophy count that reaches it, its progress, its first reward and the claimed look of levels already
// reached. A header carries the player's gold and trophies (the lobby's own counters) and the close
// button. It opens at the player's current level, or at a requested level when the request asks for
// one that exists. The rows are made again from the saved trophy road at every show.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/save/trophy/TrophyData.h"
#include "engine/core/Object.h"
#include "framework/ui/ZPopup.h"
#include "managers/trophy/TrophyProgressPopupData.h"
#include "presentation/common/popups/TrophyProgressPopupRecyclingItemView.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine
namespace framework {
class RecyclingListItemView;
class RecyclingListView;
class ZScrollRect;
}  // namespace framework
namespace presentation {
class KitButton;
}
class CurrencyHUDItemView;
class CurrencyHUDItemController;
class TrophyHUDItemView;
class TrophyHUDItemController;

class TrophyProgressPopup : public framework::ZPopup<TrophyProgressPopupData> {
public:
    static TrophyProgressPopup* Create(engine::Transform* parent);
    ~TrophyProgressPopup() override;

    // Row models of the levels, the highest level first.
    static std::vector<std::shared_ptr<TrophyProgressPopupItemModel>> CreateProgressItemModels(
        const std::vector<TrophyLevelDataPtr>& trophyLevelDataList);
    // The row the list opens at: the lowest level not yet claimed (row 0 when all are), or the row of the
    // requested level when snapping is asked for with an id; an id that names no level opens row 0.
    static int OpeningRow(const std::vector<std::shared_ptr<TrophyProgressPopupItemModel>>& rows,
                          bool allowSnapToTrophyLevel, const std::string& snapToTrophyId);

    void RefreshProgressItem(framework::RecyclingListItemView* item, int index);
    void OnBtnCloseClicked();

    const std::vector<std::shared_ptr<TrophyProgressPopupItemModel>>& ItemModels() const {
        return _itemModelList;
    }
    int OpenedRow() const { return _openedRow; }
    framework::RecyclingListView* List() const { return _recyclingListView.get(); }
    presentation::KitButton* CloseButton() const { return _btnClose.get(); }
    CurrencyHUDItemView* CurrencyItemView() const { return _currencyHUDItemView.get(); }
    TrophyHUDItemView* TrophyItemView() const { return _trophyHUDItemView.get(); }

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override { DeInit(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void Build();
    void Init();
    void DeInit();
    void InitializeHUDItemMVCs();
    void InitHeaderPosition();
    void InitScaler();
    void InitializeProgressItems();

    engine::Ref<framework::ZScrollRect> _scrollRect;
    engine::Ref<framework::RecyclingListView> _recyclingListView;
    engine::Ref<engine::RectTransform> _rtHeaderContainer;
    engine::Ref<presentation::KitButton> _btnClose;
    engine::Ref<CurrencyHUDItemView> _currencyHUDItemView;
    engine::Ref<TrophyHUDItemView> _trophyHUDItemView;
    std::unique_ptr<CurrencyHUDItemController> _currencyHUDItemController;
    std::unique_ptr<TrophyHUDItemController> _trophyHUDItemController;
    std::vector<std::shared_ptr<TrophyProgressPopupItemModel>> _itemModelList;
    int _openedRow = -1;
    std::uint64_t _closeListener = 0;
};
