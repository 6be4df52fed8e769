// The lobby's tutorial bubbles: the place logic, the pop and shrink, the typing, and the template.
#include "presentation/lobby/tutorial/LobbyTutorialInfoView.h"

#include "data/config/tutorial/TutorialInfoData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/ITutorialStepProcessor.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/tutorial/TutorialBubble.h"
#include "presentation/common/widgets/TypewriterText.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "services/assets/KitSprites.h"

namespace {

// Null when there is no manager container. OnShow checks the result before using it, while
// OnAddEvents passes it on to FollowSteps as it comes.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Tutorial() : nullptr;
}

// Walks from the step through its config and UI data to the info, and gives null as soon as one
// link is absent. RefreshContent takes null to mean that the step wants no bubble here. The
// pointer is borrowed from the step's data, so the caller holds on to the step while reading it.
const TutorialInfoData* InfoOf(const TutorialStepDataPtr& step) {
    const auto& config = step ? step->ConfigData : nullptr;
    return config && config->UIData ? config->UIData->InfoData.get() : nullptr;
}

}  // namespace

// The index is the only link between a place and its id: places[i] belongs to PositionIds[i], so
// an array in another order would put words in the wrong bubble. Entries may be null, since the
// users of _places check each reference first.
void LobbyTutorialInfoView::SetPlaces(const std::array<Place, PlaceCount>& places) {
    for (int i = 0; i < PlaceCount; ++i) {
        _places[i].Container = places[i].Container;
        _places[i].Text = places[i].Text;
        _places[i].Typewriter = places[i].Typewriter;
        _places[i].Tap = places[i].Tap;
    }
}

// Compares whole ids, so "id_tutorial_info_position_lobby_middle" gives 1 and is not mistaken for
// the longer "..._middle_right", which gives 2.
int LobbyTutorialInfoView::PlaceIndexOf(const std::string& positionId) {
    for (int i = 0; i < PlaceCount; ++i)
        if (positionId == PositionIds[i])
            return i;
    return -1;
}

// An unknown id gives null instead of indexing the array with -1; Text and Typewriter below keep
// the same rule.
engine::Transform* LobbyTutorialInfoView::Container(const std::string& positionId) const {
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Container.get();
}

engine::Text* LobbyTutorialInfoView::Text(const std::string& positionId) const {
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Text.get();
}

TypewriterText* LobbyTutorialInfoView::Typewriter(const std::string& positionId) const {
    const int i = PlaceIndexOf(positionId);
    return i < 0 ? nullptr : _places[i].Typewriter.get();
}

engine::Button* LobbyTutorialInfoView::TapArea(int index) const {
    return index < 0 || index >= PlaceCount ? nullptr : _places[index].Tap.get();
}

// Reads the container's own active flag. A bubble that is still shrinking counts as shown, because
// HideAll switches it off only when the shrink ends.
bool LobbyTutorialInfoView::IsShown(int index) const {
    if (index < 0 || index >= PlaceCount)
        return false;
    engine::Transform* container = _places[index].Container.get();
    return container && container->gameObject().activeSelf();
}

void LobbyTutorialInfoView::OnShow() {
    for (auto& place : _places) {
        if (place.Container)
            place.Container->gameObject().SetActive(false);
        if (place.Text)
            place.Text->gameObject().SetActive(false);
    }
    // A step already under way when the lobby opens is explained all the same.
    if (_model && !_model->StepData())
        if (TutorialManager* tutorial = Tutorial())
            if (ITutorialPartProcessor* part = tutorial->CurrentPartProcessor(); part && part->IsInProgress())
                if (ITutorialStepProcessor* step = part->GetCurrentStepProcessor();
                    step && step->IsInProgress())
                    _model->SetStepData(step->StepData());
    // Runs whether or not a step was picked up above; without one it puts up no bubble.
    RefreshContent();
}

