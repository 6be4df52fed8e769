// The game scene's tutorial bubbles: the place logic, the pop and shrink, the typing, and the template.
#include "presentation/game/scene/GameTutorialInfoView.h"

#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/tutorial/TutorialBubble.h"
#include "presentation/common/widgets/TypewriterText.h"

namespace {

// Looks the manager up afresh at each call and gives null when no container exists.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Tutorial() : nullptr;
}

// The result is a bare pointer into data reached through the step, so the caller has to hold on to
// the step while using it. RefreshContent does this with its local copy. A missing step, config or
// UI part gives null.
const TutorialInfoData* InfoOf(const TutorialStepDataPtr& step) {
    const auto& config = step ? step->ConfigData : nullptr;
    return config && config->UIData ? config->UIData->InfoData.get() : nullptr;
}

// The gameplay and results places keep their bubble up from one step to the next.
bool IsGameplayOrGameEndPlace(int index) {
    // True for indices 0 to 5. The multiplier place (6), the booster place (7) and the -1 of an
    // unknown id all give false.
    return index >= 0 && index < GameTutorialInfoView::MultiplierPlace;
}

}  // namespace

// Array positions carry the meaning: entry i must be the bubble for PositionIds[i], with the
// booster's last.
void GameTutorialInfoView::SetPlaces(const std::array<Place, PlaceCount>& places) {
    for (int i = 0; i < PlaceCount; ++i) {
        _places[i].Container = places[i].Container;
        _places[i].Text = places[i].Text;
        _places[i].Typewriter = places[i].Typewriter;
    }
}

// The index found here is good for PositionIds, _places and kPlaces alike, as the three share one
// order. Callers test for -1 before indexing.
int GameTutorialInfoView::PlaceIndexOf(const std::string& positionId) {
    for (int i = 0; i < TextPlaceCount; ++i)
        if (positionId == PositionIds[i])
            return i;
    return -1;
}

engine::Transform* GameTutorialInfoView::GetContainer(TutorialInfoType infoType,
                                                      const std::string& positionId) const {
    // A booster step is told by its type alone, so its position id is not looked at.
    if (infoType == TutorialInfoType::Booster)
        return _places[BoosterPlace].Container.get();
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Container.get();
}

engine::Text* GameTutorialInfoView::GetTxtAnimator(const std::string& positionId) const {
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Text.get();
}

TypewriterText* GameTutorialInfoView::GetTypewriterCore(const std::string& positionId) const {
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Typewriter.get();
}

engine::Transform* GameTutorialInfoView::ContainerAt(int index) const {
    return index < 0 || index >= PlaceCount ? nullptr : _places[index].Container.get();
}

// Asks for the container's own active flag. A bubble that is shrinking still counts as shown,
// because it is switched off only when the shrink has ended.
bool GameTutorialInfoView::IsShown(int index) const {
    engine::Transform* container = ContainerAt(index);
    return container && container->gameObject().activeSelf();
}

// Runs at each show. With the seven text bubbles switched off first, RefreshContent cannot take
// its text-only path, so the current step's bubble pops in anew.
void GameTutorialInfoView::Init() {
    // The booster bubble keeps the state it was authored with.
    for (int i = 0; i < TextPlaceCount; ++i) {
        if (engine::Transform* container = _places[i].Container.get())
            container->gameObject().SetActive(false);
        if (engine::Text* text = _places[i].Text.get())
            text->gameObject().SetActive(false);
    }
    RefreshContent();
}

void GameTutorialInfoView::OnAddEvents() {
    // Dropping the old subscription first keeps a repeated call from following the steps twice.
    OnRemoveEvents();
    FollowSteps(Tutorial());
}

void GameTutorialInfoView::OnRemoveEvents() {
    StopFollowingSteps();
}

void GameTutorialInfoView::OnDestroy() {
    // The tweens are keyed by container, so they are stopped here before the view goes. A
    // container that is already gone is passed over.
    for (auto& place : _places)
        if (engine::Transform* container = place.Container.get())
            engine::Tweens::Kill(container);
}

// Ends the typing only. Unlike CompleteAllTweens, it leaves a bubble's pop or shrink running.
void GameTutorialInfoView::OnSkipTextAnimation() {
    for (auto& place : _places)
        if (TypewriterText* typewriter = place.Typewriter.get())
            typewriter->SkipTypewriter();
}

