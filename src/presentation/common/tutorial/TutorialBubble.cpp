/*
 * Animates a bubble through its local scale and times the text to match: the delay in ShowWords is
 * as long as the growth in PopIn, so a caller that starts both together gets its words on a bubble
 * of full size.
 */
#include "presentation/common/tutorial/TutorialBubble.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "framework/core/ZMono.h"
#include "managers/tutorial/TutorialConfig.h"
#include "presentation/common/widgets/TypewriterText.h"

void TutorialBubble::PopIn(engine::Transform& container) {
    // Zeroed before the activation, or the bubble would show at its old scale first.
    container.SetLocalScale({0, 0, 0});
    container.gameObject().SetActive(true);
    engine::Tweens::Scale(container, 1.0f, TutorialConfig::INFO_BUBBLE_SHOW_ANIMATION_DURATION)
        .SetEase(engine::Ease::OutBack);
}

void TutorialBubble::ShrinkAway(engine::Transform& container, std::function<void()> hidden) {
    container.SetLocalScale({1, 1, 1});
    engine::Tweens::Scale(container, 0.0f, TutorialConfig::INFO_BUBBLE_HIDE_ANIMATION_DURATION)
        .SetEase(engine::Ease::InBack)
        .OnComplete(std::move(hidden));
}

void TutorialBubble::ShowWords(engine::Text& text, TypewriterText* typewriter, const std::string& words,
                               engine::LifetimeToken owner) {
    if (typewriter)
        typewriter->ShowText(words, true);
    else
        text.SetText(words);
    if (text.gameObject().activeSelf()) {
        if (typewriter)
            typewriter->StartShowingText();
        return;
    }
    // The call runs later, so it holds Refs and asks each one again instead of keeping bare
    // pointers. Without a typewriter the text is only switched on.
    engine::Ref<engine::Text> textRef = &text;
    engine::Ref<TypewriterText> typewriterRef = typewriter;
    framework::ZMono::Call(
        [textRef, typewriterRef] {
            if (engine::Text* t = textRef.get())
                t->gameObject().SetActive(true);
            if (TypewriterText* w = typewriterRef.get())
                w->StartShowingText();
        },
        TutorialConfig::INFO_BUBBLE_SHOW_ANIMATION_DURATION, std::move(owner));
}
