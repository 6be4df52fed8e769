/*
 * Points a hand at the current tutorial step's target and keeps it moving. Tutorial events write
 * the step into the model and call RefreshContent, which hides the hand, hands a position to
 * ShowAt or changes nothing. The end of ShowAt's fade starts either the button motion or the glide
 * over the tiles; the glide ends in HideWithFade, whose callback calls ShowAt again, so the loop
 * runs on tween callbacks. Those callbacks hold engine::Ref handles and test them, because the
 * view may be gone by the time a tween ends.
 */
#include "presentation/common/tutorial/TutorialHand.h"

#include "data/config/tutorial/TutorialUIData.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/presentation/PresentationConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace {

// The returned pointer is owned by the step's config, so use it only while that step is held. Null
// means some link of the chain is absent.
const TutorialHandData* HandOf(const TutorialStepDataPtr& step) {
    const auto& config = step ? step->ConfigData : nullptr;
    return config && config->UIData ? config->UIData->HandData.get() : nullptr;
}

// The cast gives null for a step completed by another kind of action, so callers use the result
// both as the test and as the action.
std::shared_ptr<TutorialActionDataButtonClick> ButtonActionOf(const TutorialStepDataPtr& step) {
    return step ? std::dynamic_pointer_cast<TutorialActionDataButtonClick>(step->ActionDataComplete)
                : nullptr;
}

bool IsBlastStep(const TutorialStepDataPtr& step) {
    return step && step->ActionDataComplete &&
           step->ActionDataComplete->Type == TutorialActionType::BlastTiles;
}

}  // namespace

void TutorialHandView::SetParts(engine::Image* imgHand, engine::GameObject* content,
                                engine::Animator* animator) {
    _imgHand = imgHand;
    _content = content;
    _animator = animator;
}

float TutorialHandView::AngleOf(int direction) {
    switch (direction) {
        case static_cast<int>(HandDirection::Up):
            return 180;
        case static_cast<int>(HandDirection::Left):
            return 270;
        case static_cast<int>(HandDirection::Right):
            return 90;
        default:
            return 0;
    }
}

engine::GameObject* TutorialHandView::GetActionObject(const TutorialActionDataButtonClick& action) {
    return engine::GameObject::Find(action.ButtonName);
}

std::optional<std::vector<engine::Vec3>> TutorialHandView::TilePositions() {
    return TutorialHelper::GetSelectedAndSwitchedBoardTilePositions();
}

void TutorialHandView::OnShow() {
    // RefreshContent leaves the hand as it was when a target is not found, so the content has to
    // start inactive to stay hidden in that case.
    if (engine::GameObject* content = _content.get())
        content->SetActive(false);
    RefreshContent();
}

void TutorialHandView::OnAddEvents() {
    // Cleared before the manager is looked up, so no old subscription is kept even when there is
    // no tutorial manager.
    OnRemoveEvents();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    TutorialManager* tutorial = managers ? managers->Tutorial() : nullptr;
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            if (!_model)
                return;
            // The step goes into the model first, because RefreshContent and the later tween
            // callbacks read it from there.
            _model->SetStepData(e.StepData);
            RefreshContent();
        },
        Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) {
            if (!_model)
                return;
            // A null step sends RefreshContent into its hiding branch.
            _model->SetStepData(nullptr);
            RefreshContent();
        },
        Lifetime());
}

void TutorialHandView::OnRemoveEvents() {
    _stepStarted = {};
    _partCompleted = {};
}

void TutorialHandView::RefreshContent() {
    const TutorialStepDataPtr step = _model ? _model->StepData() : nullptr;
    const TutorialHandData* hand = HandOf(step);
    if (!step || !hand || !hand->AllowShow) {
        if (_content && _content->activeSelf())
            HideAtOnce();
        return;
    }
    // A button step ends here even when its object is not found; the hand then keeps its present
    // state.
    if (auto button = ButtonActionOf(step)) {
        if (engine::GameObject* target = GetActionObject(*button))
            ShowAt(target->transform().position());
        return;
    }
    if (IsBlastStep(step)) {
        const auto positions = TilePositions();
        if (positions && !positions->empty())
            ShowAt(positions->front());
    }
    // Any other step leaves the hand exactly as it was.
}

void TutorialHandView::PlaceContent(engine::Vec3 position) {
    engine::GameObject* content = _content.get();
    if (!content)
        return;
    // The hand stays on its own canvas's plane; only where it points changes.
    const float z = content->transform().position().z;
    content->transform().SetPosition({position.x, position.y, z});
}

