#pragma once
#include <memory>

#include "data/config/economy/MatchConfigData.h"
#include "framework/core/ZModuleData.h"

class BoardData;

class GameplaySwitchVerifyModuleData final : public framework::ZModuleData {
public:
    GameplaySwitchVerifyModuleData(std::shared_ptr<::BoardData> boardData,
                                   std::shared_ptr<const ::MatchConfigData> matchConfigData)
        : BoardData(std::move(boardData)), MatchConfigData(std::move(matchConfigData)) {}

    std::shared_ptr<::BoardData> BoardData;
    // Held for the round but not read: a line is three tiles or more, whatever it says.
    std::shared_ptr<const ::MatchConfigData> MatchConfigData;
};
