/*
 * Draws one round entry with two containers, one for the current round and one for the others,
 * switched so that one is on at a time. SetData only stores the id and flags; Init applies them at
 * once, while Refresh applies them later, with a pop when the item becomes current. Hiding shrinks
 * the item and then deactivates it, which is why Init restores the full scale.
 */
#include "presentation/game/progress/GameplayRoundItemUI.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "framework/core/ZExtensions.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "services/assets/ColorProvider.h"

namespace {
constexpr float kHideScale = 0.01f;
constexpr float kHideDuration = 0.32f;

// Sets the colour, keeping the alpha the template gave.
void Tint(engine::Image& image, const std::string& hex) {
    const float alpha = image.color().a;
    framework::ZExtensions::SetColor(image, hex);
    image.SetColor(image.color().WithAlpha(alpha));
}
}  // namespace

void GameplayRoundItemUI::SetData(std::string roundId, bool isActive, bool isItemFromPreviousRound) {
    _roundId = std::move(roundId);
    _isActive = isActive;
    _isItemFromPreviousRound = isItemFromPreviousRound;
}

void GameplayRoundItemUI::SwitchContainers() {
    if (_parts.activeContainer)
        _parts.activeContainer->gameObject().SetActive(_isActive);
    if (_parts.inactiveContainer)
        _parts.inactiveContainer->gameObject().SetActive(!_isActive);
}

void GameplayRoundItemUI::Init() {
    transform().SetLocalScale({1, 1, 1});
    // Switching here leaves the containers in agreement with the flag, so RefreshActiveState below
    // finds nothing to do and a new item appears without a pop.
    SwitchContainers();
    for (auto* text : {_parts.activeText, _parts.inactiveText})
        if (text)
            text->SetText(_roundId);
    RefreshColors();
    RefreshActiveState();
}

void GameplayRoundItemUI::Refresh() {
    RefreshColors();
    RefreshActiveState();
}

void GameplayRoundItemUI::RefreshColors() {
    // Worked out even for the current round, so the inactive container has the right colours when
    // it is next switched on.
    _backgroundHex = app::ColorProvider::GetInactiveRoundItemBGHex(_isItemFromPreviousRound);
    _textHex = app::ColorProvider::GetInactiveRoundItemTextHex(_isItemFromPreviousRound);
    if (_parts.inactiveBackground)
        Tint(*_parts.inactiveBackground, _backgroundHex);
    if (_parts.inactiveText)
        _parts.inactiveText->SetTextColor(_textHex);
}

void GameplayRoundItemUI::RefreshActiveState() {
    engine::Transform* active = _parts.activeContainer;
    engine::Transform* inactive = _parts.inactiveContainer;
    // A container that is already on means the change was made before, so repeated refreshes do
    // not restart the pop.
    if (_isActive && active && !active->gameObject().activeSelf()) {
        engine::Tweens::Complete(active);
        SwitchContainers();
        const float d = GameplayAnimationConfig::PROGRESS_ROUND_ACTIVE_DURATION;
        engine::Sequence pop = engine::Sequence::Create();
        // Grows to 1.15 and settles back to 1: with d at 1 s the second part starts at 0.66 s and
        // ends at 0.99 s. The container is the sequence's target, which lets the Complete call
        // above find a pop still running.
        pop.Insert(0, engine::Tweens::Scale(*active, 1.15f, 0.66f * d).SetEase(engine::Ease::OutCubic))
            .Insert(0.66f * d, engine::Tweens::Scale(*active, 1.0f, 0.33f * d).SetEase(engine::Ease::InCubic))
            .SetTarget(active);
    } else if (!_isActive && inactive && !inactive->gameObject().activeSelf()) {
        engine::Tweens::Complete(inactive);
        SwitchContainers();
    }
}

void GameplayRoundItemUI::PlayHideAnimation() {
    // The list may destroy this item while it shrinks, so the completion tests a Ref instead of
    // using this.
    engine::Ref<GameplayRoundItemUI> self(this);
    engine::Tweens::Scale(transform(), kHideScale, kHideDuration)
        .OnComplete([self] {
            if (GameplayRoundItemUI* item = self.get())
                item->gameObject().SetActive(false);
        })
        .SetTarget(this);
}
