// The saved tutorial progress: the upgrades of older saves, the completion of parts whose last save
// point was reached, and the rewind of an interrupted part to its nearest save point.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "data/save/json/SaveRepositoryHelper.h"
#include "data/save/tutorial/TutorialDataRepository.h"
#include "support/data/SaveTestSupport.h"

using framework::Json;

namespace {

// A part as letters, one per step from id 1: W(ait), R(eady), I(n progress), C(omplete).
struct Part {
    const char* id;
    const char* state;
    std::string steps;
    std::set<int> savePoints = {};
};

const char* StateName(char letter) {
    switch (letter) {
        case 'R':
            return "Ready";
        case 'I':
            return "InProgress";
        case 'C':
            return "Complete";
        default:
            return "Wait";
    }
}

char Letter(TutorialStepState state) {
    return "WRIC"[static_cast<int>(state)];
}

std::string Letters(const TutorialPartData& part) {
    std::string out;
    for (const auto& step : part.StepDataList)
        out += Letter(step->State);
    return out;
}

// Every step completes on a wait whose length tells the steps apart (part * 100 + step); the tap flag
// and the counter say whether a step kept the player's progress or took the packaged trigger.
Json Wait(int seconds, bool tap, int count = 0) {
    return {{"Type", "WaitDuration"},
            {"AllowTapToContinue", tap},
            {"ActionCount", count},
            {"ActionCountTarget", seconds}};
}

int PartNumber(const char* id) {
    return static_cast<int>(*framework::EnumCodec::FromName<TutorialPartId>(id));
}

Json Progress(const Part& part, bool tap = true, int count = 0) {
    Json steps = Json::array();
    for (std::size_t i = 0; i < part.steps.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        steps.push_back(
            {{"Id", id},
             {"State", StateName(part.steps[i])},
             {"ActionDataStart", {{"Type", "Default"}, {"ActionCount", 0}, {"ActionCountTarget", 1}}},
             {"ActionDataComplete", Wait(PartNumber(part.id) * 100 + id, tap, count)}});
    }
    return {{"Id", part.id},
            {"State", part.state},
            {"ActionDataStart", {{"Type", "Default"}, {"ActionCount", 0}, {"ActionCountTarget", 1}}},
            {"StepDataList", steps}};
}

Json Collection(const std::string& version, const std::vector<Json>& parts) {
    return {{"Version", version}, {"TutorialPartDataList", parts}};
}

Json PartConfig(const Part& part) {
    Json steps = Json::array();
    for (std::size_t i = 0; i < part.steps.size(); ++i) {
        const int id = static_cast<int>(i) + 1;
        steps.push_back({{"Id", id},
                         {"IsSavePoint", part.savePoints.count(id) > 0},
                         {"DerbyData", nullptr},
                         {"UIData", {{"ClickBlockerData", {{"ActivateUIClickBlocker", true}}}}}});
    }
    return {{"Id", part.id}, {"IsOrdered", false}, {"StepConfigDataList", steps}};
}

// The packaged parts of these tests (the shape of version 5).
const std::vector<Part> kCurrent = {
    {"Core", "Ready", "RWWWWWW", {3, 7}},      {"StoreFreeReward", "Wait", "WW", {2}},
    {"StoreHorsePurchase", "Wait", "WW", {2}}, {"HorseCondition", "Wait", "WWWWWWWWWWW", {11}},
    {"IntroduceDerby", "Wait", "WW", {2}},     {"IntroduceMultiplier", "Wait", "WW", {2}},
};

class TutorialDataRepositoryTest : public ::testing::Test {
protected:
    savetest::SaveWorld world;

    // The configuration of these parts (with the packaged core derby), and their packaged progress.
    void Package(const std::vector<Part>& parts) {
        Json config =
            Json::parse(configtest::ReadFile(world.Root() + "/Data/Config/Serializable/TutorialConfig.json"));
        config["TutorialPartConfigDataList"] = Json::array();
        std::vector<Json> progress;
        for (const auto& part : parts) {
            config["TutorialPartConfigDataList"].push_back(PartConfig(part));
            progress.push_back(Progress(part, false));
        }
        world.WriteConfig("TutorialConfig", config);
        world.WriteDefault("Tutorial", Collection("5", progress));
        configtest::ConfigWorld::LoadContainers();
        ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    }

    std::unique_ptr<TutorialDataRepository> Load(const Json& saved) {
        world.WriteSaved("Tutorial", saved);
        auto repository = world.Repository<TutorialDataRepository>(
            "Tutorial", SaveRepositoryHelper::CreateTutorialDataSerializerSettings());
        EXPECT_TRUE(savetest::SaveWorld::Load(*repository));
        EXPECT_FALSE(world.Store().HasKey("Data/User/Tutorial.json.corrupt"))
            << "the saved progress was dropped";
        return repository;
    }

