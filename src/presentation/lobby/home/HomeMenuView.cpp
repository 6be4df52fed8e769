/*
 * Builds the home page's widgets from kit pieces and runs them while the page shows. Build makes
 * the trophy panel, an empty card area and the Play button, then hands them to a view added to the
 * page's own object. Showing the page lays out the cards the area holds by then and fills the
 * trophy panel from the current road level. A tap on Play is reported to an active tutorial before
 * the lobby moves to the booster page. Tutorial events meanwhile raise or lower the Play button,
 * and hiding the page lowers it.
 */
#include "presentation/lobby/home/HomeMenuView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/ZButton.h"
#include "managers/analytics/AnalyticsManager.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/lobby/LobbyManager.h"
#include "managers/tutorial/ITutorialPartProcessor.h"
#include "managers/tutorial/TutorialConfig.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/lobby/LobbyKitPieces.h"
#include "presentation/lobby/LobbyServices.h"
#include "presentation/lobby/home/DerbyModeItemView.h"
#include "services/assets/KitSprites.h"

namespace {

// Null without a manager container, so callers test one pointer and the page still works with no
// tutorial.
TutorialManager* Tutorial() {
    AppManagerContainer* managers = LobbyServices::Managers();
    return managers ? managers->Tutorial() : nullptr;
}

}  // namespace

void HomeMenuView::OnShow() {
    // Done at each show, because Build leaves the card area empty and the view gets no word when
    // cards are added to it.
    ArrangeCards();
    // The name must be the one OnPlayClicked reports in its step action, so both places use the
    // same constant.
    if (!TutorialHelper::IsPartComplete(TutorialPartId::IntroduceDerby) && _playButton)
        _playButton->gameObject().SetName(TutorialConfig::TUTORIAL_HOME_PLAY_DERBY_BUTTON_NAME);
    if (TrophyProgressInfoComponent* trophy = _trophyProgress.get()) {
        // Without a current level the panel gets no data and this call does not show it.
        if (TrophyLevelDataPtr level = TrophyProgressInfoComponent::CurrentLevelOfRoad()) {
            trophy->SetData(std::make_shared<TrophyProgressInfoComponentData>(level, level->TrophyCount,
                                                                              level->TrophyCount));
            trophy->Show();
        }
    }
}

void HomeMenuView::OnHide() {
    if (_trophyProgress)
        _trophyProgress->Hide();
    // Lowered here too, so a page hidden in the middle of a step does not leave its button raised.
    _raise.Lower();
}

void HomeMenuView::OnAddEvents() {
    // Comes before the tutorial check, so Play reacts to taps even when there is no tutorial
    // manager.
    if (_playButton)
        _playButton->AddOnClickListener([this] { OnPlayClicked(); });
    TutorialManager* tutorial = Tutorial();
    if (!tutorial)
        return;
    _stepStarted = tutorial->TutorialStepStartEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepStartEventArgs& e) {
            // Steps of other parts leave the button as it stands; a step of this part that points
            // elsewhere lowers it.
            if (e.PartId != TutorialPartId::IntroduceDerby || !_playButton)
                return;
            if (TutorialRaise::Highlights(e.StepData, TutorialHighlightObjectType::HomeMenuPlayDerbyButton))
                _raise.Raise(_playButton->gameObject());
            else
                _raise.Lower();
        },
        Lifetime());
    _stepCompleted = tutorial->TutorialStepCompleteEvent.Subscribe(
        [this](ITutorialPartProcessor*, const TutorialStepCompleteEventArgs&) { _raise.Lower(); },
        Lifetime());
    _partCompleted = tutorial->TutorialPartCompletedEvent.Subscribe(
        [this](TutorialManager*, const TutorialPartCompleteEventArgs&) { _raise.Lower(); }, Lifetime());
}

void HomeMenuView::OnRemoveEvents() {
    if (_playButton)
        _playButton->RemoveOnClickListener();
    // Assigning an empty subscription drops the one held, so tutorial events stop reaching the
    // view.
    _stepStarted = {};
    _stepCompleted = {};
    _partCompleted = {};
}

void HomeMenuView::OnPlayClicked() {
    LobbyServices::PlayButtonFeedback();
    if (TutorialHelper::IsTutorialActive()) {
        AppManagerContainer* managers = LobbyServices::Managers();
        // The event goes out for a tap made while step 9 is still open; once that step is
        // complete, taps are no longer reported here.
        if (!TutorialHelper::IsStepComplete(TutorialPartId::IntroduceDerby, FirstTouchStepId))
            if (AnalyticsManager* analytics = managers ? managers->Analytics() : nullptr)
                analytics->FTUEEvent(AnalyticEventData(DerbyModeItemView::FirstTouchEvent));
        // The tutorial hears of the tap before the lobby changes page.
        if (TutorialManager* tutorial = Tutorial())
            tutorial->InvokeStepAction(std::make_shared<TutorialActionDataButtonClick>(
                TutorialButtonType::ZButton, TutorialConfig::TUTORIAL_HOME_PLAY_DERBY_BUTTON_NAME, 0, 1));
    }
    if (LobbyManager* lobby = LobbyServices::Lobby())
        lobby->ChangeLobbyMenu(LobbyMenu::Booster);
}

// [SECTION] The page's template -------------------------------------------------------------------------

