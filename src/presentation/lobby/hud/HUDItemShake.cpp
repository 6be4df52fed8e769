/*
 * Builds the shake as one sequence, with the content's moves and the shine's fades placed at fixed
 * times on it, and ends it early on request. Play returns the sequence, and the caller keeps it to
 * hand back to Stop.
 */
#include "presentation/lobby/hud/HUDItemShake.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

engine::Sequence HUDItemShake::Play(engine::RectTransform* content, engine::Image* shine) {
    if (!content)
        return {};
    // The old shake is completed rather than just cut off, so that y0 is read at the resting
    // height; read in mid-bob, it would shift every later move.
    engine::Tweens::Kill(content, true);
    const float y0 = content->position().y;
    engine::Sequence shake = engine::Sequence::Create();
    const float offsets[] = {Amplitude, -Amplitude, Amplitude, -Amplitude, Amplitude, -Amplitude, 0};
    float at = 0;
    // The moves start at 0, 0.1 and so on to 0.6 s, each aiming at an absolute height around y0.
    // The last offset is 0, so the content is back at y0 at 0.7 s.
    for (float offset : offsets) {
        shake.Insert(
            at, engine::Tweens::MoveY(*content, y0 + offset, StepDuration).SetEase(engine::Ease::Linear));
        at += StepDuration;
    }
    if (shine) {
        engine::Tweens::Kill(shine);
        shine->SetColor(shine->color().WithAlpha(0));
        shake.Insert(
            0, engine::Tweens::Fade(*shine, ShineAlpha, ShineFadeDuration).SetEase(engine::Ease::Linear));
        // The shine fades in from 0 to 0.2 s, holds, and fades out from 0.4 to 0.6 s, before the
        // last move ends.
        shake.Insert(ShineFadeOutAt,
                     engine::Tweens::Fade(*shine, 0, ShineFadeDuration).SetEase(engine::Ease::Linear));
        engine::Ref<engine::Image> shineRef = shine;
        shake.OnStart([shineRef] {
            if (shineRef)
                shineRef->gameObject().SetActive(true);
        });
        shake.OnComplete([shineRef] {
            if (shineRef)
                shineRef->gameObject().SetActive(false);
        });
    }
    shake.SetTarget(content);
    return shake;
}

void HUDItemShake::Stop(engine::Sequence& shake, engine::RectTransform* content, engine::Image* shine) {
    // Killing with completion puts the content at its final height instead of leaving it in
    // mid-bob.
    if (shake.IsActive())
        shake.Kill(true);
    shake = {};
    (void)content;
    if (shine)
        shine->gameObject().SetActive(false);
}
