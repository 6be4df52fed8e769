/*
 * Turns a trophy reward into a picture in two steps: LookOf gathers sprites, colours, gem count
 * and lock into a TrophyRewardLook without touching any node, and Apply puts that look on the
 * nodes. Build has to run first, since it makes one hidden container for each kind of face and
 * keeps references to their images. Show joins the two steps, turning on the container that fits
 * and filling it. ShowClaimed works beside them and changes tints only, while the queries at the
 * end read back what the nodes show.
 */
#include "presentation/common/widgets/TrophyRewardFace.h"

#include <algorithm>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/StarRank.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/economy/TrophyConfigData.h"
#include "engine/core/GameObject.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/horse/HorseManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyHelper.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/KitFactory.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/SpriteResourceProvider.h"

namespace {

using engine::Color;
using engine::RectTransform;
using presentation::KitFactory;
using Face = TrophyRewardLook::Face;
using P = app::SpriteResourceProvider;

// The reached look of the road.
const Color kClaimedBasicTint = Color::FromBytes(0x8E, 0x8E, 0x8E);
const Color kClaimedLockTint = Color::FromBytes(0x90, 0x88, 0x82);
const Color kClaimedDiamondTint = Color::FromBytes(0xB2, 0xB2, 0xB2);

// Parts of the face, as shares of its side.
constexpr float kBasicInset = 0.06f;
constexpr float kPlateInset = 0.07f;
constexpr float kRimWidth = 0.05f;
// An inset comes off both edges: at a side of 150 the booster starts 30 in from each edge and is
// 90 wide.
constexpr float kBoosterInset = 0.2f;
constexpr float kLogoInset = 0.1f;
constexpr float kHorseInset = 0.1f;
constexpr float kAvatarInset = 0.14f;
// The gem and lock shares are whole sizes and not insets: at a side of 150 a gem is 33 across and
// the lock 51.
constexpr float kDiamondSize = 0.22f;
constexpr float kLockSize = 0.34f;

// The kit is made on the first call and then shared, so it is not loaded during static
// initialisation or again for each picture.
const KitFactory& Kit() {
    static const KitFactory kit = KitFactory::FromResources();
    return kit;
}

// The switch has no default, so a compiler can warn when a new face is left without a name. None
// ends in the empty string; Build never asks for it.
const char* ContainerName(Face face) {
    switch (face) {
        case Face::Basic:
            return "BasicRewardContainer";
        case Face::Booster:
            return "BoosterRewardContainer";
        case Face::DerbyMode:
            return "DerbyModeRewardContainer";
        case Face::Feature:
            return "FeatureRewardContainer";
        case Face::HorsePurchase:
            return "HorsePurchaseRewardContainer";
        case Face::AvatarSet:
            return "AvatarSetRewardContainer";
        case Face::None:
            break;
    }
    return "";
}

// Sprites of different proportions share one node, so the aspect is preserved. Raycasts are off so
// that the picture does not take taps meant for a button around it.
engine::Image* Picture(RectTransform* rt) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->preserveAspect = true;
    image->raycastTarget = false;
    return image;
}

// A tintable plate of the kit (the cards' white face, sliced).
engine::Image* Plate(RectTransform* rt) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetSprite(Kit().Sprite("Image_Panel_Card"));
    // Slicing stretches the middle of the plate and keeps its corners in shape, so one sprite
    // serves plates of different sizes.
    image->type = engine::ImageType::Sliced;
    image->raycastTarget = false;
    return image;
}

// The image is null until Build has run, and the call then does nothing.
void SetPicture(engine::Image* image, const engine::SpritePtr& sprite) {
    if (image)
        image->SetSprite(engine::AssetSprites::Get(sprite));
}

// An empty colour leaves the plate as it was last painted, which matters when one face shows
// several rewards in turn.
void Paint(engine::Image* image, const std::string& hex) {
    if (image && !hex.empty())
        framework::ZExtensions::SetColor(*image, hex);
}

