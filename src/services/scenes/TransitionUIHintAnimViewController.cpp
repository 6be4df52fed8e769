/*
 * Fades and scales the hint cards through two timeline states that share one pose function. Waking
 * registers the states on the object's animator, and playing one feeds its elapsed time into the
 * pose. Layer weights decide which card is shown, so the layer should be chosen before a state
 * plays. Cards and weights are parallel arrays.
 */
#include "services/scenes/TransitionUIHintAnimViewController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace app {

namespace {
constexpr float kAppearSeconds = 0.6f;
constexpr float kDisappearSeconds = 0.3f;
}  // namespace

void TransitionUIHintAnimViewController::Awake() {
    TimelineAnimator* animator = gameObject().GetComponent<TimelineAnimator>();
    if (!animator)
        animator = gameObject().AddComponent<TimelineAnimator>();
    TimelineAnimator::State appear;
    appear.name = HintAppear;
    appear.duration = kAppearSeconds;
    // Full visibility comes at 70% of the state, 0.42 of its 0.6 seconds; the card then holds
    // still until the finish event at the end.
    appear.pose = [this](float t) { Pose(std::min(1.0f, t / (kAppearSeconds * 0.7f))); };
    appear.events = {{kAppearSeconds, [this] { OnAnimationFinished(); }}};
    animator->AddState(std::move(appear));
    TimelineAnimator::State disappear;
    disappear.name = HintDisappear;
    disappear.duration = kDisappearSeconds;
    disappear.pose = [this](float t) { Pose(1.0f - t / kDisappearSeconds); };
    animator->AddState(std::move(disappear));
}

void TransitionUIHintAnimViewController::SetLayers(std::vector<engine::GameObject*> cards) {
    _layers = std::move(cards);
    // Sized with the cards so that posing can index both by the same position.
    _weights.assign(_layers.size(), 0.0f);
    if (!_weights.empty())
        _weights[0] = 1.0f;
}

float TransitionUIHintAnimViewController::LayerWeight(int layer) const {
    return layer >= 0 && layer < static_cast<int>(_weights.size()) ? _weights[static_cast<std::size_t>(layer)]
                                                                   : 0.0f;
}

std::string TransitionUIHintAnimViewController::CurrentLayerName() const {
    return _currentLayer < static_cast<int>(_layers.size()) &&
                   _layers[static_cast<std::size_t>(_currentLayer)]
               ? _layers[static_cast<std::size_t>(_currentLayer)]->name()
               : std::string();
}

void TransitionUIHintAnimViewController::InitLayerWeight(const std::string& layerName) {
    _currentLayer = 0;
    if (!layerName.empty())
        for (std::size_t i = 0; i < _layers.size(); ++i)
            if (_layers[i] && _layers[i]->name() == layerName) {
                _currentLayer = static_cast<int>(i);
                break;
            }
    std::fill(_weights.begin(), _weights.end(), 0.0f);
    if (_currentLayer < static_cast<int>(_weights.size()))
        _weights[static_cast<std::size_t>(_currentLayer)] = 1.0f;
}

void TransitionUIHintAnimViewController::Pose(float visible) {
    visible = std::clamp(visible, 0.0f, 1.0f);
    for (std::size_t i = 0; i < _layers.size(); ++i) {
        engine::GameObject* card = _layers[i];
        if (!card)
            continue;
        const bool shown = _weights[i] > 0;
        // Activity follows the weight and not the visibility, so a fully faded card stays active.
        card->SetActive(shown);
        if (!shown)
            continue;
        if (auto* group = card->GetComponent<engine::CanvasGroup>())
            group->alpha = visible;
        // Scale runs from 0.8 to 1 with visibility: 0.5 gives 0.9.
        const float s = 0.8f + 0.2f * visible;
        card->transform().SetLocalScale({s, s, 1});
    }
}

void TransitionUIHintAnimViewController::PlayAppearAnimation() {
    // Without an animator the request is dropped, and no finish event follows.
    if (TimelineAnimator* animator = Animator())
        animator->Play(HintAppear);
}

void TransitionUIHintAnimViewController::PlayDisappearAnimation() {
    if (TimelineAnimator* animator = Animator())
        animator->Play(HintDisappear);
}

}  // namespace app
