/*
 * Jolts the object by a fresh random offset each update, shrinking linearly with the time left,
 * always around a remembered rest position.
 */
#include "services/screen/CameraShakeFeedbackPlayer.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace app {

void CameraShakeFeedbackPlayer::PlayFeedbacks() {
    // A restart in mid-shake keeps the old rest position; reading it then would take in the
    // current jolt.
    if (!IsPlaying())
        _rest = transform().localPosition();
    _remaining = Duration;
}

void CameraShakeFeedbackPlayer::Update() {
    if (!IsPlaying())
        return;
    _remaining -= engine::Time::deltaTime();
    if (_remaining <= 0) {
        Stop();
        return;
    }
    const float strength = Amplitude * _intensity * (_remaining / Duration);
    _offset = {engine::Random::Range(-strength, strength), engine::Random::Range(-strength, strength), 0};
    transform().SetLocalPosition(_rest + _offset);
}

void CameraShakeFeedbackPlayer::Stop() {
    // An idle player leaves the object alone.
    if (_remaining > 0 || _offset.x != 0 || _offset.y != 0)
        transform().SetLocalPosition(_rest);
    _remaining = 0;
    _offset = {};
}

}  // namespace app
