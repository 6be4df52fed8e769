#pragma once
// The round list: one item per round of the derby, the current one marked, built anew at every show.
// Hiding it plays "Hide" and shrinks the items away.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"
#include "presentation/game/progress/GameplayRoundItemUI.h"

class GameplayProgressInfoRoundView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    using ItemFactory =
        std::function<GameplayRoundItemUI*(engine::Transform* container, int index, int count)>;
    void SetParts(engine::Transform* itemContainer, ItemFactory makeItem);

    const std::vector<engine::Ref<GameplayRoundItemUI>>& Items() const { return _items; }
    // A round's number from its configured id, which is a decimal integer; none for anything else.
    static std::optional<int> ParseRoundId(const std::string& id);
    // Whether round `id` was played before the current round `current`.
    static bool IsBefore(const std::string& id, const std::string& current);

    void RefreshRoundItemList();
    void PlayHideAnimation();

protected:
    void InitContent() override;

private:
    std::string CurrentRoundId() const;
    void ClearItems();

    engine::Ref<engine::Transform> _itemContainer;
    ItemFactory _makeItem;
    std::vector<engine::Ref<GameplayRoundItemUI>> _items;
};

using GameplayProgressInfoRoundController =
    GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                        GameplayProgressInfoSimplePanelModelData,
                                        GameplayProgressInfoRoundView>;
