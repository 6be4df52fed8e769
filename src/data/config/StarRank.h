#pragma once
// The star ranks that order the boosters (bronze lowest).
#include "framework/data/EnumCodec.h"

enum class StarRank { Bronze = 0, Silver = 1, Gold = 2, Diamond = 3 };

inline constexpr framework::EnumEntry<StarRank> kStarRankNames[] = {{StarRank::Bronze, "Bronze"},
                                                                    {StarRank::Silver, "Silver"},
                                                                    {StarRank::Gold, "Gold"},
                                                                    {StarRank::Diamond, "Diamond"}};
constexpr framework::EnumTable<StarRank> EnumTableOf(StarRank) {
    return {"StarRank", kStarRankNames};
}
