/*
 * Draws one standings row from its racer and the derby's current round, both looked up again at
 * each refresh. Showing sets a plain starting look and then fills in texts and images; refreshing
 * also updates the marks. Round-end styling is only ever added by a refresh, so ResetView is what
 * takes a row back to its plain look before it is used for another round.
 */
#include "presentation/game/overlays/GameplayLiveStandingItemView.h"

#include <fmt/format.h>

#include "engine/render/AssetSprites.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZTimeUtilities.h"
#include "game/mode/session/GameplayHelper.h"
#include "managers/presentation/PresentationConfig.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {
// A reward of 0 (the last place of a full field) is no reward: neither its mark nor "+0" shows.
std::shared_ptr<const GameplayBoosterRewardData> PaidReward(int standing, const GameplayRoundData& round) {
    // Both the reward mark and the reward text go through this test, so they agree on whether a
    // place is paid.
    auto reward = GameplayHelper::GetGameplayBoosterRewardData(standing, round);
    return reward && reward->Value != 0 ? reward : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

void GameplayLiveStandingItemView::SetParts(const Parts& parts) {
    _parts = parts;
}

std::shared_ptr<GameplayRoundData> GameplayLiveStandingItemView::CurrentRound() const {
    // Mixing the model's pointer with nullptr makes the conditional yield a temporary copy, which
    // the reference keeps alive to the end of the function.
    const NormalModeDataPtr& derby = _model ? _model->Derby() : nullptr;
    return derby ? derby->CurrentRoundData() : nullptr;
}

bool GameplayLiveStandingItemView::DidRoundEnd() const {
    const auto round = CurrentRound();
    return round && round->StateData->State == RoundState::End;
}

// Gives 0 when there is no round, the round is not an elimination or its config is absent, so
// callers must check the round type before comparing a standing with it.
int GameplayLiveStandingItemView::QualifiedRacerCount() const {
    const auto round = CurrentRound();
    if (!round || round->RoundType != RoundType::Elimination)
        return 0;
    const auto config = round->GetConfigData<EliminationRoundConfigData>();
    return config ? config->QualifiedRacerCount : 0;
}

// RefreshContainers is not called here: elimination, reward and top-three marks stay hidden until
// the first refresh.
void GameplayLiveStandingItemView::OnShow() {
    InitContainers();
    InitTexts();
    RefreshImages();
}

void GameplayLiveStandingItemView::OnRefresh() {
    RefreshContainers();
    RefreshTexts();
    RefreshImages();
}

void GameplayLiveStandingItemView::InitContainers() {
    SetActive(_parts.rewarded, false);
    SetActive(_parts.inEliminationZone, false);
    SetActive(_parts.eliminated, false);
    SetActive(_parts.finishedTopThree, false);
    const GameplayRacerDataPtr& racer = _model ? _model->RacerData() : nullptr;
    SetActive(_parts.finished, racer && racer->DidFinish);
}

void GameplayLiveStandingItemView::InitTexts() {
    if (auto* standing = _parts.standingInfo) {
        standing->SetActiveBorder(false);
        standing->SetTextColor(app::ColorProvider::GetLiveStandingItemStandingInfoFaceTextColor(0, false));
    }
    // Comes after the plain style, so that a top-three row shown once the round has ended still
    // gets its border and colours.
    RefreshTexts();
}

void GameplayLiveStandingItemView::RefreshContainers() {
    const GameplayRacerDataPtr& racer = _model ? _model->RacerData() : nullptr;
    const auto round = CurrentRound();
    // Without a racer or round the marks keep their last state instead of being cleared.
    if (!racer || !round)
        return;
    const bool ended = DidRoundEnd();
    const int standing = racer->Standing;
    if (round->RoundType == RoundType::Elimination) {
        const int qualified = QualifiedRacerCount();
        // The last qualifying place is outside the zone: with 4 qualifiers, standing 4 is unmarked
        // and standing 5 is marked. The zone mark follows the standing during the round, while the
        // eliminated mark waits for the end.
        SetActive(_parts.inEliminationZone, standing > qualified);
        if (ended)
            SetActive(_parts.eliminated, standing > qualified);
    }
    // These marks depend on the final standing, so they are left untouched while the round is
    // still running.
    if (ended) {
        SetActive(_parts.rewarded, PaidReward(standing, *round) != nullptr);
        SetActive(_parts.finishedTopThree, standing >= 1 && standing <= 3);
    }
    SetActive(_parts.finished, racer->DidFinish);
}

void GameplayLiveStandingItemView::RefreshTexts() {
    const GameplayRacerDataPtr& racer = _model ? _model->RacerData() : nullptr;
    if (!racer)
        return;
    const bool isPlayer = racer->RacerType == RacerType::Player;
    const std::string face = app::ColorProvider::GetRacerItemFaceTextHex(isPlayer);
    if (auto* time = _parts.timeInfo) {
        time->SetTextColor(face);
        time->SetText(framework::ZTimeUtilities::Format(racer->TotalElapsedDuration,
                                                        framework::ZTimeFormatStyle::MM_SS_FF,
                                                        framework::ClockType::Digital));
        // The text is set at every refresh, but the time stays hidden until the racer has
        // finished.
        time->gameObject().SetActive(racer->DidFinish);
    }
    if (auto* name = _parts.nameInfo) {
        name->SetTextColor(face);
        name->SetText(racer->HorseData ? racer->HorseData->Name : std::string());
    }
    const int standing = racer->Standing;
    if (auto* text = _parts.standingInfo) {
        // The number and its suffix are joined without a space, so standing 2 reads "2nd".
        text->SetText(fmt::format("{0}{1}", standing, PresentationConfig::GetStandingSuffix(standing)));
        // Nothing here restores the plain style when the condition is false; a row that leaves the
        // top three after the end keeps its border until ResetView.
        if (DidRoundEnd() && standing >= 1 && standing <= 3) {
            text->SetTextColor(
                app::ColorProvider::GetLiveStandingItemStandingInfoFaceTextColor(standing, true));
            text->SetBorderColor(
                app::ColorProvider::GetLiveStandingItemStandingInfoBorderTextColor(standing));
            text->SetActiveBorder(true);
        }
    }
    const auto round = CurrentRound();
    // An unpaid place leaves the old text in place, which is why the rewarded mark is switched off
    // for it in RefreshContainers.
    if (auto* reward = _parts.rewardInfo; reward && round)
        if (const auto data = PaidReward(standing, *round))
            reward->SetText(fmt::format("+{0}", data->Value));
}

void GameplayLiveStandingItemView::RefreshImages() {
    const GameplayRacerDataPtr& racer = _model ? _model->RacerData() : nullptr;
    if (!racer)
        return;
    const bool ended = DidRoundEnd();
    const int standing = racer->Standing;
    // The medal sprite is chosen by standing, 1 to 3, and the normal background is hidden to make
    // room for it; other standings leave both as they were.
    if (ended && standing >= 1 && standing <= 3) {
        if (_parts.normalStandingInfoBg)
            _parts.normalStandingInfoBg->gameObject().SetActive(false);
        if (auto* medal = _parts.topThreeStandingInfoBg)
            medal->SetSprite(engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetLiveStandingItemStandingInfoBgSprite(standing)));
    }
    // Arrows show only while the racer is still running: its own finish or the round's end hides
    // them.
    if (_parts.arrows)
        _parts.arrows->gameObject().SetActive(!ended && !racer->DidFinish);
    // The model needs no check here, because a racer was found above and it can only come from the
    // model.
    const NormalModeDataPtr& derby = _model->Derby();
    const auto theme =
        derby && derby->DerbyConfigData ? derby->DerbyConfigData->DerbyThemeConfigData : nullptr;
    // Without a theme, background and arrows keep the colours they already have.
    if (theme) {
        if (_parts.background)
            framework::ZExtensions::SetColor(*_parts.background,
                                             theme->ThemeColorData.LiveStandingBackgroundColorCode);
        if (_parts.arrows)
            framework::ZExtensions::SetColor(*_parts.arrows,
                                             theme->ThemeColorData.LiveStandingArrowColorCode);
    }
}

