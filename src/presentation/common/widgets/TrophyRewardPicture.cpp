/*
 * Maps a reward to one sprite by switching on its type. Currency, energy, booster and derby mode
 * rewards ask the sprite provider directly, while an avatar set goes through the profile manager
 * to its first avatar and loads that picture by name. Reward types without a case of their own,
 * and an avatar set whose lookup fails at some step, end at the large trophy icon on the last
 * line. Nothing is cached here, so each call repeats the lookup.
 */
#include "presentation/common/widgets/TrophyRewardPicture.h"

#include <string>

#include "data/config/reward/RewardData.h"
#include "engine/render/AssetSprites.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/profile/ProfileManager.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

// An avatar's picture by its sprite name, from the group the avatars ship in.
std::shared_ptr<engine::Sprite> AvatarPicture(const std::string& name) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // The order matters: the container is tested before it is asked for its resource service,
    // which is dereferenced below. A null result sends the caller to its fallback.
    if (name.empty() || !services || !services->Resource())
        return nullptr;
    return engine::AssetSprites::Get(
        app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, app::MainKey::RemoteCommon));
}

}  // namespace

std::shared_ptr<engine::Sprite> TrophyRewardPicture::Of(const RewardData& reward) {
    using P = app::SpriteResourceProvider;
    // The casts below are unchecked, so Type must agree with the real class of the reward.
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
            // An empty avatar list has to be caught here, because front() on it is undefined. A
            // non-null set also proves that profile is non-null.
            const auto avatar = set && !set->AvatarIdList.empty()
                                    ? profile->GetAvatarScriptableConfigData(set->AvatarIdList.front())
                                    : nullptr;
            // A null picture leaves the switch and gets the trophy icon.
            if (auto picture = avatar ? AvatarPicture(avatar->AvatarSprite) : nullptr)
                return picture;
            break;
        }
        default:
            break;
    }
    return engine::AssetSprites::Get(P::GetTrophyLargeIcon());
}
