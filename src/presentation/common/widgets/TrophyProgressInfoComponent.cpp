/*
 * Shows the progress towards a trophy level's reward and animates it when trophies change. The
 * refresh methods draw from the component's data, where PreviousTrophyCount is the count on
 * display and CurrentTrophyLevelData the level on display. A trophy update writes the new counts
 * there and may start PlayProgressAnimation, which schedules one fill per level passed, up to the
 * road's current level. The scheduled callbacks move those same two fields forward, so a refresh
 * in the middle of the animation draws the state reached so far.
 */
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/config/economy/TrophyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "game/rules/match/GameplayAnimationConfig.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitBar.h"
#include "presentation/common/widgets/TrophyProgressInfoComponentRewardVFXUI.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/assets/SpriteResourceProvider.h"
#include "services/audio/AudioClipNames.h"
#include "services/audio/AudioService.h"
#include "services/haptics/HapticPreset.h"
#include "services/haptics/HapticService.h"
#include "services/scenes/SceneController.h"
#include "services/scenes/SceneName.h"

namespace {

TrophyManager* Trophies() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    return managers ? managers->Trophy() : nullptr;
}

// Searches the derby's reward table for standing 1. The result is 0 when the manager, the table or
// that entry is missing, and RequiredGames accepts 0 as "unknown".
int TrophiesPerFirstPlace() {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    DerbyManager* derby = managers ? managers->Derby() : nullptr;
    const auto table = derby ? derby->TrophyRewardConfig() : nullptr;
    if (table)
        for (const auto& [standing, trophies] : *table)
            if (standing == 1)
                return trophies;
    return 0;
}

// Compares pointers, not ids: the level must be the very object held at the end of the road's
// list. Without a road the answer is false.
bool IsLastLevel(const TrophyLevelDataPtr& level) {
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    return road && !road->TrophyLevelDataList.empty() && road->TrophyLevelDataList.back() == level;
}

bool InLobbyScene() {
    app::SceneController* scenes = app::SceneController::Instance();
    return scenes && scenes->CurrentScene() == app::SceneName::Lobby;
}

}  // namespace

// Handles may be null, as later uses test them; the reward face is built only when there is a
// place for it.
void TrophyProgressInfoComponent::SetWidgets(const Widgets& widgets) {
    _button = widgets.Button;
    _bar = widgets.Bar;
    _progressValue = widgets.ProgressValue;
    _progressInfo = widgets.ProgressInfo;
    _nextUnlockContainer = widgets.NextUnlockContainer;
    _progressInfoContainer = widgets.ProgressInfoContainer;
    _reward = widgets.Reward;
    if (widgets.Reward)
        _face.Build(widgets.Reward, TrophyRewardFace::HorseLook::Head);
    _vfxContainer = widgets.VFXContainer;
}

TrophyLevelDataPtr TrophyProgressInfoComponent::CurrentLevelOfRoad() {
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    return road ? road->GetCurrentTrophyLevelData() : nullptr;
}

// Divides the missing trophies by the gain of one win and rounds up: 100 required, 35 held and 30
// per win leave 65 / 30 = 2.17, so 3 games. The guard prevents a division by zero. Once the
// requirement is met the result is zero or below.
int TrophyProgressInfoComponent::RequiredGames(int requiredTrophyCount, float trophyCount,
                                               int trophiesPerFirstPlace) {
    if (trophiesPerFirstPlace <= 0)
        return 0;
    return static_cast<int>(
        std::ceil((static_cast<double>(requiredTrophyCount) - trophyCount) / trophiesPerFirstPlace));
}

const std::string& TrophyProgressInfoComponent::ProgressValueText() const {
    // The getter returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string none;
    return _progressValue ? _progressValue->Text() : none;
}

const std::string& TrophyProgressInfoComponent::ProgressInfoText() const {
    static const std::string none;
    return _progressInfo ? _progressInfo->Text() : none;
}

bool TrophyProgressInfoComponent::IsProgressInfoShown() const {
    return _progressInfoContainer && _progressInfoContainer->activeSelf();
}

