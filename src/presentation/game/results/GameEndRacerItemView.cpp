/*
 * Draws a standing row in two phases. Showing it sets what depends on the row's index alone, such
 * as medal, frame and rank text, and hides the parts meant for a finished racer. Refreshing fills
 * in what depends on the racer held by the model, and leaves the row as it was when there is none.
 * The gold is looked up in the current round by the racer's standing, and both the text and the
 * visibility of the reward container rest on that one lookup.
 */
#include "presentation/game/results/GameEndRacerItemView.h"

#include "data/config/reward/RewardData.h"
#include "engine/render/AssetSprites.h"
#include "framework/core/ZTimeUtilities.h"
#include "game/mode/session/NormalModeData.h"
#include "managers/presentation/PresentationConfig.h"
#include "presentation/game/scene/GameSceneContext.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

// Switches the whole game object that carries the component. Like the overload above it accepts
// null, so a row whose parts are not all set still draws the rest.
void SetActive(engine::Component* component, bool active) {
    if (component)
        component->gameObject().SetActive(active);
}

// The gold the round pays for a standing: its currency reward, none for any other kind.
const CurrencyRewardData* CurrencyReward(int standing, const GameplayRoundData* round) {
    // Standings count from 1 and the list from 0. With three rewards, standing 1 reads entry 0 and
    // standing 3 reads entry 2, while standings 0 and 4 both give null.
    if (!round || standing < 1 || standing > static_cast<int>(round->RewardDataList.size()))
        return nullptr;
    const RewardDataPtr& reward = round->RewardDataList[static_cast<std::size_t>(standing - 1)];
    if (!reward || reward->Type != RewardType::Currency)
        return nullptr;
    // The type check above is what makes this downcast valid. The returned pointer does not own
    // the reward.
    return static_cast<const CurrencyRewardData*>(reward.get());
}

// The round whose rewards the rows show: the current round of the derby being played.
GameplayRoundDataPtr CurrentRound() {
    // Outside a derby this gives null, which CurrencyReward accepts, so the row then shows "0".
    const NormalModeDataPtr derby = GameSceneContext::Current().CurrentDerby();
    return derby ? derby->CurrentRoundData() : nullptr;
}

}  // namespace

std::string GameEndRacerItemView::RewardText(int standing, const GameplayRoundData* round) {
    const CurrencyRewardData* reward = CurrencyReward(standing, round);
    return reward ? std::to_string(reward->CurrencyData.Value) : std::string("0");
}

std::string GameEndRacerItemView::TimeText(float seconds) {
    return framework::ZTimeUtilities::Format(seconds, framework::ZTimeFormatStyle::MM_SS_FF,
                                             framework::ClockType::Digital,
                                             framework::ZTimeTextFormatType::Long);
}

engine::Vec3 GameEndRacerItemView::GetRewardImagePosition() const {
    // Without a reward icon the row's own position is used, so the coins still start from the row.
    return _parts.reward ? _parts.reward->transform().position() : transform().position();
}

void GameEndRacerItemView::OnShow() {
    InitImages();
    InitTexts();
    InitContainers();
}

void GameEndRacerItemView::OnRefresh() {
    RefreshImages();
    RefreshTexts();
    RefreshContainers();
}

void GameEndRacerItemView::InitImages() {
    if (!_model)
        return;
    const int index = _model->Index();
    // Rows 1 to 3 get the medal and its shadow, row 4 and below get the plain plate. The two tests
    // exclude each other, so a row never shows both.
    const bool medal = index < 4;
    if (_parts.rank)
        _parts.rank->SetSprite(engine::AssetSprites::Get(
            app::SpriteResourceProvider::GetLiveStandingItemStandingInfoBgSprite(index)));
    SetActive(_parts.rank, medal);
    SetActive(_parts.rankShadow, medal);
    SetActive(_parts.rankNormal, index > 3);
    if (_parts.frame) {
        // The sprite is replaced only when the lookup finds one; otherwise the frame keeps its
        // template image and is still shown.
        if (auto frame = engine::AssetSprites::Get(app::SpriteResourceProvider::GetRacerItemFrame(index)))
            _parts.frame->SetSprite(frame);
        SetActive(_parts.frame, true);
    }
}

