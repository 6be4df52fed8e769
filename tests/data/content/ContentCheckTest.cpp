// The shipped content as a whole: every configuration text, authored asset set and packaged default loads
// through the real repositories, and every link between them resolves, down to the sprites in the baked
// asset groups. The broken-link cases (fixtures/BrokenLinks.json) each break one link of the shipped
// content and show that the check names the file, the record and the reference.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <limits>

#include "data/config/booster/BoosterConfigDataRepository.h"
#include "data/config/derby/DerbyConfigDataRepository.h"
#include "data/config/economy/CurrencyConfigDataRepository.h"
#include "data/config/store/StoreConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/content/ContentCheck.h"
#include "data/save/RepositoryContainer.h"
#include "support/data/ConfigTestSupport.h"

namespace fs = std::filesystem;
using framework::Json;

namespace {

// The asset groups are baked next to the test programs (the build folder).
fs::path BuildFolder() {
    std::error_code ec;
    auto exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::current_path() : exe.parent_path();
}

const BakedAssetNames& Baked() {
    static const auto names = [] {
        const auto build = BuildFolder();
        std::vector<std::string> groups;
        for (const char* g : {"Local_Common", "Init", "Lobby", "Game"})
            groups.push_back((build / "AssetGroups" / g).string());
        groups.push_back((build / "ContentServer" / "Remote_Common").string());
        std::string error;
        auto read = BakedAssetNames::Read(groups, &error);
        if (!read)
            ADD_FAILURE() << "The baked asset groups cannot be read (" << error
                          << "); bake them first: cmake --build --preset <preset> --target bake_assets";
        return read.value_or(BakedAssetNames{});
    }();
    return names;
}

std::string Describe(const std::vector<ContentProblem>& problems) {
    std::string out;
    for (const auto& p : problems)
        out += "  " + p.ToString() + "\n";
    return out;
}

// The game's packaged data in a scratch folder, with the player's defaults loaded as a first start does.
class ContentWorld : public configtest::ConfigWorld {
public:
    ContentWorld() { CopyPackaged(); }

    // Applies a JSON patch to a packaged text, given by its path under the resources root.
    void PatchFile(const std::string& relative, const Json& patch) const {
        const auto path = fs::path(Root()) / relative;
        Json json = Json::parse(configtest::ReadFile(path));
        Write(relative, json.patch(patch).dump(2));
    }

    void LoadAll() {
        LoadContainers();
        RepositoryContainer::Instance().Init();
        RepositoryContainer::Instance().Launch();
    }

    std::vector<ContentProblem> Check(const BakedAssetNames* assets) {
        return ContentCheck(ScriptableConfigRepositoryContainer::Instance(),
                            ConfigRepositoryContainer::Instance(), &RepositoryContainer::Instance(), assets)
            .Run();
    }
};

TEST(ContentCheckTest, TheShippedContentLoadsAndEveryLinkResolves) {
    ContentWorld world;
    world.LoadAll();
    EXPECT_TRUE(ScriptableConfigRepositoryContainer::Instance().Ready());
    EXPECT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    EXPECT_TRUE(RepositoryContainer::Instance().Ready());
    // No loader had anything to complain about either.
    for (const auto& line : world.Console().Lines())
        EXPECT_NE(line.level, engine::ConsoleLevel::Error) << line.text;

    const auto& baked = Baked();
    ASSERT_FALSE(baked.Sprites.empty());
    const auto problems = world.Check(&baked);
    EXPECT_TRUE(problems.empty()) << problems.size() << " problems:\n" << Describe(problems);
}

struct Expected {
    std::string file, recordId, reference;
};

void ExpectNamed(const std::vector<ContentProblem>& problems, const Expected& e) {
    auto it = std::find_if(problems.begin(), problems.end(), [&](const ContentProblem& p) {
        return p.File == e.file && p.RecordId == e.recordId && p.Reference == e.reference;
    });
    ASSERT_NE(it, problems.end()) << "no problem names " << e.file << " / " << e.recordId << " / "
                                  << e.reference << "; found:\n"
                                  << Describe(problems);
    const std::string text = it->ToString();
    EXPECT_NE(text.find(e.file), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + e.recordId + "\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"" + e.reference + "\""), std::string::npos) << text;
}