// The tint replaces the colour instead of multiplying it, so a later white tint fully undoes a
// grey one. The alpha is read back from the image and survives both.
void TintKeepingAlpha(engine::Image* image, Color tint) {
    if (image)
        image->SetColor(Color(tint.r, tint.g, tint.b, image->color().a));
}

// Gives null when the managers do not exist yet, and LookOf then leaves the horse without picture
// and colour.
std::shared_ptr<const HorseScriptableConfigData> HorseConfig(const std::string& horseId) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    HorseManager* horses = managers ? managers->Horse() : nullptr;
    return horses ? horses->GetHorseScriptableConfigData(horseId) : nullptr;
}

// A set is represented by the first avatar in its list; an unknown or empty set gives null. A
// non-null set implies a non-null profile, so the second call needs no check of its own.
std::shared_ptr<const AvatarScriptableConfigData> FirstAvatarOfSet(const std::string& setId) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    ProfileManager* profile = managers ? managers->Profile() : nullptr;
    const auto set = profile ? profile->GetAvatarSetConfigData(setId) : nullptr;
    return set && !set->AvatarIdList.empty()
               ? profile->GetAvatarScriptableConfigData(set->AvatarIdList.front())
               : nullptr;
}

engine::SpritePtr CommonSprite(const std::string& name) {
    return name.empty() ? nullptr : app::GroupAssetSource::GetSprite(name, app::MainKey::RemoteCommon);
}

// The booster the first-launch gift gives: the road's first grant of it is no first sight. Without a
// gift no booster is exempt: a value that names no booster.
BoosterType GiftBoosterType() {
    auto* boosters = ConfigRepositoryContainer::Instance().BoosterConfig();
    const auto gift = boosters ? boosters->GetBoosterGiftData() : nullptr;
    return gift && gift->BoosterItemRewardData ? gift->BoosterItemRewardData->BoosterType
                                               : static_cast<BoosterType>(-1);
}

}  // namespace

// The reward is cast by its Type without a runtime check, so Type must agree with the object's
// real class. A type with no case returns the look as it was constructed. Missing configuration
// does not change the face, only what is filled in on it.
TrophyRewardLook TrophyRewardFace::LookOf(const RewardData& reward, bool isFirstRewardWithTheSameType,
                                          HorseLook horse) {
    TrophyRewardLook look;
    switch (reward.Type) {
        case RewardType::Currency:
            look.face = Face::Basic;
            look.picture =
                P::GetCurrencyHUDItemSprite(static_cast<const CurrencyRewardData&>(reward).CurrencyData.Type);
            break;
        case RewardType::Energy:
            look.face = Face::Basic;
            look.picture = P::GetEnergyHUDItemSprite();
            break;
        case RewardType::HorsePurchase: {
            look.face = Face::HorsePurchase;
            const auto config = HorseConfig(static_cast<const HorsePurchaseRewardData&>(reward).HorseId);
            if (config) {
                look.picture = horse == HorseLook::Small ? P::GetHorseSpriteSmall(config->DefaultName)
                                                         : P::GetHorseHeadSprite(config->DefaultName);
                look.frameHex = app::ColorProvider::GetHorseRarityHex(config->Rarity, config->IsDefault);
            }
            break;
        }
        case RewardType::BoosterItem: {
            look.face = Face::Booster;
            const BoosterType type = static_cast<const BoosterItemRewardData&>(reward).BoosterType;
            look.picture = P::GetBoosterItem(type);
            auto* boosters = ConfigRepositoryContainer::Instance().BoosterConfig();
            const auto config = boosters ? boosters->GetBoosterConfigData(type) : nullptr;
            const auto* rank = config ? config->RankConfigData.get() : nullptr;
            // A booster without a rank falls back to Bronze, so it still gets a frame and a
            // background colour.
            const StarRank star = rank ? rank->Rank : StarRank::Bronze;
            look.frame = P::GetBoosterItemFrame(star);
            look.backgroundHex = app::ColorProvider::GetBoosterItemBackgroundHex(star);
            // Only the Diamond rank shows gems: Diamond with tier 2 gives 2, Bronze with tier 2
            // gives 0, and a negative tier is raised to 0. There is no upper limit here; Apply
            // lights no more gems than Build made.
            look.diamonds = star == StarRank::Diamond && rank ? std::max(0, rank->Tier) : 0;
            // This is the one case that sets the lock, so the first-of-its-type flag has no effect
            // on other rewards.
            look.withLock = isFirstRewardWithTheSameType;
            break;
        }
        case RewardType::DerbyMode: {
            look.face = Face::DerbyMode;
            const DerbyMode mode = static_cast<const DerbyModeRewardData&>(reward).DerbyMode;
            look.picture = P::GetDerbyModeItemLogoSprite(mode);
            look.backgroundHex = app::ColorProvider::GetDerbyModeItemBgColor(mode);
            look.frameHex = app::ColorProvider::GetDerbyModeItemBgOutlineColor(mode);
            break;
        }
        case RewardType::Feature:
            look.face = Face::Feature;
            look.picture =
                P::GetFeatureRewardSprite(static_cast<const FeatureRewardData&>(reward).FeatureType);
            break;
        case RewardType::AvatarSet:
            look.face = Face::AvatarSet;
            // The avatar brings its own backdrop, so both sprites come from the same configuration
            // and are left unset together when it is missing.
            if (const auto avatar =
                    FirstAvatarOfSet(static_cast<const AvatarSetRewardData&>(reward).AvatarSetId)) {
                look.picture = CommonSprite(avatar->AvatarSprite);
                look.background = CommonSprite(avatar->AvatarTrophyBgSprite);
            }
            break;
        default:
            break;
    }
    return look;
}

