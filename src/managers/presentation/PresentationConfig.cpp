#include "managers/presentation/PresentationConfig.h"

const std::string& PresentationConfig::GetInfoToolTipText(InfoToolTipType type) {
    static const std::string none;
    for (const auto& [kind, text] : InfoToolTipTextConfig)
        if (kind == type)
            return text;
    return none;
}

int PresentationConfig::GetHorseStaminaVisualBarCount(float stamina) {
    // A stamina below zero is an empty bar, not a full one.
    if (stamina < HorseStatusVisualBarConfig.front().second.Min)
        return HorseStatusVisualBarConfig.front().first;
    for (const auto& [bars, band] : HorseStatusVisualBarConfig)
        if (stamina >= band.Min && stamina < band.Max)
            return bars;
    return 7;
}

std::string PresentationConfig::GetStandingSuffix(int standing) {
    switch (standing) {
        case 1:
            return "st";
        case 2:
            return "nd";
        case 3:
            return "rd";
        default:
            return "th";
    }
}

Rarity PresentationConfig::GetHorseRatingInfoRarity(int horseOverallRating) {
    const float rating = static_cast<float>(horseOverallRating);
    for (const auto& [rarity, band] : HorseRatingInfoRarityConfig)
        if (rating >= band.Min && rating < band.Max)
            return rarity;
    // The best horses (a rating at the top of the scale or above it) are the rarest, not the commonest.
    if (rating >= HorseRatingInfoRarityConfig.back().second.Min)
        return HorseRatingInfoRarityConfig.back().first;
    return Rarity::Common;
}
