/*
 * Sets the drawing order of the box, stands and flags, and switches the flags on in Show and off
 * at the start or in Hide. Null renderers are skipped. Hide also empties the flag list, so a later
 * Show orders only the box and the stands.
 */
#include "presentation/game/race/GameplayRaceStartingBoxUI.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

void Apply(engine::SpriteRenderer* renderer, GameplayRaceStartingBoxUI::Sorting sorting) {
    if (!renderer)
        return;
    renderer->SetSortingLayerName(sorting.layer);
    renderer->SetSortingOrder(sorting.order);
}

}  // namespace

void GameplayRaceStartingBoxUI::Show() {
    for (engine::SpriteRenderer* flag : _flags)
        if (flag)
            flag->gameObject().SetActive(true);
    Apply(_box, BoxSorting(_racerCount));
    for (std::size_t i = 0; i < _stands.size(); ++i)
        Apply(_stands[i], StandSorting(static_cast<int>(i)));
    for (std::size_t i = 0; i < _flags.size(); ++i)
        Apply(_flags[i], FlagSorting(static_cast<int>(i)));
}

void GameplayRaceStartingBoxUI::PlayFlagStartInitAnimation() {
    // The flags drop as the gates open.
    for (engine::SpriteRenderer* flag : _flags) {
        // Counted before the null check, so the tally covers lanes without a flag picture too.
        ++_flagsStarted;
        if (flag)
            flag->gameObject().SetActive(false);
    }
}

void GameplayRaceStartingBoxUI::Hide() {
    for (engine::SpriteRenderer* flag : _flags)
        if (flag)
            flag->gameObject().SetActive(false);
    _flags.clear();
}
