// The picture of a trophy level's reward over the packaged trophy road: every level's first reward has a
// picture of its own kind (never the trophy cup a missing picture falls back to), and the home page's
// widget, the reward pop and the road's rows all show it the same way, one container at a time.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/config/ConfigRepositoryContainer.h"
#include "data/config/booster/BoosterConfigData.h"
#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/economy/TrophyConfigData.h"
#include "data/config/reward/RewardData.h"
#include "engine/assets/AssetRecords.h"
#include "framework/data/EnumCodec.h"
#include "framework/ui/RecyclingListView.h"
#include "managers/horse/HorseManager.h"
#include "managers/popup/PopupManager.h"
#include "managers/profile/ProfileManager.h"
#include "managers/trophy/TrophyManager.h"
#include "presentation/common/popups/TrophyProgressPopup.h"
#include "presentation/common/widgets/TrophyProgressInfoComponent.h"
#include "presentation/common/widgets/TrophyProgressInfoComponentRewardVFXUI.h"
#include "presentation/common/widgets/TrophyRewardFace.h"
#include "presentation/lobby/LobbyTestWorld.h"
#include "presentation/lobby/home/HomeMenuController.h"
#include "presentation/lobby/home/HomeMenuView.h"
#include "presentation/lobby/pages/MenuContainerController.h"
#include "services/assets/ColorProvider.h"
#include "services/assets/GroupAssetSource.h"

namespace lobbytest {
namespace {

using Face = TrophyRewardLook::Face;

// Answers every sprite asked for with a record of that name (no pixels), so a look names what it shows.
class NamingSource : public app::IGroupAssetSource {
public:
    // Only sprites are answered; any other kind gets null. The fourth argument is ignored, so the
    // returned name is exactly the one the look asked for.
    engine::AssetPtr GetGroupAsset(engine::AssetKind kind, const std::string& name, const std::string& group,
                                   const std::string&) override {
        if (kind != engine::AssetKind::Sprite)
            return nullptr;
        return std::make_shared<engine::SpriteAsset>(name, group, nullptr, engine::RectInt{0, 0, 1, 1},
                                                     engine::Vec2{0.5f, 0.5f});
    }
};

// A null sprite becomes an empty string, so a missing picture shows up as a readable name mismatch
// instead of a null dereference.
std::string NameOf(const engine::SpritePtr& sprite) {
    return sprite ? sprite->name() : "";
}

class TrophyRewardFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        lobby.Open();
        lobby.Settle();
    }
    // The override is a raw pointer to a NamingSource that lives in a test body, so it must not
    // stay set for the next test. TearDown also runs when an ASSERT ends the body early, and it
    // runs before the lobby member is destroyed.
    void TearDown() override { app::GroupAssetSource::SetOverride(nullptr); }

    // Returns the trophy manager's own list by reference, not a copy, so the level pointers taken
    // from it can be compared by identity with those the popup shows.
    std::vector<TrophyLevelDataPtr>& Levels() {
        return lobby.Managers().Trophy()->TrophyData()->TrophyLevelDataList;
    }
    // Needs a level with at least one reward, since front() on an empty list is undefined.
    const RewardData& FirstReward(const TrophyLevelDataPtr& level) {
        return *level->ConfigData->RewardDataList.front();
    }
    // Looks the horse up by id among the manager's horses and returns its default name, or an
    // empty string when no id matches. The caller has to check for that, or it would go on to
    // expect a picture name with no horse in it.
    std::string HorseName(const std::string& id) {
        for (const auto& horse : lobby.Managers().Horse()->HorseDataList())
            if (horse->Id == id)
                return horse->ConfigData->DefaultName;
        return "";
    }
    // Goes from the set to its first avatar id, and from that id to the avatar's sprite name. The
    // set must hold at least one avatar.
    std::string FirstAvatarSprite(const std::string& setId) {
        ProfileManager& profile = *lobby.Managers().Profile();
        return profile
            .GetAvatarScriptableConfigData(profile.GetAvatarSetConfigData(setId)->AvatarIdList.front())
            ->AvatarSprite;
    }

    // gtest builds a new fixture for each test, so each test opens its own LobbyWorld.
    LobbyWorld lobby;
};