// One case per kind of link, each breaking the shipped text it names.
TEST(ContentCheckTest, AFixtureWithOneBrokenLinkIsNamedByFileRecordAndReference) {
    const Json cases = Json::parse(configtest::ReadFile(fs::path(STRIDEMIX_TEST_FIXTURES) /
                                                        "data/content/fixtures" / "BrokenLinks.json"));
    ASSERT_FALSE(cases.empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c["Case"].get<std::string>());
        ContentWorld world;
        world.PatchFile(c["File"].get<std::string>(), c["Patch"]);
        world.LoadAll();
        const auto& e = c["Expect"];
        ExpectNamed(world.Check(&Baked()), {e["File"].get<std::string>(), e["RecordId"].get<std::string>(),
                                            e["Reference"].get<std::string>()});
    }
}

// Links no text can break, because the loaders derive them: a derby card's rewards and a booster's rank and
// activation colour. Changed after loading, the check still sees them.
TEST(ContentCheckTest, DerivedLinksChangedAfterLoadingAreNamed) {
    ContentWorld world;
    world.LoadAll();
    const auto& derbies = ConfigRepositoryContainer::Instance().DerbyConfig()->GetDerbyConfigDataList();
    ASSERT_FALSE(derbies.empty());
    derbies.front()->RewardDataList.pop_back();
    const auto& boosters = ConfigRepositoryContainer::Instance().BoosterConfig()->GetBoosterConfigDataArray();
    ASSERT_GE(boosters.size(), 2u);
    boosters[0]->RankConfigData.reset();
    boosters[1]->ActivationRequirementsConfig.reset();

    const auto problems = world.Check(nullptr);
    const std::string file = "Data/Config/Serializable/";
    ExpectNamed(problems,
                {file + "DerbyConfig", derbies.front()->Id, derbies.front()->RoundConfigDataList.back()->Id});
    ExpectNamed(problems, {file + "BoosterConfig", boosters[0]->Id, "RankConfigData"});
    ExpectNamed(problems, {file + "BoosterConfig", boosters[1]->Id, "ActivationRequirementsConfig"});
    EXPECT_EQ(problems.size(), 3u) << Describe(problems);
}

// What the managers expect of the shipped content beyond its links.
TEST(ContentCheckTest, TheShippedContentPlaysAsDesigned) {
    ContentWorld world;
    world.LoadAll();
    const auto& config = ConfigRepositoryContainer::Instance();
    // The store's tutorial sells this horse for exactly 1000 gold in the first daily group.
    const auto* store = config.StoreConfig();
    auto first = store->GetStoreDailyDealGroupConfigData(0);
    ASSERT_TRUE(first);
    bool horsie = false;
    for (const auto& deal : store->GetStoreItemConfigDataList(RewardType::Horse)) {
        auto reward = std::dynamic_pointer_cast<const HorseRewardData>(deal->RewardData);
        if (reward && reward->HorseId == "id_horse_horsie")
            horsie = deal->PriceData.Value == 1000 && deal->ProductPurchaseType == ProductPurchaseType::VC;
    }
    EXPECT_TRUE(horsie);
    // A player can afford it after the tutorial derby, whatever the standing, and the free daily gold.
    const auto core = config.TutorialConfig()->GetCoreTutorialDerbyConfigData();
    ASSERT_TRUE(core);
    int least = std::numeric_limits<int>::max();
    for (const auto& reward : core->RewardDataList) {
        auto won = std::dynamic_pointer_cast<const CurrencyRewardData>(reward);
        ASSERT_TRUE(won);
        least = std::min(least, won->CurrencyData.Value);
    }
    int freeGold = 0;
    for (const auto& deal : first->StoreDailyDealConfigDataList)
        if (auto gold = std::dynamic_pointer_cast<const CurrencyRewardData>(deal->RewardData);
            gold && deal->ProductPurchaseType == ProductPurchaseType::Free)
            freeGold += gold->CurrencyData.Value;
    const int start = config.CurrencyConfig()->GetCurrencyConfigData(CurrencyType::Gold)->InitialValue;
    EXPECT_GE(start + least + freeGold, 1000);
    // Several gentle derbies follow the tutorial derby before the random mixes.
    EXPECT_GE(config.DerbyConfig()->DataCollection()->ScriptedDerbyCount, 4);
}

}  // namespace
