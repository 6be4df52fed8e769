/*
 * Ties the star ranks to ascending numbers and to text names through the ZEnumTable
 * specialisation, so a new rank needs both an enumerator and a table entry.
 */
#pragma once
// The star ranks that order the boosters (bronze lowest).
#include "framework/core/ZEnum.h"

enum class StarRank { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3 };

template <>
struct framework::ZEnumTable<StarRank> {
    static constexpr ZEnumEntry<StarRank> entries[] = {{StarRank::Bronze, "Bronze"},
                                                       {StarRank::Silver, "Silver"},
                                                       {StarRank::Gold, "Gold"},
                                                       {StarRank::Diamond, "Diamond"}};
};
