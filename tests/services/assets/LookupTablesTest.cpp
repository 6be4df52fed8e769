// The naming rules for art: which asset of which group a game value asks for, and the colours of
// values, at the edges of their tables.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "services/assets/ColorProvider.h"
#include "services/assets/GroupAssetSource.h"
#include "services/assets/MaterialResourceProvider.h"
#include "services/assets/SpriteResourceProvider.h"

namespace app_testing {
namespace {

using app::ColorProvider;
using app::SpriteResourceProvider;

// Answers every request with nothing and remembers it as "<group>/<name>".
class RequestLog : public app::IGroupAssetSource {
public:
    // The group half of each entry is the main key. The asset kind and the last argument are
    // dropped, so a row proves which name was asked for in which group, not what kind of asset was
    // wanted.
    engine::AssetPtr GetGroupAsset(engine::AssetKind, const std::string& assetName,
                                   const std::string& mainKey, const std::string&) override {
        requests.push_back(mainKey + "/" + assetName);
        return nullptr;
    }
    std::vector<std::string> requests;
};

// Each row runs one lookup against the log and compares what was requested. The returned sprites
// are ignored, because the log hands back null for everything.
TEST(LookupTables, EveryDocumentedEdgeRow) {
    RequestLog log;
    // The source keeps a plain pointer to this local log, so it has to be in place before the
    // first lookup runs and taken out again before the test returns.
    app::GroupAssetSource::SetOverride(&log);
    // The lookup is stored as a callable, so building the table requests nothing; each request
    // happens inside its own turn of the loop.
    struct AssetRow {
        const char* what;
        std::function<void()> lookup;
        const char* asked;  // "" when nothing may be asked for
    };
    // Neighbouring amounts pin the tier borders: 16499 gold still gives picture 1 and 16500
    // already gives picture 2, so a border belongs to the higher tier. Energy does the same
    // between 24 and 25. Dawn borrows the day track but keeps its own sky, while sand borrows the
    // day sky.
    const AssetRow assets[] = {
        {"gold 16499", [] { SpriteResourceProvider::GetStoreCurrencyItemSprite(16499); },
         "Remote_Common/Image_Store_CurrencyItem_1"},
        {"gold 16500", [] { SpriteResourceProvider::GetStoreCurrencyItemSprite(16500); },
         "Remote_Common/Image_Store_CurrencyItem_2"},
        {"gold 180000", [] { SpriteResourceProvider::GetStoreCurrencyItemSprite(180000); },
         "Remote_Common/Image_Store_CurrencyItem_6"},
        {"energy 24", [] { SpriteResourceProvider::GetStoreEnergyItemSprite(24); },
         "Lobby/Image_Store_EnergyItem_1"},
        {"energy 25", [] { SpriteResourceProvider::GetStoreEnergyItemSprite(25); },
         "Lobby/Image_Store_EnergyItem_2"},
        {"dawn races on the day track",
         [] { SpriteResourceProvider::GetRaceTrackSprite(6, EnvironmentType::Dawn); },
         "Game/Image_Gameplay_Race_Track_6_Day"},
        {"the dawn sky is its own",
         [] { SpriteResourceProvider::GetRaceEnvironmentSkySprite(EnvironmentType::Dawn); },
         "Game/Image_Sky_Dawn"},
        {"sand has the day sky",
         [] { SpriteResourceProvider::GetRaceEnvironmentSkySprite(EnvironmentType::Sand); },
         "Game/Image_Sky_Day"},
        {"third place frame", [] { SpriteResourceProvider::GetRacerItemFrame(3); },
         "Game/Image_GameEnd_RacerItem_Frame_Bronz"},
        {"standing 0 frame", [] { SpriteResourceProvider::GetRacerItemFrame(0); },
         "Game/Image_GameEnd_RacerItem_Frame_Default"},
        {"standing 4 frame", [] { SpriteResourceProvider::GetRacerItemFrame(4); },
         "Game/Image_GameEnd_RacerItem_Frame_Default"},
        {"reset scene background", [] { SpriteResourceProvider::GetBackgroundImageByScene("99 - Reset"); },
         "Init/Image_Background_Reset"},
        {"no purchase icon but gold",
         [] { SpriteResourceProvider::GetPurchaseIconSprite(static_cast<CurrencyType>(1)); }, ""},
    };
    for (const AssetRow& row : assets) {
        SCOPED_TRACE(row.what);
        log.requests.clear();
        row.lookup();
        // The whole list is compared, so a lookup that asks twice, or tries a second name after
        // the null answer, fails its row too.
        if (*row.asked)
            EXPECT_EQ(log.requests, std::vector<std::string>{row.asked});
        else
            EXPECT_TRUE(log.requests.empty());
    }
    app::GroupAssetSource::SetOverride(nullptr);

    // Colours are plain strings worked out while the table is built, so these rows need neither a
    // callable nor the log.
    struct ColourRow {
        const char* what;
        std::string colour;
        const char* expected;
    };
    // A distance of 100 is the last one with the first colour and 101 the first with the second. A
    // negative distance gives an empty string instead of a colour.
    const ColourRow colours[] = {
        {"100 ahead", ColorProvider::GetGameplayRacerDistanceInfoLabelColor(true, 100), "#36C324"},
        {"101 ahead", ColorProvider::GetGameplayRacerDistanceInfoLabelColor(true, 101), "#73E765"},
        {"-1 ahead", ColorProvider::GetGameplayRacerDistanceInfoLabelColor(true, -1), ""},
    };
    for (const ColourRow& row : colours)
        EXPECT_EQ(row.colour, row.expected) << row.what;
}

// The booster page of the packaged store names its bundles by the ids the picture lookup knows; an id
// it does not know would quietly show the first bundle's picture.
TEST(LookupTables, EveryBoosterPageBundleOfTheStoreHasItsOwnPicture) {
    std::ifstream in(std::string(STRIDEMIX_ASSETS_DIR) + "/Data/Config/Serializable/StoreConfig.json");
    // Stops here when the file cannot be opened, since parsing an empty stream would throw.
    ASSERT_TRUE(in);
    const auto store = nlohmann::json::parse(in);
    const auto& ids = store.at("StoreBoosterBundleConfigData").at("StoreBundleItemConfigIdList");
    // With an empty list the loop below would pass without having checked a single id.
    ASSERT_FALSE(ids.empty());
    for (const auto& id : ids)
        EXPECT_TRUE(SpriteResourceProvider::HasStoreBoosterBundleSprite(id.get<std::string>())) << id;
    // The counter-check: a lookup that said yes to every id would satisfy the loop, but not this
    // line.
    EXPECT_FALSE(SpriteResourceProvider::HasStoreBoosterBundleSprite("bundle_booster_1"));
}

}  // namespace
}  // namespace app_testing