void TrophyProgressInfoComponent::OnShow() {
    OnRefresh();
    if (_button)
        _button->AddOnClickListener([this] { OnClicked(); });
    if (TrophyManager* trophies = Trophies())
        _trophyUpdated = trophies->TrophyUpdatedEvent.Subscribe(
            [this](TrophyManager*, const TrophyUpdatedEventArgs& e) {
                // The subscription can fire while the component has no data to write to.
                if (!Data())
                    return;
                // The old count becomes the displayed one, which is where the fill will start; the
                // counts must be in place before OnTrophyUpdated runs.
                Data()->PreviousTrophyCount = static_cast<float>(e.PreviousTrophyCount);
                Data()->CurrentTrophyCount = static_cast<float>(e.CurrentTrophyCount);
                OnTrophyUpdated(e.PlayAnimation);
            },
            Lifetime());
}

// RefreshTexts has to come before RefreshContainers: it stores RequiredLevelUpGameCount, which
// decides there whether the "more games" line shows.
void TrophyProgressInfoComponent::OnRefresh() {
    RefreshImages();
    RefreshTexts();
    RefreshSlider();
    RefreshContainers();
}

void TrophyProgressInfoComponent::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    // Assigning an empty subscription drops the old one, so trophy updates no longer reach the
    // hidden widget.
    _trophyUpdated = {};
}

void TrophyProgressInfoComponent::RefreshImages() {
    const auto level = Data() ? Data()->CurrentTrophyLevelData : nullptr;
    if (!level || !level->ConfigData || level->ConfigData->RewardDataList.empty())
        return;
    // A level may carry several rewards; the face shows the first.
    if (const auto& reward = level->ConfigData->RewardDataList.front())
        _face.Show(*reward, TrophyRewardFace::IsFirstRewardWithTheSameType(*level));
}

void TrophyProgressInfoComponent::RefreshTexts() {
    const auto& data = Data();
    const auto level = data ? data->CurrentTrophyLevelData : nullptr;
    if (!level || !level->ConfigData)
        return;
    const int required = level->ConfigData->RequiredTrophyCount;
    // The displayed count is used instead of CurrentTrophyCount, so the text stays in step with a
    // running fill. The cast drops the fraction: 12.7 shows as 12.
    const int shown = static_cast<int>(data->PreviousTrophyCount);
    if (_progressValue)
        _progressValue->SetText(fmt::format("{0}/{1}", shown, required));
    data->RequiredLevelUpGameCount =
        RequiredGames(required, data->PreviousTrophyCount, TrophiesPerFirstPlace());
    if (_progressInfo)
        _progressInfo->SetText(fmt::format("win {0} more games", data->RequiredLevelUpGameCount));
}

void TrophyProgressInfoComponent::RefreshSlider() {
    const auto& data = Data();
    const auto level = data ? data->CurrentTrophyLevelData : nullptr;
    if (!level || !level->ConfigData || !_bar)
        return;
    _bar->SetProgress(static_cast<int>(data->PreviousTrophyCount), level->ConfigData->RequiredTrophyCount);
}

void TrophyProgressInfoComponent::RefreshContainers() {
    const auto& data = Data();
    const auto level = data ? data->CurrentTrophyLevelData : nullptr;
    if (!level)
        return;
    const bool last = IsLastLevel(level);
    // The next-unlock part disappears only when the last level has been claimed and nothing is
    // left to unlock.
    if (_nextUnlockContainer)
        _nextUnlockContainer->SetActive(!(last && level->IsClaimed));
    // Needing more than one game also keeps the plural wording of the text right.
    if (_progressInfoContainer)
        _progressInfoContainer->SetActive(InLobbyScene() && !last && data->RequiredLevelUpGameCount > 1);
}

void TrophyProgressInfoComponent::OnClicked() {
    if (app::ServiceContainer* services = app::ServiceContainer::Instance()) {
        if (app::HapticService* haptic = services->Haptic())
            haptic->PlayHaptic(app::HapticPreset::SoftImpact);
        if (app::AudioService* audio = services->Audio())
            audio->PlayAudioClip(app::SfxAudioClipName::CommonButton, false);
    }
    if (TrophyManager* trophies = Trophies())
        trophies->ShowTrophyProgressPopup(framework::PopupType::Default, false, "1");
}

// Without the fill only the counts change; the bar shows them at its next refresh.
void TrophyProgressInfoComponent::OnTrophyUpdated(bool playAnimation) {
    if (Data() && playAnimation)
        PlayProgressAnimation(0);
}

