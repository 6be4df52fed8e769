#include "presentation/common/widgets/TrophyProgressInfoComponent.h"

#include <cmath>

#include <fmt/format.h>

#include "data/config/economy/TrophyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "framework/ui/PopupType.h"
#include "framework/ui/ZButton.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/derby/DerbyManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitBar.h"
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

bool IsLastLevel(const TrophyLevelDataPtr& level) {
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    return road && !road->TrophyLevelDataList.empty() && road->TrophyLevelDataList.back() == level;
}

bool InLobbyScene() {
    app::SceneController* scenes = app::SceneController::Instance();
    return scenes && scenes->CurrentScene() == app::SceneName::Lobby;
}

// An avatar's picture by its sprite name, from the group the avatars ship in.
std::shared_ptr<engine::Sprite> AvatarPicture(const std::string& name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    if (name.empty() || !services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, app::MainKey::RemoteCommon));
}

// The picture of a level's first reward: the set's first avatar for an avatar set.
std::shared_ptr<engine::Sprite> RewardSprite(const RewardData& reward) {
    using P = app::SpriteResourceProvider;
    switch (reward.Type) {
        case RewardType::Currency:
            return engine::AssetSprites::Get(P::GetCurrencyHUDItemSprite(
                static_cast<const CurrencyRewardData&>(reward).CurrencyData.Type));
        case RewardType::Energy:
            return engine::AssetSprites::Get(P::GetEnergyHUDItemSprite());
        case RewardType::BoosterItem:
            return engine::AssetSprites::Get(
                P::GetBoosterItem(static_cast<const BoosterItemRewardData&>(reward).BoosterType));
        case RewardType::DerbyMode:
            return engine::AssetSprites::Get(
                P::GetDerbyModeItemLogoSprite(static_cast<const DerbyModeRewardData&>(reward).DerbyMode));
        case RewardType::AvatarSet: {
            AppManagerContainer* managers = AppManagerContainer::Instance();
            ProfileManager* profile = managers ? managers->Profile() : nullptr;
            const auto set = profile ? profile->GetAvatarSetConfigData(
                                           static_cast<const AvatarSetRewardData&>(reward).AvatarSetId)
                                     : nullptr;
            const auto avatar = set && !set->AvatarIdList.empty()
                                    ? profile->GetAvatarScriptableConfigData(set->AvatarIdList.front())
                                    : nullptr;
            if (auto picture = avatar ? AvatarPicture(avatar->AvatarSprite) : nullptr)
                return picture;
            break;
        }
        default:
            break;
    }
    return engine::AssetSprites::Get(P::GetTrophyLargeIcon());
}

}  // namespace

void TrophyProgressInfoComponent::SetWidgets(const Widgets& widgets) {
    _button = widgets.Button;
    _bar = widgets.Bar;
    _progressValue = widgets.ProgressValue;
    _progressInfo = widgets.ProgressInfo;
    _nextUnlockContainer = widgets.NextUnlockContainer;
    _progressInfoContainer = widgets.ProgressInfoContainer;
    _reward = widgets.Reward;
}

TrophyLevelDataPtr TrophyProgressInfoComponent::CurrentLevelOfRoad() {
    TrophyManager* trophies = Trophies();
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    return road ? road->GetCurrentTrophyLevelData() : nullptr;
}

int TrophyProgressInfoComponent::RequiredGames(int requiredTrophyCount, float trophyCount,
                                               int trophiesPerFirstPlace) {
    if (trophiesPerFirstPlace <= 0)
        return 0;
    return static_cast<int>(
        std::ceil((static_cast<double>(requiredTrophyCount) - trophyCount) / trophiesPerFirstPlace));
}

const std::string& TrophyProgressInfoComponent::ProgressValueText() const {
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
                if (!Data())
                    return;
                Data()->PreviousTrophyCount = static_cast<float>(e.PreviousTrophyCount);
                Data()->CurrentTrophyCount = static_cast<float>(e.CurrentTrophyCount);
                OnTrophyUpdated();
            },
            Lifetime());
}

void TrophyProgressInfoComponent::OnRefresh() {
    RefreshImages();
    RefreshTexts();
    RefreshSlider();
    RefreshContainers();
}

void TrophyProgressInfoComponent::OnHide() {
    if (_button)
        _button->RemoveOnClickListener();
    _trophyUpdated = {};
}

void TrophyProgressInfoComponent::RefreshImages() {
    const auto level = Data() ? Data()->CurrentTrophyLevelData : nullptr;
    if (!level || !level->ConfigData || level->ConfigData->RewardDataList.empty() || !_reward)
        return;
    if (const auto& reward = level->ConfigData->RewardDataList.front())
        _reward->SetSprite(RewardSprite(*reward));
}

void TrophyProgressInfoComponent::RefreshTexts() {
    const auto& data = Data();
    const auto level = data ? data->CurrentTrophyLevelData : nullptr;
    if (!level || !level->ConfigData)
        return;
    const int required = level->ConfigData->RequiredTrophyCount;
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
    if (_nextUnlockContainer)
        _nextUnlockContainer->SetActive(!(last && level->IsClaimed));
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

void TrophyProgressInfoComponent::OnTrophyUpdated() {
    // Until the level-by-level fill plays here, the widget moves straight to where the road stands.
    if (!Data())
        return;
    if (TrophyLevelDataPtr level = CurrentLevelOfRoad()) {
        Data()->CurrentTrophyLevelData = level;
        Data()->PreviousTrophyCount = static_cast<float>(level->TrophyCount);
        Data()->CurrentTrophyCount = static_cast<float>(level->TrophyCount);
    }
    OnRefresh();
}