void GameTutorialInfoView::CompleteAllTweens() {
    for (auto& place : _places) {
        if (engine::Transform* container = place.Container.get())
            engine::Tweens::Complete(container);
        if (TypewriterText* typewriter = place.Typewriter.get())
            typewriter->SkipTypewriter();
    }
}

void GameTutorialInfoView::RefreshContent() {
    // Running animations are brought to their end before visibility is read, so the choices below
    // do not rest on a bubble caught halfway.
    CompleteAllTweens();
    bool anyShown = false;
    for (int i = 0; i < PlaceCount; ++i)
        anyShown = anyShown || IsShown(i);

    const TutorialStepDataPtr step = _model ? _model->StepData() : nullptr;
    const TutorialInfoData* info = InfoOf(step);
    // A step without active info still has to clear the screen, but only if something is up.
    if (!step || !info || !info->IsActive) {
        if (anyShown)
            PlayHideContentAnimation();
        return;
    }
    // Only a default info has a position and words of its own. For other types `placed` stays
    // null, which also skips the text refresh at the end.
    const auto* placed = info->InfoType == TutorialInfoType::Default
                             ? dynamic_cast<const TutorialDefaultInfoData*>(info)
                             : nullptr;
    const std::string positionId = placed ? placed->PositionId : std::string();
    bool targetShown = false;
    bool textOnly = false;
    if (info->InfoType == TutorialInfoType::Booster) {
        targetShown = IsShown(BoosterPlace);
    } else if (placed) {
        const int index = PlaceIndexOf(positionId);
        // With place 2 up and a step naming place 2, textOnly is set: nothing hides or pops, and
        // only the words change. With place 0 up instead, both flags stay false, so 0 shrinks away
        // and 2 pops in.
        if (IsGameplayOrGameEndPlace(index) && IsShown(index))
            textOnly = true;
        else
            targetShown = index == MultiplierPlace && IsShown(MultiplierPlace);
    }
    // On this path the target bubble is not up, so hiding all the shown ones cannot shrink the one
    // about to pop in.
    if (!textOnly && !targetShown) {
        if (anyShown)
            PlayHideContentAnimation();
        PlayShowContentAnimation(info->InfoType, positionId);
    }
    if (placed)
        RefreshInfoText(*placed);
}

void GameTutorialInfoView::PlayShowContentAnimation(TutorialInfoType infoType,
                                                    const std::string& positionId) {
    engine::Transform* container = GetContainer(infoType, positionId);
    // An id outside the seven has no container, so nothing pops in for it.
    if (!container)
        return;
    TutorialBubble::PopIn(*container);
}

void GameTutorialInfoView::PlayHideContentAnimation() {
    for (int i = 0; i < PlaceCount; ++i)
        PlayHideContentAnimation(i);
}

void GameTutorialInfoView::PlayHideContentAnimation(int index) {
    if (!IsShown(index))
        return;
    engine::Transform* container = _places[index].Container.get();
    // The callback runs when the shrink ends, by which time the view or its objects may be gone.
    // It therefore captures refs that it tests, and neither `this` nor a bare pointer.
    engine::Ref<engine::Transform> containerRef = container;
    engine::Ref<engine::Text> textRef = _places[index].Text;
    TutorialBubble::ShrinkAway(*container, [containerRef, textRef] {
        if (engine::Transform* c = containerRef.get()) {
            // Switched off before the scale goes back to 1, so the bubble does not flash at full
            // size. The reset undoes the shrink for the next showing.
            c->gameObject().SetActive(false);
            c->SetLocalScale({1, 1, 1});
        }
        if (engine::Text* t = textRef.get())
            t->gameObject().SetActive(false);
    });
}

void GameTutorialInfoView::RefreshInfoText(const TutorialDefaultInfoData& info) {
    engine::Text* text = GetTxtAnimator(info.PositionId);
    TypewriterText* typewriter = GetTypewriterCore(info.PositionId);
    // The typewriter may be null and is handed on as it is, but without a text there is nothing to
    // fill.
    if (!text)
        return;
    // The words come with the bubble: a bubble popping in starts typing at once rather than growing
    // empty first.
    text->gameObject().SetActive(true);
    TutorialBubble::ShowWords(*text, typewriter, info.Info, Lifetime());
}