void TutorialHandView::ShowAt(engine::Vec3 position) {
    engine::GameObject* content = _content.get();
    engine::Image* image = _imgHand.get();
    if (!content || !image)
        return;
    // An earlier fade would compete for the alpha and an earlier glide would pull the content away
    // from its new place, so both stop before anything is set.
    engine::Tweens::Kill(image);
    _handMoveAnimationSequence.Kill();
    PlaceContent(position);
    const TutorialHandData* hand = HandOf(_model ? _model->StepData() : nullptr);
    const float angle = hand ? AngleOf(static_cast<int>(hand->Direction)) : 0;
    content->transform().SetLocalEulerAngles({0, 0, angle});
    engine::Color c = image->color();
    // Made transparent before the content is activated, so the hand does not flash at its old
    // alpha ahead of the fade.
    c.a = 0;
    image->SetColor(c);
    content->SetActive(true);
    engine::Tweens::Fade(*image, 1.0f, PresentationConfig::HAND_SHOW_ANIMATION_DURATION)
        .OnComplete([self = engine::Ref<TutorialHandView>(this)] {
            TutorialHandView* view = self.get();
            if (!view || !view->_model)
                return;
            // The step is read again instead of being captured, since the model may hold another
            // one, or none, when the fade ends.
            const TutorialStepDataPtr& step = view->_model->StepData();
            if (ButtonActionOf(step))
                view->MoveOnButton();
            else if (IsBlastStep(step))
                view->MoveAcrossTiles();
        });
}

void TutorialHandView::MoveOnButton() {
    auto button = ButtonActionOf(_model ? _model->StepData() : nullptr);
    if (!button)
        return;
    engine::GameObject* target = GetActionObject(*button);
    if (!target)
        return;
    // The button is looked up and placed on again after the fade, so a move it made meanwhile is
    // taken into account.
    PlaceContent(target->transform().position());
    if (engine::Animator* animator = _animator.get()) {
        animator->Play(MoveStateName);
        animator->SetBool(MoveParameterName, true);
    }
}

void TutorialHandView::MoveAcrossTiles() {
    const auto positions = TilePositions();
    engine::GameObject* content = _content.get();
    if (!positions || positions->empty() || !content)
        return;
    // Positions are fetched anew on each pass, so the glide starts from where the first tile is
    // now, not from the point ShowAt was given.
    PlaceContent(positions->front());
    if (engine::Animator* animator = _animator.get())
        animator->SetBool(MoveParameterName, false);
    _handMoveAnimationSequence.Kill();
    constexpr float step = PresentationConfig::HAND_MOVE_ACROSS_TILES_ANIMATION_SINGLE_TILE_DURATION;
    engine::Sequence sequence = engine::Sequence::Create();
    const float z = content->transform().position().z;
    for (std::size_t i = 1; i < positions->size(); ++i) {
        const engine::Vec3 to{(*positions)[i].x, (*positions)[i].y, z};
        // Legs run end to end: with three positions, the move to the second starts at 0 and the
        // move to the third at one step. A single position adds no leg.
        sequence.Insert(static_cast<float>(i - 1) * step,
                        engine::Tweens::Move(content->transform(), to, step).SetEase(engine::Ease::Linear));
    }
    const engine::Vec3 first = positions->front();
    // The first position is captured by value because the list is local to this call. Fading out
    // and calling ShowAt with it begins the next pass.
    sequence.SetTarget(this).OnComplete([self = engine::Ref<TutorialHandView>(this), first] {
        TutorialHandView* view = self.get();
        if (!view)
            return;
        view->HideWithFade([self, first] {
            if (TutorialHandView* again = self.get())
                again->ShowAt(first);
        });
    });
    // Kept in the member so that ShowAt and KillAnimations can stop the glide and
    // IsMovingAcrossTiles can report it.
    _handMoveAnimationSequence = sequence;
}

// The callback runs only after a completed fade; without an image the method returns at once and
// the callback is dropped.
void TutorialHandView::HideWithFade(std::function<void()> then) {
    engine::Image* image = _imgHand.get();
    if (!image)
        return;
    engine::Color c = image->color();
    c.a = 1;
    image->SetColor(c);
    engine::Tweens::Fade(*image, 0.0f, PresentationConfig::HAND_HIDE_ANIMATION_DURATION)
        .OnComplete([self = engine::Ref<TutorialHandView>(this), then = std::move(then)] {
            TutorialHandView* view = self.get();
            if (!view)
                return;
            if (engine::GameObject* content = view->_content.get())
                content->SetActive(false);
            // The image gets its full alpha back once the content is inactive, so the finished
            // fade does not leave it transparent.
            if (engine::Image* img = view->_imgHand.get()) {
                engine::Color back = img->color();
                back.a = 1;
                img->SetColor(back);
            }
            // Must come last: the callback may be ShowAt, which activates the content and sets
            // alpha 0, and the steps above would undo both.
            if (then)
                then();
        });
}

void TutorialHandView::KillAnimations() {
    if (engine::GameObject* content = _content.get())
        engine::Tweens::Kill(&content->transform());
    if (engine::Image* image = _imgHand.get())
        engine::Tweens::Kill(image);
    _handMoveAnimationSequence.Kill();
    _handMoveAnimationSequence = {};
}

void TutorialHandView::HideAtOnce() {
    // Animations stop first, since a fade left running could reach its callback and set the hand
    // moving or show it again.
    KillAnimations();
    if (engine::GameObject* content = _content.get())
        content->SetActive(false);
    if (engine::Animator* animator = _animator.get())
        animator->Rebind();
}