TEST_F(TrophyRewardFaceTest, EveryLevelOfThePackagedRoadShowsItsRewardsOwnPicture) {
    NamingSource names;
    // Installed after SetUp has opened the lobby, so the lookups made from here on are the ones
    // answered by name.
    app::GroupAssetSource::SetOverride(&names);
    ASSERT_EQ(Levels().size(), 30u);
    auto* boosters = ConfigRepositoryContainer::Instance().BoosterConfig();
    std::set<Face> faces;
    std::map<std::string, std::string> pictureOf;  // picture name -> the reward it stood for
    for (const TrophyLevelDataPtr& level : Levels()) {
        SCOPED_TRACE("level " + level->Id);
        const RewardData& reward = FirstReward(level);
        // Each reward is looked at twice: once with the head picture and the flag off, once with
        // the small picture and the flag on. The booster case shows that this flag is what turns
        // on the padlock.
        const TrophyRewardLook head =
            TrophyRewardFace::LookOf(reward, false, TrophyRewardFace::HorseLook::Head);
        const TrophyRewardLook small =
            TrophyRewardFace::LookOf(reward, true, TrophyRewardFace::HorseLook::Small);
        std::string what;
        switch (reward.Type) {
            case RewardType::HorsePurchase: {
                const std::string name =
                    HorseName(static_cast<const HorsePurchaseRewardData&>(reward).HorseId);
                ASSERT_FALSE(name.empty());
                what = "horse " + name;
                EXPECT_EQ(head.face, Face::HorsePurchase);
                EXPECT_EQ(NameOf(head.picture), "Image_Horse_Head_" + name);
                EXPECT_EQ(NameOf(small.picture), "Image_Horse_" + name + "_Small") << "the road's rows";
                EXPECT_FALSE(head.frameHex.empty()) << "the rarity's colour";
                break;
            }
            case RewardType::DerbyMode: {
                const DerbyMode mode = static_cast<const DerbyModeRewardData&>(reward).DerbyMode;
                // The expected picture name is built from the enum value's own name, so renaming a
                // mode also changes the asset name this check expects.
                const std::string name(framework::EnumCodec::Name(mode));
                what = "mode " + name;
                EXPECT_EQ(head.face, Face::DerbyMode);
                EXPECT_EQ(NameOf(head.picture), "Image_DerbyModeItem_Logo_" + name);
                EXPECT_EQ(head.backgroundHex, app::ColorProvider::GetDerbyModeItemBgColor(mode));
                EXPECT_EQ(head.frameHex, app::ColorProvider::GetDerbyModeItemBgOutlineColor(mode));
                break;
            }
            case RewardType::Feature:
                what = "feature";
                EXPECT_EQ(head.face, Face::Feature);
                EXPECT_EQ(NameOf(head.picture), "Image_FeatureReward_Multiplier");
                break;
            case RewardType::AvatarSet: {
                const std::string set = static_cast<const AvatarSetRewardData&>(reward).AvatarSetId;
                what = "avatar set " + set;
                EXPECT_EQ(head.face, Face::AvatarSet);
                EXPECT_EQ(NameOf(head.picture), FirstAvatarSprite(set));
                EXPECT_EQ(NameOf(head.background), "Image_Avatar_TrophyBg");
                break;
            }
            case RewardType::BoosterItem: {
                const BoosterType type = static_cast<const BoosterItemRewardData&>(reward).BoosterType;
                const std::string name(framework::EnumCodec::Name(type));
                what = "booster " + name;
                // The rank configuration decides the frame, the background colour and the gem
                // count together, so all three are checked against the same record.
                const auto rank = boosters->GetBoosterConfigData(type)->RankConfigData;
                const std::string rankName(framework::EnumCodec::Name(rank->Rank));
                EXPECT_EQ(head.face, Face::Booster);
                EXPECT_EQ(NameOf(head.picture), "Image_BoosterItem_" + name);
                EXPECT_EQ(NameOf(head.frame), "Image_BoosterItem_Frame_" + rankName);
                EXPECT_EQ(head.backgroundHex, app::ColorProvider::GetBoosterItemBackgroundHex(rank->Rank));
                // Gems count the tier only within the Diamond rank: Diamond tier 3 expects 3,
                // while any other rank expects 0 whatever its tier.
                EXPECT_EQ(head.diamonds, rank->Rank == StarRank::Diamond ? rank->Tier : 0);
                EXPECT_FALSE(head.withLock);
                EXPECT_TRUE(small.withLock) << "a first grant carries the padlock";
                break;
            }
            // A level that starts with another reward type fails here, so adding one to the road
            // means adding a case above.
            default:
                ADD_FAILURE() << "a first reward the road does not hold";
        }
        // The null check has to come first: NameOf turns null into an empty string, which would
        // pass the comparison with the trophy cup.
        ASSERT_NE(head.picture, nullptr);
        EXPECT_NE(NameOf(head.picture), "Image_Trophy_Large");
        faces.insert(head.face);
        // One picture for one reward: two levels share a picture only when they give the same thing.
        const auto [it, fresh] = pictureOf.emplace(NameOf(head.picture), what);
        // emplace leaves an existing entry alone, so a repeated picture is compared with the
        // reward that first used it. Two levels that both give "booster Kraken" agree, but a mode
        // and a booster under one picture name would fail.
        if (!fresh) {
            EXPECT_EQ(it->second, what) << NameOf(head.picture);
        }
    }
    // The comparison is exact, so it fails both when one of these five faces never comes first on
    // the road and when some other face does.
    EXPECT_EQ(faces, (std::set<Face>{Face::Booster, Face::DerbyMode, Face::Feature, Face::HorsePurchase,
                                     Face::AvatarSet}));

    // Gold and energy, which the road gives as later rewards, show their counters' icons.
    const TrophyRewardLook gold = TrophyRewardFace::LookOf(
        CurrencyRewardData(CurrencyData(CurrencyType::Gold, 5)), false, TrophyRewardFace::HorseLook::Head);
    // Basic is absent from the set above because no level has it as its first reward, so these
    // looks are built from hand-made rewards instead.
    EXPECT_EQ(gold.face, Face::Basic);
    EXPECT_EQ(NameOf(gold.picture), "Image_HUDItem_Currency_Gold");
    const TrophyRewardLook energy = TrophyRewardFace::LookOf(EnergyRewardData(EnergyType::Slot, 5), false,
                                                             TrophyRewardFace::HorseLook::Head);
    EXPECT_EQ(NameOf(energy.picture), "Image_HUDItem_Energy");
}

