/*
 * Looks the animator up lazily; a null result is not kept, so the next call searches again.
 */
#include "services/scenes/AnimViewController.h"

#include "engine/core/GameObject.h"

namespace app {

TimelineAnimator* AnimViewController::Animator() {
    if (!_animator)
        _animator = gameObject().GetComponent<TimelineAnimator>();
    return _animator;
}

}  // namespace app