// For callers that already hold the road; only the gift's booster is looked up here.
bool TrophyRewardFace::IsFirstRewardWithTheSameType(const TrophyLevelData& level,
                                                    const std::vector<TrophyLevelDataPtr>& road) {
    return TrophyHelper::IsFirstRewardWithTheSameType(level, road, GiftBoosterType());
}

// Uses the player's own road from the trophy manager. Without a manager or a road the answer is
// false, so no lock is shown.
bool TrophyRewardFace::IsFirstRewardWithTheSameType(const TrophyLevelData& level) {
    AppManagerContainer* managers = AppManagerContainer::Instance();
    TrophyManager* trophies = managers ? managers->Trophy() : nullptr;
    const auto road = trophies ? trophies->TrophyData() : nullptr;
    return road && IsFirstRewardWithTheSameType(level, road->TrophyLevelDataList);
}

void TrophyRewardFace::Build(RectTransform* parent, HorseLook horse) {
    _horse = horse;
    // The shorter side is the measure for all the shares, so gems and lock keep their proportions
    // in a parent that is not square. The parent's sizeDelta must be set before this call.
    const float side = std::min(parent->sizeDelta().x, parent->sizeDelta().y);
    _containers.clear();
    // Each container starts hidden and is appended to the list; Apply turns on the one it needs.
    auto container = [&](Face face) {
        RectTransform* rt = KitFactory::Stretch(ContainerName(face), parent);
        rt->gameObject().SetActive(false);
        _containers.emplace_back(&rt->gameObject());
        return rt;
    };

    // The containers have to be made in the order of the Face values, because Apply finds them by
    // index. A new face needs its container at the matching place in this sequence.
    RectTransform* basic = container(Face::Basic);
    _imgBasicReward = Picture(KitFactory::Stretch("ImgBasicReward", basic, kBasicInset * side));

    // The booster on its rank's colour inside its rank's frame, the tier's gems along the top.
    RectTransform* booster = container(Face::Booster);
    _imgBoosterBg = Plate(KitFactory::Stretch("ImgBoosterBg", booster, kPlateInset * side));
    _imgBoosterFrame = Picture(KitFactory::Stretch("ImgBoosterFrame", booster));
    _imgBoosterReward = Picture(KitFactory::Stretch("ImgBoosterReward", booster, kBoosterInset * side));
    // The row of gems is made twice, once for the plain booster and once beside the lock, and
    // Apply shows one of the two.
    auto diamonds = [&](const char* name, Diamonds& into) {
        RectTransform* rt = KitFactory::Stretch(name, booster);
        into.container = &rt->gameObject();
        const float gem = kDiamondSize * side;
        for (int i = 0; i < MaxDiamonds; ++i) {
            // Index 1 is the centre of the row and neighbours overlap by a tenth. At a side of 150
            // the gem is 33, so indexes 0, 1 and 2 sit at x -29.7, 0 and 29.7, all at y 60.15.
            RectTransform* pip = KitFactory::Node(
                "Diamond", rt, {(static_cast<float>(i) - 1) * gem * 0.9f, side / 2 - gem * 0.45f},
                {gem, gem});
            Kit().Icon(pip, app::KitSprites::IconGem);
            pip->gameObject().SetActive(false);
            into.list.emplace_back(&pip->gameObject());
        }
        return rt;
    };
    diamonds("DiamondContainerWithoutLock", _withoutLock);
    // The lock is a child of this row's container, so switching the container also switches the
    // lock.
    RectTransform* locked = diamonds("DiamondContainerWithLock", _withLock);
    const float lock = kLockSize * side;
    // The lock hangs slightly over the lower right corner: at a side of 150 its centre is at 54.6,
    // -54.6 and its edge reaches 80.1, past the face's 75.
    _imgLock = Kit().Icon(
        KitFactory::Node("ImgLock", locked, {side / 2 - lock * 0.4f, -side / 2 + lock * 0.4f}, {lock, lock}),
        "Image_Badge_Lock");

    // The mode's logo on a plate of its card's colours.
    RectTransform* mode = container(Face::DerbyMode);
    _imgDerbyModeFrame = Plate(KitFactory::Stretch("ImgDerbyModeFrame", mode));
    // The frame is a full plate behind this smaller one, so only its rim stays visible, 7.5 wide
    // at a side of 150.
    _imgDerbyModeBg = Plate(KitFactory::Stretch("ImgDerbyModeBg", mode, kRimWidth * side));
    _imgDerbyModeReward = Picture(KitFactory::Stretch("ImgDerbyModeReward", mode, kLogoInset * side));

    RectTransform* feature = container(Face::Feature);
    _imgFeatureReward = Picture(KitFactory::Stretch("FeatureMultiplierReward", feature));

    // The horse on its rarity's colour.
    RectTransform* horseRt = container(Face::HorsePurchase);
    _imgHorsePurchaseFrame = Plate(KitFactory::Stretch("ImgHorsePurchaseFrame", horseRt, kPlateInset * side));
    _imgHorsePurchaseReward =
        Picture(KitFactory::Stretch("ImgHorsePurchaseReward", horseRt, kHorseInset * side));

    RectTransform* avatar = container(Face::AvatarSet);
    _imgAvatarSetBg = Picture(KitFactory::Stretch("ImgAvatarSetBg", avatar));
    _imgAvatarSetReward = Picture(KitFactory::Stretch("ImgAvatarSetReward", avatar, kAvatarInset * side));
}