namespace {

using engine::Vec2;

// Between the heads-up display (190 high) and the menu bar (250 high) of the 1920-high page.
constexpr Vec2 kTrophyPos{0, 680};
// Positions count from the parent's centre. The panel spans y 595 to 765, just under the display's
// lower edge at 960 - 190 = 770.
constexpr Vec2 kTrophySize{1000, 170};
constexpr float kTrophyIconSize = 150;
constexpr Vec2 kTrophyBarPos{-10, 22};
constexpr Vec2 kTrophyBarSize{600, 64};
constexpr float kTrophyValueSize = 40;
constexpr Vec2 kTrophyInfoPos{-10, -42};
constexpr float kTrophyInfoSize = 34;
constexpr Vec2 kTrophyRewardPos{400, 0};
constexpr float kTrophyRewardSize = 140;
constexpr float kTrophyRewardIconSize = 120;
const engine::Color kTrophyText = engine::Color::White();
const engine::Color kTrophyBorder = engine::Color::FromBytes(34, 18, 70);

// The trophy road's widget: the trophy, the bar with its count, the hint under it and the next reward.
TrophyProgressInfoComponent* BuildTrophyProgress(engine::Transform* parent) {
    using presentation::KitFactory;
    const auto& kit = LobbyKitPieces::Kit();
    engine::RectTransform* root = KitFactory::Node("TrophyProgressInfo", parent, kTrophyPos, kTrophySize);
    kit.Panel(root, presentation::KitPanel::Panel);
    framework::ZButton* button = LobbyKitPieces::Pressable(root);
    // The x is -500 + 75 + 6 = -419, which leaves 6 units between the icon and the panel's left
    // edge.
    kit.Icon(KitFactory::Node("Trophy", root, {-kTrophySize.x / 2 + kTrophyIconSize / 2 + 6, 4},
                              {kTrophyIconSize, kTrophyIconSize}),
             app::KitSprites::IconTrophy);
    presentation::KitBar* bar = kit.Bar(root, "Progress", kTrophyBarPos, kTrophyBarSize, "Gold");
    framework::BorderedTextUIComponent* value =
        LobbyKitPieces::Lettering(KitFactory::Stretch("Value", &bar->gameObject().transform()),
                                  kTrophyValueSize, kTrophyText, kTrophyBorder);
    engine::RectTransform* info =
        KitFactory::Node("ProgressInfoContainer", root, kTrophyInfoPos, {kTrophyBarSize.x, 48});
    framework::BorderedTextUIComponent* infoText = LobbyKitPieces::Lettering(
        KitFactory::Stretch("Text", info), kTrophyInfoSize, kTrophyText, kTrophyBorder);
    engine::RectTransform* next = KitFactory::Node("NextUnlockContainer", root, kTrophyRewardPos,
                                                   {kTrophyRewardSize, kTrophyRewardSize});
    kit.Panel(next, presentation::KitPanel::Inset);
    engine::RectTransform* reward =
        KitFactory::Node("Reward", next, {0, 0}, {kTrophyRewardIconSize, kTrophyRewardIconSize});
    auto* widget = root->gameObject().AddComponent<TrophyProgressInfoComponent>();
    // The values are matched by position, so their order must follow the widget's own list.
    widget->SetWidgets({button, bar, value, infoText, &next->gameObject(), &info->gameObject(), reward});
    return widget;
}
// The card area is 2 * 575 = 1150 high, so around y 17 it spans -558 to 592. That fits between the
// trophy panel's lower edge at 595 and the Play button's upper edge at -565.
constexpr Vec2 kCardsPos{0, 17};
constexpr float kCardColumnStep = 510;
constexpr float kCardRowStep = 575;
constexpr Vec2 kPlayPos{0, -630};
constexpr Vec2 kPlaySize{460, 130};

}  // namespace

HomeMenuView* HomeMenuView::Build(engine::RectTransform* page) {
    TrophyProgressInfoComponent* trophy = BuildTrophyProgress(page);
    engine::RectTransform* cards = presentation::KitFactory::Node("DerbyModeItemContent", page, kCardsPos,
                                                                  {2 * kCardColumnStep, 2 * kCardRowStep});
    framework::ZButton* play = LobbyKitPieces::PillButton(page, "Play", kPlayPos, kPlaySize,
                                                          presentation::KitButtonRole::Go, "PLAY");
    auto* view = page->gameObject().AddComponent<HomeMenuView>();
    view->SetWidgets({cards, trophy, play});
    return view;
}

// The child's index gives its place: i % 2 picks the column, i / 2 the row, and the rows are
// centred on the area. Three cards make two rows: cards 0 and 1 stand at x -255 and 255 with y
// 287.5, card 2 at x -255 with y -287.5.
void HomeMenuView::ArrangeCards() {
    engine::Transform* content = _content.get();
    if (!content)
        return;
    const int count = content->childCount();
    // Rounded up, so an odd last card gets a row of its own, in the left column.
    const int rows = (count + 1) / 2;
    for (int i = 0; i < count; ++i) {
        auto* card = dynamic_cast<engine::RectTransform*>(content->GetChild(i));
        // A child that is not a rectangle is passed over but still uses up its index, which leaves
        // its place empty.
        if (!card)
            continue;
        const float x = (static_cast<float>(i % 2) - 0.5f) * kCardColumnStep;
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(i / 2)) * kCardRowStep;
        card->SetAnchoredPosition({x, y});
    }
}
