/*
 * Names the four swipe directions and gives the framework's enum table a text for each.
 */
#pragma once
// The direction of a swipe on the board.
#include "framework/core/ZEnum.h"

enum class InputDirection { Up = 0, Down = 1, Left = 2, Right = 3 };

template <>
struct framework::ZEnumTable<InputDirection> {
    // A direction added to the enum needs its entry here as well.
    static constexpr ZEnumEntry<InputDirection> entries[] = {{InputDirection::Up, "Up"},
                                                             {InputDirection::Down, "Down"},
                                                             {InputDirection::Left, "Left"},
                                                             {InputDirection::Right, "Right"}};
};
