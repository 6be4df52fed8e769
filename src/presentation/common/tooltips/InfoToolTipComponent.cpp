/*
 * Builds two hidden bubbles, one above and one below an anchor point, and shows the one that the
 * data's direction asks for. Show runs in steps: it switches the bubble on, fills in its text,
 * moves it to the point at zero scale and starts the pop-in. The transform picked in the third
 * step is kept for the fourth, and the sequence is kept so that Hide can finish it early. SetData
 * has to come before Show, because without data both bubbles stay off and nothing is animated.
 */
#include "presentation/common/tooltips/InfoToolTipComponent.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using engine::RectTransform;
using engine::Vec2;
using presentation::KitFactory;

constexpr Vec2 kBubbleSize{640, 240};
// Where the bubble's tail ends, from the bubble's right edge: the bubble's origin, put on the tapped
// point. The bubble lies to the left of it, so a button near the screen's right edge keeps it in view.
constexpr float kTailTipX = 36;
// The tail's share of the bubble's height; the text keeps to the rest.
constexpr float kTailHeight = 50;
constexpr float kTextInset = 34;
constexpr float kTextSize = 34;
const engine::Color kText = engine::Color::FromBytes(42, 24, 72);

struct Bubble {
    RectTransform* root = nullptr;
    engine::Text* text = nullptr;
};

// The tail points down from an upper bubble and, flipped, up to a lower one.
Bubble BuildBubble(const KitFactory& kit, RectTransform* parent, const char* name, bool below) {
    RectTransform* root = RectTransform::Create(name, parent);
    root->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    root->SetSizeDelta(kBubbleSize);
    // The pivot marks the tail's tip. Across it is 1 - 36 / 640 = 0.94375; upwards it is 0 for the
    // upper bubble, which rises from the point, and 1 for the lower one, which hangs from it.
    root->SetPivot({1 - kTailTipX / kBubbleSize.x, below ? 1.0f : 0.0f});
    RectTransform* face = KitFactory::Stretch("Face", root);
    engine::Image* image = kit.Panel(face, presentation::KitPanel::Panel);
    image->SetSprite(kit.Sprite("Image_Panel_Tooltip"));
    // The sprite's tail hangs from its lower left: mirrored to the right, and upside down for a bubble
    // below the point.
    face->SetLocalScale({-1, below ? -1.0f : 1.0f, 1});
    // The text hangs on the root and not on the face, whose negative scale would mirror the
    // letters too.
    RectTransform* textRt = KitFactory::Stretch("Text", root);
    // The upper bubble's text keeps 50 + 34 * 0.6 = 70.4 from the bottom and 20.4 from the top,
    // which leaves 149.2 of the 240 height. The lower bubble swaps the two insets.
    textRt->SetOffsetMin({kTextInset, (below ? 0 : kTailHeight) + kTextInset * 0.6f});
    textRt->SetOffsetMax({-kTextInset, -((below ? kTailHeight : 0) + kTextInset * 0.6f)});
    engine::Text* text = KitFactory::Body(textRt, "", kTextSize, kText);
    text->alignment = engine::TextAnchor::MiddleCenter;
    root->gameObject().SetActive(false);
    return {root, text};
}

}  // namespace

InfoToolTipComponent* InfoToolTipComponent::Build(engine::Transform* parent) {
    return Build(parent, StorePopupLook::Kit());
}

InfoToolTipComponent* InfoToolTipComponent::Build(engine::Transform* parent, const KitFactory& kit) {
    RectTransform* root = KitFactory::Stretch(PresentationConfig::INFO_TOOL_TIP_VIEW, parent);
    auto* component = root->gameObject().AddComponent<InfoToolTipComponent>();
    Bubble upper = BuildBubble(kit, root, "UpperLeftBubble", false);
    Bubble lower = BuildBubble(kit, root, "DownLeftBubble", true);
    component->_goUpperLeftBubble = &upper.root->gameObject();
    component->_txtDescriptionUpperLeft = upper.text;
    component->_goDownLeftBubble = &lower.root->gameObject();
    component->_txtDescriptionDownLeft = lower.text;
    return component;
}

