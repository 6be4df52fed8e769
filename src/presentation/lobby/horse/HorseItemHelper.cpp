/*
 * Works out a card's state and the list's order from the horse data alone, keeping nothing between
 * calls.
 */
#include "presentation/lobby/horse/HorseItemHelper.h"

#include <algorithm>

HorseItemState HorseItemHelper::GetHorseItemState(const std::shared_ptr<HorseItemData>& activeHorse,
                                                  const std::shared_ptr<HorseItemData>& horse) {
    // Tested before ownership, so the horse in use is Selected whatever IsOwned says. A null horse
    // falls through to Locked.
    if (horse && activeHorse && horse->Id == activeHorse->Id)
        return HorseItemState::Selected;
    if (horse && horse->IsOwned)
        return HorseItemState::Normal;
    return HorseItemState::Locked;
}

std::vector<std::shared_ptr<HorseItemData>> HorseItemHelper::Order(
    const std::vector<std::shared_ptr<HorseItemData>>& horses) {
    // A horse without config ranks as 0.
    auto rarity = [](const std::shared_ptr<HorseItemData>& horse) {
        return horse && horse->ConfigData ? static_cast<int>(horse->ConfigData->Rarity) : 0;
    };
    std::vector<std::shared_ptr<HorseItemData>> owned, notOwned;
    for (const auto& horse : horses)
        if (horse)
            (horse->IsOwned ? owned : notOwned).push_back(horse);
    // Each run is sorted by itself: owned rarities 2, 0 and unowned 1, 0 come out as 0, 2, 0, 1.
    for (auto* run : {&owned, &notOwned})
        std::stable_sort(run->begin(), run->end(),
                         [&](const auto& a, const auto& b) { return rarity(a) < rarity(b); });
    owned.insert(owned.end(), notOwned.begin(), notOwned.end());
    return owned;
}