// Texts and the racer are left alone, so a refresh has to follow to fill the row again; it also
// brings the arrows back if the racer is still running.
void GameplayLiveStandingItemView::ResetView() {
    for (engine::GameObject* mark : {_parts.rewarded, _parts.inEliminationZone, _parts.eliminated,
                                     _parts.finished, _parts.finishedTopThree})
        SetActive(mark, false);
    if (_parts.normalStandingInfoBg)
        _parts.normalStandingInfoBg->gameObject().SetActive(true);
    if (_parts.arrows)
        _parts.arrows->gameObject().SetActive(false);
    if (auto* standing = _parts.standingInfo) {
        standing->SetActiveBorder(false);
        standing->SetTextColor(app::ColorProvider::GetLiveStandingItemStandingInfoFaceTextColor(0, false));
    }
    if (engine::Animator* animator = _parts.animator) {
        // Both layers are sent to idle, since each holds its own state and a sweep on layer 1
        // would otherwise carry on.
        animator->Play("Idle", 0);
        animator->Play("LightSweepIdle", 1);
    }
}

void GameplayLiveStandingItemView::PlayPlayerPlacedAnimaton() {
    if (engine::Animator* animator = _parts.animator)
        animator->Play("PlayerPlaced", 0);
}

// Plays on layer 1, so it can run together with the placed animation on layer 0 without replacing
// it.
void GameplayLiveStandingItemView::PlayLightSweepProcessAnimaton() {
    if (engine::Animator* animator = _parts.animator)
        animator->Play("LightSweepProcess", 1);
}
