#pragma once
// The picture of a trophy level's first reward, drawn alike by the trophy road's widget, the reward pop
// and the rows of the road: one container per kind of reward, of which exactly the reward's own shows.
// Gold and energy show their counter icons; a booster stands on its rank's colour inside its rank's frame,
// with a Diamond booster's tier as gems over it and a padlock where the road grants it for the first
// time; a derby mode shows its logo on a plate of the mode's card colours; a horse shows itself on its
// rarity's colour; the multiplier its "x2" badge; an avatar set its first avatar on the road's glow.
#include <string>
#include <vector>

#include "data/config/reward/RewardData.h"
#include "data/save/trophy/TrophyData.h"
#include "engine/assets/AssetRecords.h"
#include "engine/core/Object.h"
#include "engine/render/Color.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Transform;
}  // namespace engine

// What the face shows for one reward, before anything is drawn.
struct TrophyRewardLook {
    enum class Face { None, Basic, Booster, DerbyMode, Feature, HorsePurchase, AvatarSet };
    Face face = Face::None;
    // The reward's own picture: the icon, the booster, the logo, the badge, the horse, the avatar.
    engine::SpritePtr picture;
    // A booster's rank frame.
    engine::SpritePtr frame;
    // An avatar's glow on the road.
    engine::SpritePtr background;
    // A booster's rank colour, a derby mode's card colour.
    std::string backgroundHex;
    // A derby mode's outline colour, a horse's rarity colour.
    std::string frameHex;
    // The gems of a Diamond booster: its tier.
    int diamonds = 0;
    // A booster the road grants here for the first time.
    bool withLock = false;
};

class TrophyRewardFace {
public:
    // A horse as the widget and the pop show it (its head), or as the road's rows do (its small picture).
    enum class HorseLook { Head, Small };
    static constexpr int MaxDiamonds = 3;

    static TrophyRewardLook LookOf(const RewardData& reward, bool isFirstRewardWithTheSameType,
                                   HorseLook horse);
    // Whether the level is the road's first to grant its kind of reward (the gift's booster excepted).
    static bool IsFirstRewardWithTheSameType(const TrophyLevelData& level,
                                             const std::vector<TrophyLevelDataPtr>& road);
    // The same against the trophy manager's road.
    static bool IsFirstRewardWithTheSameType(const TrophyLevelData& level);

    // Every container, stretched over `parent`, all hidden.
    void Build(engine::RectTransform* parent, HorseLook horse);
    // Exactly the reward's container shows, with its pictures and colours.
    void Show(const RewardData& reward, bool isFirstRewardWithTheSameType);
    // The road's reached look: the basic picture, the padlock and the gems greyed.
    void ShowClaimed(bool claimed);

    // The picture of that kind of reward (where a claimed reward flies from).
    engine::Transform* RewardTransform(RewardType type) const;
    TrophyRewardLook::Face ShownFace() const { return _shown; }
    bool IsLockShown() const;
    int ShownDiamonds() const;
    engine::Color BasicRewardTint() const;

private:
    struct Diamonds {
        engine::Ref<engine::GameObject> container;
        std::vector<engine::Ref<engine::GameObject>> list;
    };
    void Apply(const TrophyRewardLook& look);

    HorseLook _horse = HorseLook::Head;
    TrophyRewardLook::Face _shown = TrophyRewardLook::Face::None;
    std::vector<engine::Ref<engine::GameObject>> _containers;  // by Face, None left out
    engine::Ref<engine::Image> _imgBasicReward;
    engine::Ref<engine::Image> _imgBoosterBg;
    engine::Ref<engine::Image> _imgBoosterFrame;
    engine::Ref<engine::Image> _imgBoosterReward;
    Diamonds _withLock;
    Diamonds _withoutLock;
    engine::Ref<engine::Image> _imgLock;
    engine::Ref<engine::Image> _imgDerbyModeBg;
    engine::Ref<engine::Image> _imgDerbyModeFrame;
    engine::Ref<engine::Image> _imgDerbyModeReward;
    engine::Ref<engine::Image> _imgFeatureReward;
    engine::Ref<engine::Image> _imgHorsePurchaseFrame;
    engine::Ref<engine::Image> _imgHorsePurchaseReward;
    engine::Ref<engine::Image> _imgAvatarSetBg;
    engine::Ref<engine::Image> _imgAvatarSetReward;
};