// The horse look comes from Build, so a face built for heads keeps showing heads.
void TrophyRewardFace::Show(const RewardData& reward, bool isFirstRewardWithTheSameType) {
    Apply(LookOf(reward, isFirstRewardWithTheSameType, _horse));
}

// Only the chosen face's images are written; the hidden ones keep what they showed before and are
// filled again when their turn comes.
void TrophyRewardFace::Apply(const TrophyRewardLook& look) {
    _shown = look.face;
    // The container at index i belongs to the face of value i + 1: Booster, made second, has index
    // 1 and must have the value 2. A face that matches no index hides them all.
    for (std::size_t i = 0; i < _containers.size(); ++i)
        if (_containers[i])
            _containers[i]->SetActive(static_cast<int>(i) + 1 == static_cast<int>(look.face));
    switch (look.face) {
        case Face::Basic:
            SetPicture(_imgBasicReward.get(), look.picture);
            break;
        case Face::Booster:
            SetPicture(_imgBoosterReward.get(), look.picture);
            SetPicture(_imgBoosterFrame.get(), look.frame);
            Paint(_imgBoosterBg.get(), look.backgroundHex);
            break;
        case Face::DerbyMode:
            SetPicture(_imgDerbyModeReward.get(), look.picture);
            Paint(_imgDerbyModeBg.get(), look.backgroundHex);
            Paint(_imgDerbyModeFrame.get(), look.frameHex);
            break;
        case Face::Feature:
            SetPicture(_imgFeatureReward.get(), look.picture);
            break;
        case Face::HorsePurchase:
            SetPicture(_imgHorsePurchaseReward.get(), look.picture);
            Paint(_imgHorsePurchaseFrame.get(), look.frameHex);
            break;
        case Face::AvatarSet:
            SetPicture(_imgAvatarSetReward.get(), look.picture);
            SetPicture(_imgAvatarSetBg.get(), look.background);
            break;
        case Face::None:
            break;
    }
    // Every gem goes first; a Diamond booster's tier comes back in both lists.
    for (Diamonds* d : {&_withLock, &_withoutLock})
        for (std::size_t i = 0; i < d->list.size(); ++i)
            if (d->list[i])
                d->list[i]->SetActive(static_cast<int>(i) < look.diamonds);
    // Both rows were lit alike above, so only one container may be on, or the gems would be drawn
    // twice.
    if (_withLock.container)
        _withLock.container->SetActive(look.withLock);
    if (_withoutLock.container)
        _withoutLock.container->SetActive(!look.withLock);
}