void GameEndRacerItemView::InitTexts() {
    if (!_model)
        return;
    const int index = _model->Index();
    // On from the start, so a row without a racer reads as still open. RefreshTexts turns it off
    // once the racer has finished.
    if (_parts.coming)
        _parts.coming->gameObject().SetActive(true);
    if (auto* rank = _parts.rankText) {
        rank->SetText(std::to_string(index) + PresentationConfig::GetStandingSuffix(index));
        // The medals' standings have colours of their own; below them the template's white lettering on
        // its dark outline stays, on the dark plate.
        const std::string face =
            app::ColorProvider::GetLiveStandingItemStandingInfoFaceTextColor(index, true);
        const std::string border = app::ColorProvider::GetLiveStandingItemStandingInfoBorderTextColor(index);
        if (!face.empty())
            rank->SetTextColor(face);
        if (!border.empty())
            rank->SetBorderColor(border);
    }
}

void GameEndRacerItemView::InitContainers() {
    // Hidden until RefreshContainers finds that the racer has finished.
    SetActive(_parts.finishedRacerContainer, false);
    SetActive(_parts.horseContainer, false);
}

void GameEndRacerItemView::RefreshImages() {
    const GameplayRacerDataPtr racer = _model ? _model->GameplayRacerData() : nullptr;
    if (!racer)
        return;
    if (_parts.player && racer->HorseData) {
        // The picture is found through the horse's AppearanceId and that entry's DefaultName. An
        // unknown id leaves the name empty, and the image changes only if the lookup still returns
        // a sprite.
        const auto horse = GameSceneContext::Current().GetHorseConfigData(racer->HorseData->AppearanceId);
        const std::string skin = horse ? horse->DefaultName : std::string();
        if (auto sprite = engine::AssetSprites::Get(app::SpriteResourceProvider::GetHorseSpriteSmall(skin))) {
            _parts.player->SetSprite(sprite);
            // Set together with the sprite, so a row that finds no sprite keeps its template
            // colour too.
            _parts.player->SetColor(engine::Color::White());
        }
    }
    if (_parts.reward)
        if (auto gold = engine::AssetSprites::Get(
                app::SpriteResourceProvider::GetCurrencyHUDItemSprite(CurrencyType::Gold)))
            _parts.reward->SetSprite(gold);
}

void GameEndRacerItemView::RefreshTexts() {
    const GameplayRacerDataPtr racer = _model ? _model->GameplayRacerData() : nullptr;
    if (!racer)
        return;
    const bool isPlayer = racer->RacerType == RacerType::Player;
    const GameplayRoundDataPtr round = CurrentRound();
    if (_parts.playerName)
        _parts.playerName->SetText(racer->HorseData ? racer->HorseData->Name : std::string());
    if (_parts.rewardText)
        _parts.rewardText->SetText(RewardText(racer->Standing, round.get()));
    if (_parts.time)
        _parts.time->SetText(TimeText(racer->TotalElapsedDuration));
    // The three texts share one look. Both colours are set on every row, but the border is
    // switched on for the player's row alone.
    for (framework::BorderedTextUIComponent* text : {_parts.playerName, _parts.rewardText, _parts.time}) {
        if (!text)
            continue;
        text->SetTextColor(app::ColorProvider::GetRacerItemFaceTextHex(isPlayer));
        text->SetBorderColor(app::ColorProvider::GetRacerItemBackTextHex(isPlayer));
        text->SetActiveBorder(isPlayer);
    }
    // The opposite of the test in RefreshContainers: the coming marker gives way to the horse and
    // the finished container as soon as DidFinish is set.
    if (_parts.coming)
        _parts.coming->gameObject().SetActive(!racer->DidFinish);
}

void GameEndRacerItemView::RefreshContainers() {
    const GameplayRacerDataPtr racer = _model ? _model->GameplayRacerData() : nullptr;
    if (!racer)
        return;
    SetActive(_parts.finishedRacerContainer, racer->DidFinish);
    SetActive(_parts.horseContainer, racer->DidFinish);
    // Hidden first and shown again only for a positive amount, so a standing that pays 0, or
    // something other than currency, leaves it hidden even if an earlier refresh had shown it.
    SetActive(_parts.rewardContainer, false);
    const CurrencyRewardData* reward = CurrencyReward(racer->Standing, CurrentRound().get());
    if (reward && reward->CurrencyData.Value > 0)
        SetActive(_parts.rewardContainer, true);
}