    static std::string PartState(const TutorialDataRepository& repository, TutorialPartId id) {
        auto part = repository.GetPartData(id);
        return part ? framework::EnumCodec::NameOrNumber(part->State) : "absent";
    }
};

TEST_F(TutorialDataRepositoryTest, AnInterruptedPartRestartsFromItsNearestSavePoint) {
    const struct Case {
        const char* what;
        std::set<int> savePoints;
        std::string before;
        std::string after;
    } cases[] = {
        {"at step 5, save points 2 and 4", {2, 4, 6}, "CCCCIW", "CCCRWW"},
        {"at step 5, no save point before it", {6}, "CCCCIW", "RWWWWW"},
        {"at step 4, itself a save point", {4, 6}, "CCCIWW", "CCCRWW"},
        {"at step 1", {3}, "IWWWWW", "RWWWWW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Package({{"Core", "Complete", "CC"}, {"HorseCondition", "Wait", "WWWWWW", c.savePoints}});
        auto repository = Load(Collection("5", {Progress({"Core", "Complete", "CC"}),
                                                Progress({"HorseCondition", "InProgress", c.before})}));
        auto part = repository->GetPartData(TutorialPartId::HorseCondition);
        EXPECT_EQ(Letters(*part), c.after);
        EXPECT_EQ(part->State, TutorialPartState::Ready);
        EXPECT_EQ(part->GetCurrentStepData()->Id, static_cast<int>(c.after.find('R')) + 1);
    }
}

TEST_F(TutorialDataRepositoryTest, APartWhoseLastSavePointWasReachedIsCompletedAndTheNextOneMadeReady) {
    Package(kCurrent);
    auto repository = Load(Collection(
        "5",
        {Progress({"Core", "InProgress", "CCCCCCR"}), Progress({"StoreFreeReward", "Complete", "CC"}),
         Progress({"StoreHorsePurchase", "Wait", "WW"}), Progress({"HorseCondition", "Wait", "WWWWWWWWWWW"}),
         Progress({"IntroduceDerby", "Wait", "WW"}), Progress({"IntroduceMultiplier", "Wait", "WW"})}));
    auto core = repository->GetPartData(TutorialPartId::Core);
    EXPECT_EQ(core->State, TutorialPartState::Complete);
    EXPECT_EQ(Letters(*core), "CCCCCCC");
    EXPECT_FALSE(core->GetCurrentStepData());
    // StoreFreeReward was done already: the next open part in the configured order is the purchase.
    auto purchase = repository->GetPartData(TutorialPartId::StoreHorsePurchase);
    EXPECT_EQ(purchase->State, TutorialPartState::Ready);
    EXPECT_EQ(Letters(*purchase), "RW");
    EXPECT_EQ(PartState(*repository, TutorialPartId::HorseCondition), "Wait");

    // The repair is saved at once.
    auto saved = world.Saved("Tutorial");
    ASSERT_TRUE(saved);
    EXPECT_EQ((*saved)["TutorialPartDataList"][0]["State"], "Complete");
    EXPECT_EQ((*saved)["TutorialPartDataList"][2]["State"], "Ready");
}

TEST_F(TutorialDataRepositoryTest, AFirstVersionSaveReachesTheCurrentShapeWithoutReplayingWhatWasDone) {
    Package(kCurrent);
    // Version 1: Core had five steps, HorseCondition nine, and the last two parts did not exist.
    auto repository = Load(Collection("1", {Progress({"Core", "Complete", "CCCCC"}, true, 1),
                                            Progress({"StoreFreeReward", "Complete", "CC"}, true, 1),
                                            Progress({"StoreHorsePurchase", "InProgress", "IW"}, true, 1),
                                            Progress({"HorseCondition", "Complete", "CCCCCCCCC"}, true, 1)}));
    EXPECT_EQ(repository->DataCollection()->Version, "5");

    auto core = repository->GetPartData(TutorialPartId::Core);
    EXPECT_EQ(core->State, TutorialPartState::Complete);
    EXPECT_EQ(Letters(*core), "CCCCCCC");
    std::vector<int> ids;
    for (const auto& step : core->StepDataList)
        ids.push_back(step->Id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    // Steps 1 to 4 and the old step 5 (now 7) took the packaged triggers with the player's counters.
    for (int id : {1, 4, 7}) {
        auto done = std::static_pointer_cast<TutorialActionDataWaitDuration>(
            core->GetStepData(id)->ActionDataComplete);
        EXPECT_FALSE(done->AllowTapToContinue) << id;
        EXPECT_EQ(done->ActionCount, 1) << id;
    }

    auto horse = repository->GetPartData(TutorialPartId::HorseCondition);
    EXPECT_EQ(horse->State, TutorialPartState::Complete);
    EXPECT_EQ(Letters(*horse), "CCCCCCCCCCC");
    EXPECT_EQ(PartState(*repository, TutorialPartId::StoreFreeReward), "Complete");
    // The part the player had finished the horse tutorial for is done too; the new one waits.
    EXPECT_EQ(PartState(*repository, TutorialPartId::IntroduceDerby), "Complete");
    EXPECT_EQ(Letters(*repository->GetPartData(TutorialPartId::IntroduceDerby)), "CC");
    EXPECT_EQ(PartState(*repository, TutorialPartId::IntroduceMultiplier), "Wait");
    // The purchase was running: it starts again from its first step.
    auto purchase = repository->GetPartData(TutorialPartId::StoreHorsePurchase);
    EXPECT_EQ(purchase->State, TutorialPartState::Ready);
    EXPECT_EQ(Letters(*purchase), "RW");

    // The next load finds the current version and changes nothing more.
    repository->Save();
    auto again = Load(*world.Saved("Tutorial"));
    EXPECT_EQ(Letters(*again->GetPartData(TutorialPartId::Core)), "CCCCCCC");
    EXPECT_EQ(again->DataCollection()->TutorialPartDataList.size(), 6u);
}

TEST_F(TutorialDataRepositoryTest, AnOldSaveMissingAPieceStillLoadsAndKeepsTheRest) {
    Package(kCurrent);
    // No HorseCondition part, and Core lacks its third step.
    Json core = Progress({"Core", "Complete", "CCCCC"}, true, 1);
    core["StepDataList"].erase(2);
    auto repository = Load(Collection("", {core, Progress({"StoreFreeReward", "Complete", "CC"}, true, 1)}));
    EXPECT_EQ(repository->DataCollection()->Version, "5");
    EXPECT_EQ(PartState(*repository, TutorialPartId::Core), "Complete");
    EXPECT_EQ(PartState(*repository, TutorialPartId::StoreFreeReward), "Complete");
    EXPECT_EQ(repository->GetPartData(TutorialPartId::StoreFreeReward)
                  ->GetStepData(2)
                  ->ActionDataComplete->ActionCount,
              1);
    // What the save lacked comes from the packaged progress, so every part is there.
    EXPECT_EQ(repository->DataCollection()->TutorialPartDataList.size(), 6u);
    EXPECT_EQ(PartState(*repository, TutorialPartId::HorseCondition), "Wait");
    EXPECT_EQ(PartState(*repository, TutorialPartId::IntroduceDerby), "Wait");
}

TEST_F(TutorialDataRepositoryTest, OnlyTheStepsFromTheSavedVersionOnRun) {
    Package(kCurrent);
    const std::vector<Json> version4 = {
        Progress({"Core", "Complete", "CCCCCCC"}), Progress({"StoreFreeReward", "Complete", "CC"}),
        Progress({"StoreHorsePurchase", "Complete", "CC"}),
        // Step 6 was reached: the horse tutorial counts as done, with the derby introduction.
        Progress({"HorseCondition", "InProgress", "CCCCCRWWWWWWW"})};

    auto from4 = Load(Collection("4", version4));
    EXPECT_EQ(from4->DataCollection()->Version, "5");
    auto horse = from4->GetPartData(TutorialPartId::HorseCondition);
    EXPECT_EQ(Letters(*horse), "CCCCCCCCCCC");  // cut to the packaged eleven steps
    EXPECT_EQ(horse->State, TutorialPartState::Complete);
    EXPECT_EQ(PartState(*from4, TutorialPartId::IntroduceDerby), "Complete");
    EXPECT_EQ(PartState(*from4, TutorialPartId::IntroduceMultiplier), "Wait");
    // The tap flags come from the packaged triggers only on the way from version 3.
    EXPECT_TRUE(std::static_pointer_cast<TutorialActionDataWaitDuration>(
                    from4->GetPartData(TutorialPartId::Core)->GetStepData(1)->ActionDataComplete)
                    ->AllowTapToContinue);

    auto from3 = Load(Collection("3", version4));
    EXPECT_FALSE(std::static_pointer_cast<TutorialActionDataWaitDuration>(
                     from3->GetPartData(TutorialPartId::Core)->GetStepData(1)->ActionDataComplete)
                     ->AllowTapToContinue);

    std::vector<Json> version5 = version4;
    version5[3] = Progress({"HorseCondition", "Complete", "CCCCCCCCCCCCC"});
    auto at5 = Load(Collection("5", version5));
    EXPECT_EQ(at5->GetPartData(TutorialPartId::HorseCondition)->StepDataList.size(), 13u);
}

}  // namespace
