#pragma once
// The move-limit panel: a row of one item per move the round allows, each with a ready mark while the
// move is still available. After "Init" the available marks pop one after the other; a spent move
// shrinks its mark away, from the end of the row.
#include <functional>
#include <vector>

#include "engine/core/Transform.h"
#include "framework/core/ZEvent.h"
#include "presentation/game/progress/GameplayMoveLimitItemUI.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoMoveLimitView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    using ItemFactory =
        std::function<GameplayMoveLimitItemUI*(engine::Transform* container, int index, int count)>;
    void SetParts(engine::Transform* content, engine::Transform* itemContainer, ItemFactory makeItem);

    const std::vector<engine::Ref<GameplayMoveLimitItemUI>>& Items() const { return _items; }
    // Sets each item's availability from the moves left and redraws it.
    void RefreshMoveLimitItemList();

protected:
    void InitContent() override;
    void OnInitAnimationCompleted() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    GameplayPlayLimitMoveData* MoveData() const;
    void RequestInitialPop(int index, int total);
    void ClearItems();

    engine::Ref<engine::Transform> _content;
    engine::Ref<engine::Transform> _itemContainer;
    ItemFactory _makeItem;
    std::vector<engine::Ref<GameplayMoveLimitItemUI>> _items;
    std::shared_ptr<GameplayPlayLimitMoveData> _subscribed;
    framework::ZEventToken _token;
};

class GameplayProgressInfoMoveLimitController
    : public GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                                 GameplayProgressInfoSimplePanelModelData,
                                                 GameplayProgressInfoMoveLimitView> {
public:
    bool IsMoveCountReachedToZero() const;
};
