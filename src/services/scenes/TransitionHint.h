/*
 * Holds the hint cards as a compile-time table and finds a card's layer name from its hint type.
 * The curtain's Build walks the table to make one card object per row, named after the layer. When
 * a hint transition starts, the curtain draws a type and passes the name found here to the hint
 * view.
 */
#pragma once
// The hint cards of the curtain: one per hint type, each teaching one feature of the game. A card's
// layer is named after its type.
#include <array>
#include <string>
#include <string_view>

#include "data/config/Config.h"

namespace app {

struct TransitionHintCard {
    TransitionHintAnimationType type;
    const char* layerName;
    const char* title;
    const char* text;
};

// The count is part of the type: a twelfth row needs it raised, and a row taken out needs it
// lowered, or the last row would hold null strings that Build turns into std::string.
inline constexpr std::array<TransitionHintCard, 11> kTransitionHintCards{{
    {TransitionHintAnimationType::Race, "Race", "Race to win",
     "Every tile you blast pushes your horse along the track."},
    {TransitionHintAnimationType::Booster, "Booster", "Boosters",
     "Blast tiles of your booster's colour to charge it."},
    {TransitionHintAnimationType::Stamina, "Stamina", "Stamina",
     "Feed your horse carrots: a horse in good condition keeps its pace."},
    {TransitionHintAnimationType::Rewards, "Rewards", "Rewards",
     "Finish on the podium to win gold and trophies."},
    {TransitionHintAnimationType::Combo, "Combo", "Combos",
     "Switch two special tiles to blast them together."},
    {TransitionHintAnimationType::VerticalThunder, "VerticalThunder", "Thunder",
     "Match five or more in a line to make a thunder tile."},
    {TransitionHintAnimationType::AngularBomb, "AngularBomb", "Bomb",
     "Match tiles in an L or T shape to make a bomb."},
    {TransitionHintAnimationType::HorizontalArrow, "HorizontalArrow", "Arrow",
     "Match four in a line to make an arrow tile: this one blasts its row."},
    {TransitionHintAnimationType::VerticalArrow, "VerticalArrow", "Arrow",
     "Match four in a line to make an arrow tile: this one blasts its column."},
    {TransitionHintAnimationType::TrophyPassView, "TrophyPassView", "Trophy road",
     "Trophies fill the road and unlock new derbies and boosters."},
    {TransitionHintAnimationType::BoosterRewardView, "BoosterRewardView", "Booster rewards",
     "Some trophy levels give you new boosters to race with."},
}};

// A linear search; the result points at a string literal, so it stays valid.
inline const char* TransitionHintLayerName(TransitionHintAnimationType type) {
    for (const auto& card : kTransitionHintCards)
        if (card.type == type)
            return card.layerName;
    // Empty rather than null, so a caller can assign it to a std::string.
    return "";
}

}  // namespace app
