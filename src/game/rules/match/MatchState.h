#pragma once
// Where the player's board play of a round stands; the match module moves it, the booster module and the
// input read it.
#include <string_view>

#include "framework/core/ZEnum.h"

enum class MatchState {
    None = 0,
    WaitingInput = 1,
    SelectionDenied = 2,
    SelectionVerified = 3,
    InitialBoardShift = 4,
    ActivatingBooster = 5,
    UsingBooster = 6,
    WaitingOpponent = 7,
    BoardLocked = 8,
};

template <>
struct framework::ZEnumTable<MatchState> {
    static constexpr ZEnumEntry<MatchState> entries[] = {
        {MatchState::None, "None"},
        {MatchState::WaitingInput, "WaitingInput"},
        {MatchState::SelectionDenied, "SelectionDenied"},
        {MatchState::SelectionVerified, "SelectionVerified"},
        {MatchState::InitialBoardShift, "InitialBoardShift"},
        {MatchState::ActivatingBooster, "ActivatingBooster"},
        {MatchState::UsingBooster, "UsingBooster"},
        {MatchState::WaitingOpponent, "WaitingOpponent"},
        {MatchState::BoardLocked, "BoardLocked"},
    };
};

std::string_view ToString(MatchState state);