// Stops the running pops and shrinks but leaves the containers' active flags alone. OnShow
// switches every container off the next time.
void LobbyTutorialInfoView::OnHide() {
    for (auto& place : _places)
        if (place.Container)
            engine::Tweens::Kill(place.Container.get());
}

// The listeners capture this view, so OnRemoveEvents has to take them off again. It clears all
// listeners of each tap button, including those added by others.
void LobbyTutorialInfoView::OnAddEvents() {
    for (auto& place : _places)
        if (place.Tap)
            place.Tap->onClick.AddListener([this] { OnSkipTextAnimation(); });
    FollowSteps(Tutorial());
}

void LobbyTutorialInfoView::OnRemoveEvents() {
    for (auto& place : _places)
        if (place.Tap)
            place.Tap->onClick.RemoveAllListeners();
    StopFollowingSteps();
}

// Skips the typing in every place, so a tap need not know which bubble is typing at the moment.
void LobbyTutorialInfoView::OnSkipTextAnimation() {
    for (auto& place : _places)
        if (place.Typewriter)
            place.Typewriter->SkipTypewriter();
}

// Settles the old animations, notes what is still up, and then picks one of three outcomes: put
// everything away, swap to another place, or keep the bubble and change only its words.
void LobbyTutorialInfoView::RefreshContent() {
    // A pop or a shrink still running ends first, so a half-hidden bubble is hidden and emptied before
    // the new step is looked at.
    for (auto& place : _places) {
        if (place.Container)
            engine::Tweens::Complete(place.Container.get());
        if (place.Typewriter)
            place.Typewriter->SkipTypewriter();
    }
    // Counted after the tweens were completed, so a bubble whose shrink has just been finished no
    // longer counts as shown.
    bool anyShown = false;
    for (int i = 0; i < PlaceCount; ++i)
        anyShown = anyShown || IsShown(i);

    const TutorialStepDataPtr step = _model ? _model->StepData() : nullptr;
    const TutorialInfoData* info = InfoOf(step);
    // A finished step, one without info and one whose info is inactive are treated like no step at
    // all: whatever is up shrinks away and no text is touched.
    if (!step || step->IsState(TutorialStepState::Complete) || !info || !info->IsActive) {
        if (anyShown)
            HideAll();
        return;
    }
    // Only the default info type carries a place id and words for these bubbles. Any other type
    // leaves placed null and target at -1, which hides what is shown and opens nothing.
    const auto* placed = info->InfoType == TutorialInfoType::Default
                             ? dynamic_cast<const TutorialDefaultInfoData*>(info)
                             : nullptr;
    const int target = placed ? PlaceIndexOf(placed->PositionId) : -1;
    // With place 0 up and a step for place 1, HideAll shrinks 0 and ShowPlace opens 1. If the next
    // step also names place 1, this block is skipped and only the text changes. HideAll has to
    // come first, because it shrinks whatever is shown at that moment and would catch the new
    // bubble too.
    if (target < 0 || !IsShown(target)) {
        if (anyShown)
            HideAll();
        if (target >= 0)
            ShowPlace(target);
    }
    if (placed)
        RefreshText(placed->PositionId, placed->Info);
}

void LobbyTutorialInfoView::ShowPlace(int index) {
    engine::Transform* container = _places[index].Container.get();
    if (!container)
        return;
    TutorialBubble::PopIn(*container);
}

// Starts the shrinks and returns at once; switching off and emptying happen in the end callback.
// RefreshContent relies on this when it completes the tweens, as that brings a bubble to its
// hidden state early.
void LobbyTutorialInfoView::HideAll() {
    for (int i = 0; i < PlaceCount; ++i) {
        if (!IsShown(i))
            continue;
        // Points into this view's own array, so it is valid only as long as the view is. That is
        // why the callback tests the lifetime token before it touches the pointer.
        PlaceRefs* place = &_places[i];
        TutorialBubble::ShrinkAway(*place->Container.get(), [place, alive = Lifetime()] {
            if (alive.expired())
                return;
            // The references are read again here, since the objects may have gone while the shrink
            // was running.
            if (engine::Transform* c = place->Container.get()) {
                c->gameObject().SetActive(false);
                // The shrink leaves the container small, so the full scale is put back for the
                // next use.
                c->SetLocalScale({1, 1, 1});
            }
            if (place->Typewriter)
                place->Typewriter->Clear();
            if (place->Text) {
                place->Text->SetText("");
                place->Text->gameObject().SetActive(false);
            }
        });
    }
}