// Tells whether the display lags behind the road: true when nothing is shown yet, or when the
// level or its count differs. Showing 30 trophies on a level where the road has 50 gives true;
// without a current level there is nothing to update to, so false.
bool TrophyProgressInfoComponent::AllowUpdateCurrentTrophyLevelData() const {
    const auto& data = Data();
    if (!data || !data->CurrentTrophyLevelData)
        return true;
    const TrophyLevelDataPtr current = CurrentLevelOfRoad();
    if (!current)
        return false;
    return current->Id != data->CurrentTrophyLevelData->Id ||
           current->TrophyCount != static_cast<int>(data->PreviousTrophyCount);
}

// Runs for the steps of a fill. It writes the count back to PreviousTrophyCount, the field the
// tween reads its start from. The text gets whole trophies, while the bar gets the fraction too
// and so moves smoothly.
void TrophyProgressInfoComponent::SetShownCount(float count, int required) {
    if (!Data())
        return;
    Data()->PreviousTrophyCount = count;
    if (_progressValue)
        _progressValue->SetText(fmt::format("{0}/{1}", static_cast<int>(count), required));
    if (_bar)
        _bar->SetProgress(count, required);
}

// Plans the whole animation at once: it collects the levels to fill, then gives each its own delay
// through the running offset t. Nothing here waits; the work happens later in callbacks that look
// the widget up again.
void TrophyProgressInfoComponent::PlayProgressAnimation(float delay) {
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    const auto& data = Data();
    if (!road || road->TrophyLevelDataList.empty() || !data || !data->CurrentTrophyLevelData ||
        !data->CurrentTrophyLevelData->ConfigData)
        return;
    // Levels below the displayed one are left out. If that one needs 100 in total and those
    // needing 100 and 200 are claimed, both are filled in road order, followed by the current
    // level.
    const int from = data->CurrentTrophyLevelData->ConfigData->RequiredTotalTrophyCount;
    std::vector<TrophyLevelDataPtr> levels;
    for (const auto& level : road->TrophyLevelDataList)
        if (level && level->IsClaimed && level->ConfigData &&
            level->ConfigData->RequiredTotalTrophyCount >= from)
            levels.push_back(level);
    if (const TrophyLevelDataPtr current = road->GetCurrentTrophyLevelData()) {
        // The current level may be among the claimed ones already; the id check keeps it from
        // being filled twice.
        const bool listed = std::any_of(levels.begin(), levels.end(),
                                        [&](const TrophyLevelDataPtr& l) { return l->Id == current->Id; });
        if (!listed)
            levels.push_back(current);
    }
    if (levels.empty())
        return;
    // A complete road that did not move has nothing to fill.
    if (levels.front() == road->TrophyLevelDataList.back() &&
        levels.front()->TrophyCount == static_cast<int>(data->PreviousTrophyCount))
        return;

    // The callbacks hold this reference and test it before use, because the widget may be gone by
    // the time they run.
    engine::Ref<TrophyProgressInfoComponent> self(this);
    float t = 0;
    for (const TrophyLevelDataPtr& level : levels) {
        const bool last = level == road->TrophyLevelDataList.back();
        // With no trophies in the level there is nothing to fill. The widget just moves on to the
        // level at this moment and the animation ends; t is not advanced, as no time is spent.
        if (level->TrophyCount == 0) {
            engine::Sequence::Create()
                .InsertCallback(delay + t,
                                [self, level] {
                                    TrophyProgressInfoComponent* widget = self.get();
                                    if (!widget || !widget->Data())
                                        return;
                                    widget->Data()->CurrentTrophyLevelData = level;
                                    widget->RefreshImages();
                                    widget->RefreshContainers();
                                    widget->ProgressAnimationCompleted();
                                })
                .SetTarget(this);
            continue;
        }
        const int required = level->ConfigData ? level->ConfigData->RequiredTrophyCount : 0;
        const auto target = static_cast<float>(level->TrophyCount);
        // The fill starts from whatever count is displayed: the old count for the first level, and
        // 0 for a later one, since the claimed level before it resets the count.
        engine::Tweens::To([self] { return self && self->Data() ? self->Data()->PreviousTrophyCount : 0.0f; },
                           [self, required](float v) {
                               if (TrophyProgressInfoComponent* widget = self.get())
                                   widget->SetShownCount(v, required);
                           },
                           target, kFillDuration)
            .SetEase(engine::Ease::Linear)
            .SetDelay(delay + t)
            .OnStart([self, level] {
                TrophyProgressInfoComponent* widget = self.get();
                if (!widget || !widget->Data())
                    return;
                if (app::ServiceContainer* services = app::ServiceContainer::Instance())
                    if (app::AudioService* audio = services->Audio())
                        audio->PlayAudioClip(app::SfxAudioClipName::CommonTrophyProgressSliderMove, false);
                // The level is switched when its fill starts, not while planning; otherwise the
                // last planned level's picture would show from the beginning.
                widget->Data()->CurrentTrophyLevelData = level;
                widget->RefreshImages();
                widget->RefreshContainers();
            })
            .SetTarget(this);
        const bool claimed = level->IsClaimed;
        // This sequence gets the same delay as the fill, so kFillDuration inside it is the moment
        // the bar completes.
        engine::Sequence sequence = engine::Sequence::Create();
        if (claimed) {
            // The level's reward pop is made now and waits, hidden, for the bar to complete.
            engine::Ref<TrophyProgressInfoComponentRewardVFXUI> pop;
            if (level->ConfigData && !level->ConfigData->RewardDataList.empty()) {
                // Without a container of its own the effect goes beside the widget, under the same
                // parent.
                engine::Transform* parent = _vfxContainer ? _vfxContainer.get() : transform().parent();
                const engine::Vec3 at =
                    (_reward ? _reward->position() : transform().position()) + engine::Vec3{0, 0.25f, 0};
                pop = TrophyProgressInfoComponentRewardVFXUI::Create(
                    parent, std::make_shared<TrophyProgressInfoComponentRewardVFXUIData>(
                                level->ConfigData->RewardDataList.front(), data->CurrentTrophyLevelData, at,
                                engine::Vec3{0.75f, 0.75f, 0.75f}, kRewardDuration, 0.0f));
            }
            sequence.InsertCallback(kFillDuration, [pop] {
                if (app::ServiceContainer* services = app::ServiceContainer::Instance())
                    if (app::AudioService* audio = services->Audio())
                        audio->PlayAudioClip(app::SfxAudioClipName::CommonTrophyProgressCompletingBar, false);
                if (TrophyProgressInfoComponentRewardVFXUI* effect = pop.get())
                    effect->PlayRewardVFX();
            });
            if (engine::RectTransform* reward = _reward.get()) {
                engine::Transform& pop = *reward;
                const float r = kRewardDuration;
                // The picture bounces to 1.2, 0, 1.2 and 1 in shares of 0.2, 0.2, 0.4 and 0.2,
                // which add up to the full reward time r. It is at 0 after 0.4 r, and the next
                // fill, due at 0.5 r, changes the picture while it is still tiny.
                sequence
                    .Insert(kFillDuration,
                            engine::Tweens::Scale(pop, 1.2f, 0.2f * r).SetEase(engine::Ease::InSine))
                    .Insert(kFillDuration + 0.2f * r,
                            engine::Tweens::Scale(pop, 0.0f, 0.2f * r).SetEase(engine::Ease::OutSine))
                    .Insert(kFillDuration + 0.4f * r,
                            engine::Tweens::Scale(pop, 1.2f, 0.4f * r).SetEase(engine::Ease::InSine))
                    .Insert(kFillDuration + 0.8f * r,
                            engine::Tweens::Scale(pop, 1.0f, 0.2f * r).SetEase(engine::Ease::OutSine));
            }
        }
        // For a claimed level this waits until the picture has shrunk to nothing; an unclaimed one
        // has no bounce, so it follows the fill directly.
        sequence.InsertCallback(
            claimed ? kFillDuration + 0.4f * kRewardDuration : kFillDuration, [self, level, claimed, last] {
                TrophyProgressInfoComponent* widget = self.get();
                if (!widget || !widget->Data())
                    return;
                if (claimed) {
                    TrophyRewardClaimedEventArgs e;
                    if (level->ConfigData)
                        e.RewardDataList = level->ConfigData->RewardDataList;
                    // Currency stands in when the level has no first reward, so a type is always
                    // available for finding the position.
                    const RewardType type = !e.RewardDataList.empty() && e.RewardDataList.front()
                                                ? e.RewardDataList.front()->Type
                                                : RewardType::Currency;
                    if (engine::Transform* at = widget->_face.RewardTransform(type))
                        e.Position = at->position();
                    framework::ZExtensions::Raise(widget->TrophyRewardClaimedEvent, widget, e);
                } else {
                    widget->ProgressAnimationCompleted();
                }
                // Tested again because the listeners of the event, or the completion step, have
                // run in between and may have taken the data away.
                if (!widget->Data())
                    return;
                // A claimed level leaves an empty bar for the one after it: 50 of 50 becomes 0.
                // The last level has no successor and keeps its count, so its bar stays full.
                widget->Data()->PreviousTrophyCount =
                    claimed && !last ? 0.0f : static_cast<float>(level->TrophyCount);
                widget->Data()->CurrentTrophyCount = static_cast<float>(level->TrophyCount);
                // Redraws everything from the counts just written, including the games still
                // needed, which the fill steps do not update.
                widget->OnRefresh();
            });
        sequence.SetDelay(delay + t).SetTarget(this);
        // The next level starts half a reward time after this fill ends, overlapping the second
        // half of the bounce. With fill time f and reward time r, starts fall at 0, f + 0.5 r and
        // 2 f + r. That is 0.1 r after the callback above, so the count is reset before the next
        // fill reads it.
        t += kFillDuration + 0.5f * kRewardDuration;
    }
}

