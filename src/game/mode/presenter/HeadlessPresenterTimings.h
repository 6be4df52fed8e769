#pragma once
// The durations a headless derby's stand-in views use where the timing table has none: they belong to the
// art of the game scene (the flag's clips, the trail renderer's own trail time). Everything else they
// play comes from GameplayAnimationConfig.
struct HeadlessPresenterTimings {
    // How long a trail's drawn tail lingers; a trail reaches the horse 1 s plus this after it is shown.
    float TrailTime = 0.2f;
    // The checkered flag's opening and closing clips; the closing clip's middle is half way through.
    float FlagOpenDuration = 1.0f;
    float FlagCloseDuration = 1.0f;
};
