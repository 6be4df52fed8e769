#pragma once
// The booster card's look by state: at rest for a card that is not the chosen one, a slow pulse of the
// booster's tile for the selected card. It plays the state on the animator of its own object, and does
// nothing when that state is already playing, so a redraw never restarts the pulse.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "presentation/lobby/booster/BoosterItemHelper.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class BoosterItemAnimViewController : public engine::Component {
public:
    static constexpr const char* NormalState = "NormalState";
    static constexpr const char* SelectedState = "SelectedState";
    // The selected card's tile grows by this much and back, once per period.
    static constexpr float SelectedPulseScale = 1.06f;
    static constexpr float SelectedPulsePeriod = 1.2f;

    // The states of the card's animator; they move the card's child named tilePath.
    static std::shared_ptr<const engine::AnimatorController> Controller(const char* tilePath);

    void PlayNormalStateAnimation();
    void PlaySelectedStateAnimation();
    // Back to the rest pose and the animator's first state.
    void RebindAnimator();
    // Normal and Locked rest, Selected pulses, UnlockNow leaves whatever plays.
    void RefreshState(BoosterItemState state);

protected:
    void Awake() override;
    bool WantsUpdate() const override { return false; }

private:
    engine::Animator* Animator();
    void Play(const char* state, int hash);

    engine::Ref<engine::Animator> _animator;
    int _normalStateAnimHash = 0;
    int _selectedStateAnimHash = 0;
};