void TrophyProgressInfoComponent::PlayShowAndProgressAnimation(float delay) {
    constexpr float kShow = GameplayAnimationConfig::TROPHY_PROGRESS_INFO_SHOW_ANIMATION_DURATION;
    constexpr float kStep = kShow / 4;
    engine::Transform& t = transform();
    // Set at once rather than in the sequence, so the widget stays invisible during the delay too.
    t.SetLocalScale({0, 0, 0});
    engine::Ref<TrophyProgressInfoComponent> self(this);
    // Four equal steps swing the scale through 1.5, 1.1 and 1.3 before it settles at 1. The fill
    // starts only on completion, when the bar can be seen at its normal size.
    engine::Sequence::Create()
        .Insert(0, engine::Tweens::Scale(t, 1.5f, kStep).SetEase(engine::Ease::InSine))
        .Insert(kStep, engine::Tweens::Scale(t, 1.1f, kStep).SetEase(engine::Ease::OutSine))
        .Insert(2 * kStep, engine::Tweens::Scale(t, 1.3f, kStep).SetEase(engine::Ease::InSine))
        .Insert(3 * kStep, engine::Tweens::Scale(t, 1.0f, kStep).SetEase(engine::Ease::OutSine))
        .OnComplete([self] {
            if (TrophyProgressInfoComponent* widget = self.get())
                widget->PlayProgressAnimation(0);
        })
        .SetDelay(delay)
        .SetTarget(this);
}