// No NamingSource is installed here. The three views are compared by the face, gems and lock they
// report, not by sprite names.
TEST_F(TrophyRewardFaceTest, TheWidgetThePopAndTheRoadShowTheSameFaceForEachKindOfReward) {
    TrophyProgressInfoComponent* widget =
        lobby.controller->MenuContainer()->HomeMenuController()->View()->TrophyProgressInfo();
    ASSERT_NE(widget, nullptr);
    // The first level of each kind, and the Diamond booster with the highest tier.
    std::map<Face, TrophyLevelDataPtr> byFace;
    TrophyLevelDataPtr kraken;
    for (const TrophyLevelDataPtr& level : Levels()) {
        const RewardData& reward = FirstReward(level);
        // emplace keeps the first level found for each face and ignores later ones.
        byFace.emplace(TrophyRewardFace::LookOf(reward, false, TrophyRewardFace::HorseLook::Head).face,
                       level);
        // The Kraken level is tracked apart from byFace, which keeps just one booster level and
        // may hold a different booster. If several levels gave a Kraken, the last would be used.
        if (reward.Type == RewardType::BoosterItem &&
            static_cast<const BoosterItemRewardData&>(reward).BoosterType == BoosterType::Kraken)
            kraken = level;
    }
    ASSERT_EQ(byFace.size(), 5u);
    ASSERT_NE(kraken, nullptr);

    for (const auto& [face, level] : byFace) {
        SCOPED_TRACE("level " + level->Id);
        // The same widget is reused for every kind, so each pass also checks that new data
        // replaces the face shown before.
        widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(level, 0, 0));
        widget->Show();
        EXPECT_EQ(widget->RewardFace().ShownFace(), face);

        // The pop is created under the widget's transform from the same level and first reward, so
        // both are expected to report the same face.
        auto* pop = TrophyProgressInfoComponentRewardVFXUI::Create(
            &widget->transform(), std::make_shared<TrophyProgressInfoComponentRewardVFXUIData>(
                                      level->ConfigData->RewardDataList.front(), level, engine::Vec3{},
                                      engine::Vec3{1, 1, 1}, 0.75f, 0));
        ASSERT_NE(pop, nullptr);
        EXPECT_EQ(pop->RewardFace().ShownFace(), face) << "the pop";
        // Each pass creates its own pop, so it is destroyed here to keep them from piling up under
        // the widget.
        engine::GameObject::Destroy(&pop->gameObject());
    }

    // A Diamond booster carries its tier's gems in the widget and on the road.
    widget->SetData(std::make_shared<TrophyProgressInfoComponentData>(kraken, 0, 0));
    widget->Show();
    EXPECT_EQ(widget->RewardFace().ShownDiamonds(), 3);
    lobby.Managers().Trophy()->ShowTrophyProgressPopup(framework::PopupType::Default, true, kraken->Id);
    // The popup is given two frames before it is read as the current one.
    lobby.Frames(2);
    auto* road = dynamic_cast<TrophyProgressPopup*>(lobby.Managers().Popup()->CurrentPopup());
    ASSERT_NE(road, nullptr);
    // The cast gives null for a row of another type, which the next check turns into a failure
    // instead of a crash.
    auto* row =
        dynamic_cast<TrophyProgressPopupRecyclingItemView*>(road->List()->GetRowItem(road->OpenedRow()));
    ASSERT_NE(row, nullptr);
    // This compares pointers, so the opened row must hold the very level whose id was passed to
    // the popup, not an equal copy.
    EXPECT_EQ(row->Model()->TrophyLevelData(), kraken);
    EXPECT_EQ(row->RewardFace().ShownFace(), Face::Booster);
    EXPECT_EQ(row->RewardFace().ShownDiamonds(), 3);
    EXPECT_TRUE(row->IsRewardLockShown()) << "the road's first grant of the Kraken";
}

}  // namespace
}  // namespace lobbytest
