#pragma once
// How the horse list reads a horse: its card's state against the horse in use, and the list's order,
// owned horses first, each run by rarity from Common to Legendary, horses of one rarity in the order
// of the stable.
#include <memory>
#include <vector>

#include "data/save/horse/HorseItemData.h"

enum class HorseItemState { Normal = 0, Selected = 1, Locked = 2 };

struct HorseItemHelper {
    static HorseItemState GetHorseItemState(const std::shared_ptr<HorseItemData>& activeHorse,
                                            const std::shared_ptr<HorseItemData>& horse);
    static std::vector<std::shared_ptr<HorseItemData>> Order(
        const std::vector<std::shared_ptr<HorseItemData>>& horses);
};