// In the lobby the widget stays; in the game scene it has done its part once the fill ends.
void TrophyProgressInfoComponent::ProgressAnimationCompleted() {
    app::SceneController* scenes = app::SceneController::Instance();
    // Without a scene controller, or in a scene other than Game, the widget is left as it is.
    if (scenes && scenes->CurrentScene() == app::SceneName::Game)
        PlayHideAnimation();
}

void TrophyProgressInfoComponent::PlayHideAnimation() {
    constexpr float kHide = GameplayAnimationConfig::TROPHY_PROGRESS_INFO_HIDE_ANIMATION_DURATION;
    engine::Ref<TrophyProgressInfoComponent> self(this);
    // A short swell to 1.1 takes 30% of the time and the shrink to 0 the other 70%. Hide is called
    // only at the end, so that the shrinking can be seen.
    engine::Sequence::Create()
        .Append(engine::Tweens::Scale(transform(), 1.1f, 0.3f * kHide))
        .Append(engine::Tweens::Scale(transform(), 0.0f, 0.7f * kHide))
        .OnComplete([self] {
            if (TrophyProgressInfoComponent* widget = self.get())
                widget->Hide();
        })
        .SetDelay(GameplayAnimationConfig::TROPHY_PROGRESS_INFO_HIDE_ANIMATION_DELAY)
        .SetTarget(this);
}
