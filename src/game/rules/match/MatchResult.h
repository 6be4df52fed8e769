/*
 * Pairs each outcome of a switch with its text name; Denied is zero, so a value-initialised result
 * reads as denied.
 */
#pragma once
// How a switch ended.
#include "framework/core/ZEnum.h"

enum class MatchResult { Denied = 0, DefaultMatch = 1, SpecialComboMatch = 2 };

template <>
struct framework::ZEnumTable<MatchResult> {
    static constexpr ZEnumEntry<MatchResult> entries[] = {
        {MatchResult::Denied, "Denied"},
        {MatchResult::DefaultMatch, "DefaultMatch"},
        {MatchResult::SpecialComboMatch, "SpecialComboMatch"}};
};
