/*
 * Builds one item per configured move on each show and marks the first MoveCount of them as
 * available. When "Init" ends, a chain of callbacks pops the available marks one by one. Later
 * changes of the count update the existing items in place, without rebuilding the row.
 */
#include "presentation/game/progress/GameplayProgressInfoMoveLimitView.h"

#include "engine/core/GameObject.h"

namespace {
// Gives null for a missing model, data or round, so callers need a single check.
std::shared_ptr<GameplayPlayLimitMoveData> MovesOf(const GameplayProgressInfoSimplePanelModel* model) {
    if (!model || !model->Data || !model->Data->RoundData)
        return nullptr;
    return model->Data->RoundData->GetPlayLimitData<GameplayPlayLimitMoveData>(PlayLimitType::Move);
}
}  // namespace

void GameplayProgressInfoMoveLimitView::SetParts(engine::Transform* content, engine::Transform* itemContainer,
                                                 ItemFactory makeItem) {
    _content = content;
    _itemContainer = itemContainer;
    _makeItem = std::move(makeItem);
}

// A borrowed pointer: use it within the call and don't store it. OnAddEvents takes the shared
// pointer instead, because it has to outlive the call.
GameplayPlayLimitMoveData* GameplayProgressInfoMoveLimitView::MoveData() const {
    return MovesOf(_model.get()).get();
}

// The row of an earlier showing goes: a long derby would otherwise pile up hidden items.
void GameplayProgressInfoMoveLimitView::ClearItems() {
    for (auto& item : _items)
        if (GameplayMoveLimitItemUI* alive = item.get()) {
            // Detaching takes the old item out of the container at once, before the new row is
            // added.
            alive->transform().SetParent(nullptr, false);
            engine::GameObject::Destroy(&alive->gameObject());
        }
    _items.clear();
}

void GameplayProgressInfoMoveLimitView::InitContent() {
    if (engine::Transform* content = _content.get())
        content->gameObject().SetActive(true);
    ClearItems();
    GameplayPlayLimitMoveData* moves = MoveData();
    if (!moves || !_makeItem || !_itemContainer)
        return;
    const int total = moves->TypedConfigData().MoveCount;
    for (int i = 0; i < total; ++i) {
        GameplayMoveLimitItemUI* item = _makeItem(_itemContainer.get(), i, total);
        if (!item)
            continue;
        // Availability runs from the front: with 5 moves configured and 3 left, items 0 to 2 are
        // ready and 3 and 4 are spent.
        item->SetData(i < moves->MoveCount, i);
        item->gameObject().SetActive(true);
        item->Init();
        _items.emplace_back(item);
    }
}

void GameplayProgressInfoMoveLimitView::OnInitAnimationCompleted() {
    if (GameplayPlayLimitMoveData* moves = MoveData())
        RequestInitialPop(0, moves->TypedConfigData().MoveCount);
}

// The chain runs through the available moves and stops at the first spent one.
void GameplayProgressInfoMoveLimitView::RequestInitialPop(int index, int total) {
    // The index check ends the chain after the last item, and the visibility check ends it when
    // the panel was hidden between two pops.
    if (!Visible() || index < 0 || index >= static_cast<int>(_items.size()))
        return;
    GameplayMoveLimitItemUI* item = _items[static_cast<std::size_t>(index)].get();
    if (!item || !item->IsActive())
        return;
    // The callback may run after the view is gone, so it holds a reference it can test instead of
    // a bare this.
    engine::Ref<GameplayProgressInfoMoveLimitView> self(this);
    item->PlayInitialActiveAnimation(total, [self, index, total] {
        if (GameplayProgressInfoMoveLimitView* view = self.get())
            view->RequestInitialPop(index + 1, total);
    });
}

void GameplayProgressInfoMoveLimitView::RefreshMoveLimitItemList() {
    GameplayPlayLimitMoveData* moves = MoveData();
    if (!moves)
        return;
    for (auto& ref : _items)
        if (GameplayMoveLimitItemUI* item = ref.get()) {
            // Goes by the item's own index and not its place in the list, which differ if the
            // factory returned null for an earlier one.
            item->UpdateMoveItemUIData(item->Index() < moves->MoveCount);
            item->RefreshActiveState();
        }
}

// The items are only switched off here; the next InitContent destroys them and makes a new row.
void GameplayProgressInfoMoveLimitView::OnHide() {
    for (auto& ref : _items)
        if (GameplayMoveLimitItemUI* item = ref.get())
            item->gameObject().SetActive(false);
}

void GameplayProgressInfoMoveLimitView::OnAddEvents() {
    OnRemoveEvents();
    auto moves = MovesOf(_model.get());
    if (!moves)
        return;
    _subscribed = moves;
    _token = moves->MoveCountUpdatedEvent.Add(
        [this](GameplayPlayLimitMoveData*, const framework::ZEventArgs&) { RefreshMoveLimitItemList(); });
}

void GameplayProgressInfoMoveLimitView::OnRemoveEvents() {
    if (_subscribed)
        _subscribed->MoveCountUpdatedEvent.Remove(_token);
    _subscribed.reset();
    _token = {};
}

bool GameplayProgressInfoMoveLimitController::IsMoveCountReachedToZero() const {
    auto moves = MovesOf(_model.get());
    // A round without a move limit gives false, so zero is reported only where moves are counted.
    return moves && moves->MoveCount == 0;
}