// Does nothing for an unknown id or a place without a text. The typewriter is passed on even when
// null, and the lifetime token goes along with it.
void LobbyTutorialInfoView::RefreshText(const std::string& positionId, const std::string& info) {
    engine::Text* text = Text(positionId);
    TypewriterText* typewriter = Typewriter(positionId);
    if (text)
        TutorialBubble::ShowWords(*text, typewriter, info, Lifetime());
}

// [SECTION] The bubbles' template -----------------------------------------------------------------------

namespace {

using engine::Vec2;
using presentation::KitFactory;

// One bubble's position and size in canvas units. Build reads kPlaces with the same index as
// PositionIds, so the rows of both must stay in the same order.
struct PlaceLayout {
    Vec2 pos;
    Vec2 size;
};
// On the 1080 x 1920 canvas, clear of the heads-up display and the menu bar.
constexpr std::array<PlaceLayout, LobbyTutorialInfoView::PlaceCount> kPlaces{{
    {{0, 560}, {900, 250}},   // top
    {{0, 540}, {900, 220}},   // middle: above the store deals and the horse's stamina
    {{150, 0}, {700, 260}},   // middle right
    {{0, -300}, {900, 250}},  // middle bottom: under the horse panel and the upper derby cards
    {{0, -540}, {900, 250}},  // bottom
    {{0, 330}, {900, 250}},   // multiplier part
}};
constexpr float kTextSize = 42;
constexpr Vec2 kTextInset{56, 40};
const engine::Color kTextColour = engine::Color::FromBytes(42, 24, 72);

}  // namespace

// Makes the bubbles first and adds the view to the root last, then hands it the places. Until
// SetPlaces runs, the view's references are empty.
LobbyTutorialInfoView* LobbyTutorialInfoView::Build(engine::Transform* parent) {
    engine::RectTransform* root = KitFactory::Stretch("LobbyTutorialInfoView", parent);
    std::array<Place, PlaceCount> places;
    for (int i = 0; i < PlaceCount; ++i) {
        engine::RectTransform* bubble =
            KitFactory::Node(PositionIds[i], root, kPlaces[i].pos, kPlaces[i].size);
        engine::Image* face =
            LobbyKitPieces::Picture(bubble, "Image_Panel_Tooltip", app::KitSprites::Group, true);
        // The picture has to catch raycasts, or a tap on the bubble would not reach the button.
        face->raycastTarget = true;
        auto* tap = bubble->gameObject().AddComponent<engine::Button>();
        tap->targetGraphic = face;
        engine::RectTransform* textRt = KitFactory::Stretch("Text", bubble);
        textRt->SetOffsetMin({kTextInset.x, kTextInset.y});
        // The top margin is 0.6 of the bottom one: 40 below and 24 above, with 56 at each side. A
        // bubble of 900 by 250 thus leaves 788 by 186 for the words, centred 8 units above the
        // bubble's middle.
        textRt->SetOffsetMax({-kTextInset.x, -kTextInset.y * 0.6f});
        engine::Text* text = KitFactory::Body(textRt, "", kTextSize, kTextColour);
        text->alignment = engine::TextAnchor::MiddleCenter;
        auto* typewriter = textRt->gameObject().AddComponent<TypewriterText>();
        typewriter->SetTarget(text);
        // Filled by position, so this follows the order of the fields in Place.
        places[i] = {bubble, text, typewriter, tap};
    }
    auto* view = root->gameObject().AddComponent<LobbyTutorialInfoView>();
    view->SetPlaces(places);
    return view;
}
