#pragma once
// The praise title over the board after a swipe that blasts many tiles at once: "Amazing" for 4 tiles up
// to "Unbelievable" for 8 and more, each with its own sound. The animator's "Show" pops the title in and
// takes it away again; a new title hides the one showing first.
#include <array>
#include <optional>
#include "engine/core/GameObject.h"
#include "services/scenes/TimelineAnimator.h"

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/rules/match/GameplayAnimationConfig.h"

namespace engine {
class GameObject;
}
namespace app {
class TimelineAnimator;
}

class GameplayBlastTitleAnimationView : public engine::Component {
public:
    static constexpr std::size_t TitleCount = 5;

    // The title a blast of that many tiles earns; none below the shortest praised length.
    static std::optional<BlastTitle> TitleFor(int blastLength);
    static const char* SoundOf(BlastTitle title);

    void SetParts(engine::GameObject* container, std::array<engine::GameObject*, TitleCount> titles,
                  app::TimelineAnimator* animator);
    void Init() { Reset(); }
    void Reset();
    void PlayTitleAnimation(int blastLength);

    // The title showing now, if any.
    std::optional<BlastTitle> ShownTitle() const;

protected:
    bool WantsUpdate() const override { return false; }

private:
    engine::Ref<engine::GameObject> _container;
    std::array<engine::Ref<engine::GameObject>, TitleCount> _titles;
    engine::Ref<app::TimelineAnimator> _animator;
};
