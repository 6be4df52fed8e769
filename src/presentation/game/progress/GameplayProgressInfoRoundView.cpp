/*
 * Builds the list from the derby's round configs through the factory, and marks each item as
 * current, earlier or upcoming by comparing its id with that of the model's round. InitContent
 * throws the former items away and builds new ones, while RefreshRoundItemList keeps them and
 * recomputes their flags from the ids they hold. The stored references can turn empty, so the
 * loops test each one before use.
 */
#include "presentation/game/progress/GameplayProgressInfoRoundView.h"

#include <charconv>

#include <fmt/format.h>
#include "engine/core/GameObject.h"

#include "engine/core/Console.h"

void GameplayProgressInfoRoundView::SetParts(engine::Transform* itemContainer, ItemFactory makeItem) {
    _itemContainer = itemContainer;
    _makeItem = std::move(makeItem);
}

std::optional<int> GameplayProgressInfoRoundView::ParseRoundId(const std::string& id) {
    int value = 0;
    const char* end = id.data() + id.size();
    const auto [at, error] = std::from_chars(id.data(), end, value);
    // Parsing stops at the first character that is not a digit, so the end check is what rejects
    // "12a" instead of reading it as 12. A number too large for int comes back as an error.
    if (id.empty() || error != std::errc{} || at != end)
        return std::nullopt;
    return value;
}

// An id that is not a number is never "played before": it keeps the upcoming look instead of
// stopping the list.
bool GameplayProgressInfoRoundView::IsBefore(const std::string& id, const std::string& current) {
    const auto a = ParseRoundId(id);
    const auto b = ParseRoundId(current);
    if (!a || !b) {
        engine::Console::Warning(
            fmt::format("Round list: round id '{0}' or '{1}' is not a whole number", id, current));
        return false;
    }
    // Compared as numbers, since as text "10" would come before "9".
    return *a < *b;
}

std::string GameplayProgressInfoRoundView::CurrentRoundId() const {
    if (!_model || !_model->Data || !_model->Data->RoundData)
        return {};
    const auto config = _model->Data->RoundData->ConfigData;
    return config ? config->Id : std::string{};
}

// The items of an earlier showing go, so a long derby does not pile up hidden items.
void GameplayProgressInfoRoundView::ClearItems() {
    for (auto& item : _items)
        if (GameplayRoundItemUI* alive = item.get()) {
            // Detaching first takes the old item out of the container at once, whenever the
            // destruction itself takes effect.
            alive->transform().SetParent(nullptr, false);
            engine::GameObject::Destroy(&alive->gameObject());
        }
    _items.clear();
}

void GameplayProgressInfoRoundView::InitContent() {
    // Done ahead of the checks, so missing data leaves an empty list rather than the items of an
    // earlier showing.
    ClearItems();
    if (!_model || !_model->Data || !_model->Data->Derby || !_makeItem || !_itemContainer)
        return;
    const std::string current = CurrentRoundId();
    const auto& configs = _model->Data->Derby->RoundConfigDataList;
    const int count = static_cast<int>(configs.size());
    _items.reserve(configs.size());
    for (int i = 0; i < count; ++i) {
        const auto& config = configs[static_cast<std::size_t>(i)];
        if (!config)
            continue;
        // The index and count are those of the config list, null entries included: if the second
        // of three is null, the factory gets 0 and 2, both with a count of 3.
        GameplayRoundItemUI* item = _makeItem(_itemContainer.get(), i, count);
        if (!item)
            continue;
        // Init draws from the stored id and flags, so SetData has to come first.
        item->SetData(config->Id, config->Id == current, IsBefore(config->Id, current));
        item->gameObject().SetActive(true);
        item->Init();
        _items.emplace_back(item);
    }
}

void GameplayProgressInfoRoundView::RefreshRoundItemList() {
    const std::string current = CurrentRoundId();
    for (auto& ref : _items)
        if (GameplayRoundItemUI* item = ref.get()) {
            item->SetData(item->RoundId(), item->RoundId() == current, IsBefore(item->RoundId(), current));
            item->Refresh();
        }
}

void GameplayProgressInfoRoundView::PlayHideAnimation() {
    GameplayProgressInfoInnerView::PlayHideAnimation();
    for (auto& ref : _items)
        if (GameplayRoundItemUI* item = ref.get())
            item->PlayHideAnimation();
}