void InfoToolTipComponent::Show() {
    InitContainers();
    InitText();
    InitTransform();
    InitAnimation();
}

// Only the pop-in is ended here: the bubble stays active, and removing it is left to the owner, as
// InfoToolTipContainer does by clearing its node.
void InfoToolTipComponent::Hide() {
    // A bubble taken away during its pop-in still ends at full size.
    if (_showSequence.IsActive())
        _showSequence.Kill(true);
}

void InfoToolTipComponent::InitContainers() {
    // Both bubbles go off first, so a second Show with another direction doesn't leave the earlier
    // one up.
    if (_goUpperLeftBubble)
        _goUpperLeftBubble->SetActive(false);
    if (_goDownLeftBubble)
        _goDownLeftBubble->SetActive(false);
    if (!_data)
        return;
    if (_data->DirectionType == InfoToolTipDirectionType::DownLeft && _goDownLeftBubble)
        _goDownLeftBubble->SetActive(true);
    else if (_data->DirectionType == InfoToolTipDirectionType::UpperLeft && _goUpperLeftBubble)
        _goUpperLeftBubble->SetActive(true);
}

void InfoToolTipComponent::InitText() {
    if (!_data)
        return;
    if (_data->DirectionType == InfoToolTipDirectionType::DownLeft && _txtDescriptionDownLeft)
        _txtDescriptionDownLeft->SetText(_data->Info);
    else if (_data->DirectionType == InfoToolTipDirectionType::UpperLeft && _txtDescriptionUpperLeft)
        _txtDescriptionUpperLeft->SetText(_data->Info);
}

void InfoToolTipComponent::InitTransform() {
    if (!_data)
        return;
    // Every direction but DownLeft picks the upper bubble here, even one for which InitContainers
    // has switched on neither.
    engine::GameObject* bubble = _data->DirectionType == InfoToolTipDirectionType::DownLeft
                                     ? _goDownLeftBubble.get()
                                     : _goUpperLeftBubble.get();
    _currentAnimationTransform = bubble ? &bubble->transform() : nullptr;
    if (engine::Transform* t = _currentAnimationTransform.get()) {
        // SetPosition places the pivot, so the tail's tip lands on the given point whatever the
        // bubble's size.
        t->SetPosition(_data->Position);
        t->SetLocalScale({0, 0, 1});
    }
}

void InfoToolTipComponent::InitAnimation() {
    engine::Transform* t = _currentAnimationTransform.get();
    if (!t)
        return;
    // The two steps share this duration: 35% of it to grow from nothing to 0.8, and the remaining
    // 65% to reach full size.
    constexpr float d = PresentationConfig::INFO_TOOL_TIP_ANIMATION_DURATION;
    // The completion callback holds a Ref and checks it instead of keeping the raw pointer, since
    // the bubble may be gone by the time it runs.
    engine::Ref<engine::Transform> target = t;
    _showSequence = engine::Sequence::Create()
                        .Append(engine::Tweens::Scale(*t, 0.8f, 0.35f * d).SetEase(engine::Ease::InSine))
                        .Append(engine::Tweens::Scale(*t, 1.0f, 0.65f * d).SetEase(engine::Ease::OutSine))
                        .OnComplete([target] {
                            if (engine::Transform* bubble = target.get())
                                bubble->SetLocalScale({1, 1, 1});
                        })
                        .SetTarget(this);
}

bool InfoToolTipComponent::IsUpperLeftShown() const {
    return _goUpperLeftBubble && _goUpperLeftBubble->activeSelf();
}

bool InfoToolTipComponent::IsDownLeftShown() const {
    return _goDownLeftBubble && _goDownLeftBubble->activeSelf();
}

// Answers from the bubble that is active now, not from the data, so the result is empty before
// Show.
std::string InfoToolTipComponent::ShownText() const {
    if (IsDownLeftShown() && _txtDescriptionDownLeft)
        return _txtDescriptionDownLeft->text();
    if (IsUpperLeftShown() && _txtDescriptionUpperLeft)
        return _txtDescriptionUpperLeft->text();
    return {};
}