// [SECTION] The bubbles' template -----------------------------------------------------------------------

namespace {

using engine::Vec2;
using presentation::KitFactory;

// Position from the canvas centre and size, both in canvas units. The entries below must keep the
// order of the place indices.
struct PlaceLayout {
    Vec2 pos;
    Vec2 size;
};
// On the 1080 x 1920 canvas, from its centre: the race runs over the upper half, the board fills the
// lower one, the results' ranking board stands in the middle.
constexpr std::array<PlaceLayout, GameTutorialInfoView::PlaceCount> kPlaces{{
    {{0, 430}, {940, 240}},    // gameplay top: over the race
    {{150, 430}, {700, 240}},  // gameplay top right
    {{0, 170}, {940, 220}},    // gameplay middle: between the race and the board
    {{0, -840}, {940, 200}},   // gameplay bottom: over the board's lowest row
    {{0, 640}, {940, 240}},    // results top
    {{0, -520}, {940, 220}},   // results bottom
    {{0, 330}, {940, 240}},    // multiplier part
    {{120, 440}, {680, 230}},  // booster: beside the booster panel
}};
constexpr float kTextSize = 44;
// The x inset applies to both sides and the y inset to the bottom. The top takes 0.6 of y.
constexpr Vec2 kTextInset{60, 40};
constexpr const char* kBoosterWords = "Your booster is charged!\nTap it to set it off.";
const engine::Color kTextColour = engine::Color::FromBytes(42, 24, 72);

}  // namespace

// Makes the whole tree in code and hands the finished places to the view. SetPlaces has to come
// before the first show, because Init works on them.
GameTutorialInfoView* GameTutorialInfoView::Build(engine::Transform* parent) {
    KitFactory kit = KitFactory::FromResources();
    engine::RectTransform* root = KitFactory::Stretch("GameTutorialInfoView", parent);
    std::array<Place, PlaceCount> places;
    for (int i = 0; i < PlaceCount; ++i) {
        const bool booster = i == BoosterPlace;
        engine::RectTransform* bubble =
            KitFactory::Node(booster ? "id_tutorial_info_position_booster" : PositionIds[i], root,
                             kPlaces[i].pos, kPlaces[i].size);
        auto* face = bubble->gameObject().AddComponent<engine::Image>();
        // The bubbles lie over the race and the board, so they must not catch touches meant for
        // what is below.
        face->raycastTarget = false;
        face->SetSprite(kit.Sprite("Image_Panel_Tooltip"));
        // Slicing needs a border to keep the corners unstretched at the different bubble sizes. A
        // sprite without one keeps the image's default type.
        if (const auto& sprite = face->sprite()) {
            const engine::Vec4 border = sprite->border();
            if (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)
                face->type = engine::ImageType::Sliced;
        }
        engine::RectTransform* textRt = KitFactory::Stretch("Text", bubble);
        // Insets are 60 left and right, 40 below and 24 above (40 * 0.6), so a 940 x 240 bubble
        // leaves about 820 x 176 for the words.
        textRt->SetOffsetMin({kTextInset.x, kTextInset.y});
        textRt->SetOffsetMax({-kTextInset.x, -kTextInset.y * 0.6f});
        engine::Text* text = KitFactory::Body(textRt, booster ? kBoosterWords : "", kTextSize, kTextColour);
        text->alignment = engine::TextAnchor::MiddleCenter;
        if (booster) {
            // Authored words, hidden until a booster step asks for this bubble.
            bubble->gameObject().SetActive(false);
            // The booster's place gets no text or typewriter. Code that retypes or hides texts
            // therefore passes over its fixed words.
            places[i] = {bubble, nullptr, nullptr};
            continue;
        }
        auto* typewriter = textRt->gameObject().AddComponent<TypewriterText>();
        typewriter->SetTarget(text);
        places[i] = {bubble, text, typewriter};
    }
    auto* view = root->gameObject().AddComponent<GameTutorialInfoView>();
    view->SetPlaces(places);
    return view;
}
