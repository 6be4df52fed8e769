#pragma once
// The record of the trophy road popup: whether it scrolls to a level on opening, and which one.
#include <string>
#include <utility>

#include "framework/ui/ZPopupData.h"

class TrophyProgressPopupData final : public framework::ZPopupData {
public:
    TrophyProgressPopupData(bool allowSnapToTrophyLevel, std::string snapToTrophyId)
        : AllowSnapToTrophyLevel(allowSnapToTrophyLevel), SnapToTrophyId(std::move(snapToTrophyId)) {}

    bool AllowSnapToTrophyLevel = false;
    // The id of the trophy level to scroll to.
    std::string SnapToTrophyId;
};