// Greys the basic picture, the lock and the gems; the pictures of the other faces keep their
// colours. Apply does not reset these tints, so a face reused for an unclaimed reward needs a call
// with false.
void TrophyRewardFace::ShowClaimed(bool claimed) {
    TintKeepingAlpha(_imgBasicReward.get(), claimed ? kClaimedBasicTint : Color::White());
    TintKeepingAlpha(_imgLock.get(), claimed ? kClaimedLockTint : Color::White());
    for (Diamonds* d : {&_withLock, &_withoutLock})
        for (const auto& pip : d->list)
            if (pip)
                if (auto* image = pip->GetComponent<engine::Image>())
                    TintKeepingAlpha(image, claimed ? kClaimedDiamondTint : Color::White());
}

// Goes by the type passed in and not by the face on show, so the result can lie in a hidden
// container. Currency and Energy take the default branch, as does a type without a face of its
// own. Null until Build has run.
engine::Transform* TrophyRewardFace::RewardTransform(RewardType type) const {
    engine::Image* image = nullptr;
    switch (type) {
        case RewardType::HorsePurchase:
            image = _imgHorsePurchaseReward.get();
            break;
        case RewardType::BoosterItem:
            image = _imgBoosterReward.get();
            break;
        case RewardType::DerbyMode:
            image = _imgDerbyModeReward.get();
            break;
        case RewardType::Feature:
            image = _imgFeatureReward.get();
            break;
        case RewardType::AvatarSet:
            image = _imgAvatarSetReward.get();
            break;
        default:
            image = _imgBasicReward.get();
            break;
    }
    return image ? &image->transform() : nullptr;
}

bool TrophyRewardFace::IsLockShown() const {
    // activeSelf gives the node's own switch and not its parents', so the face on show has to be
    // checked as well.
    return _shown == Face::Booster && _withLock.container && _withLock.container->activeSelf();
}

int TrophyRewardFace::ShownDiamonds() const {
    if (_shown != Face::Booster)
        return 0;
    // Only the visible row is counted: a tier of 2 lights two gems in each row and has to give 2,
    // not 4.
    const Diamonds& d = IsLockShown() ? _withLock : _withoutLock;
    return static_cast<int>(std::count_if(d.list.begin(), d.list.end(),
                                          [](const auto& pip) { return pip && pip->activeSelf(); }));
}

engine::Color TrophyRewardFace::BasicRewardTint() const {
    // White is also the unclaimed tint, so a face that was not built reads as unclaimed.
    return _imgBasicReward ? _imgBasicReward->color() : Color::White();
}
