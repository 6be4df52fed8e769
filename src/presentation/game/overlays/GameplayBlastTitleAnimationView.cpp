/*
 * Turns a blast length into one of five titles and shows that title's object inside a shared
 * container, with an animation and a sound. Each play starts from Reset, so at most one title
 * object is active afterwards. The enum value of a title doubles as its index in the title array,
 * which ties the order of the parts to the order of BlastTitle.
 */
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"

#include "engine/core/GameObject.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/scenes/TimelineAnimator.h"

std::optional<BlastTitle> GameplayBlastTitleAnimationView::TitleFor(int blastLength) {
    // The map must be sorted by rising length, since its front serves as the minimum and its back
    // as the title for lengths without an entry. A length missing in the middle would also get the
    // last title.
    const auto& map = GameplayAnimationConfig::BLAST_LENGTH_TITLE_MAP;
    if (blastLength < map.front().first)
        return std::nullopt;
    // Longer blasts than the map knows take its last title.
    for (const auto& [length, title] : map)
        if (length == blastLength)
            return title;
    return map.back().second;
}

const char* GameplayBlastTitleAnimationView::SoundOf(BlastTitle title) {
    switch (title) {
        case BlastTitle::Amazing:
            return "Game_BlastTitle_Amazing_SFXAudioData";
        case BlastTitle::Incredible:
            return "Game_BlastTitle_Incredible_SFXAudioData";
        case BlastTitle::Fantastic:
            return "Game_BlastTitle_Fantastic_SFXAudioData";
        case BlastTitle::Masterful:
            return "Game_BlastTitle_Masterful_SFXAudioData";
        case BlastTitle::Unbelievable:
            return "Game_BlastTitle_Unbelievable_SFXAudioData";
    }
    // Reached only by a value outside the five titles.
    return "";
}

void GameplayBlastTitleAnimationView::SetParts(engine::GameObject* container,
                                               std::array<engine::GameObject*, TitleCount> titles,
                                               app::TimelineAnimator* animator) {
    _container = container;
    // The caller must pass the objects in BlastTitle order, because PlayTitleAnimation indexes
    // this array with the enum value.
    for (std::size_t i = 0; i < TitleCount; ++i)
        _titles[i] = titles[i];
    _animator = animator;
}

void GameplayBlastTitleAnimationView::Reset() {
    if (app::TimelineAnimator* animator = _animator.get())
        animator->Rebind();
    if (engine::GameObject* container = _container.get())
        container->SetActive(false);
    for (auto& title : _titles)
        if (engine::GameObject* object = title.get())
            object->SetActive(false);
}

void GameplayBlastTitleAnimationView::PlayTitleAnimation(int blastLength) {
    // Runs before the length is checked, so a blast too short for a title still hides the one
    // showing.
    Reset();
    const std::optional<BlastTitle> title = TitleFor(blastLength);
    if (!title)
        return;
    // The title and its container are activated before "Show" starts, so the animation plays on
    // visible objects.
    if (engine::GameObject* object = _titles[static_cast<std::size_t>(*title)].get())
        object->SetActive(true);
    if (engine::GameObject* container = _container.get())
        container->SetActive(true);
    if (app::TimelineAnimator* animator = _animator.get())
        animator->Play("Show");
    GameSceneContext::Current().PlaySound(SoundOf(*title));
}

std::optional<BlastTitle> GameplayBlastTitleAnimationView::ShownTitle() const {
    // The container decides first: a title object left active under a hidden container does not
    // count as shown.
    if (!_container || !_container->activeSelf())
        return std::nullopt;
    for (std::size_t i = 0; i < TitleCount; ++i)
        if (_titles[i] && _titles[i]->activeSelf())
            return static_cast<BlastTitle>(i);
    return std::nullopt;
}
