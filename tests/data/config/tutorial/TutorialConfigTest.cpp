// The tutorial configuration and the local notification configuration: what their lookups answer and
// what the tutorial's load links and refuses.
#include <gtest/gtest.h>

#include "data/config/asset/BoardScriptableConfigDataRepository.h"
#include "data/config/board/BoardScriptableConfigDataObject.h"
#include "data/config/notification/MobileNotificationConfigDataRepository.h"
#include "data/config/tutorial/TutorialConfigDataRepository.h"
#include "support/data/ConfigTestSupport.h"

using framework::Json;

namespace {

// Loads the packaged configurations from the test world's copy and queries the tutorial and
// notification repositories through the shared container. Tests start from the packaged texts,
// replace the one or two they are about and load everything, since the tutorial links to themes
// and boards kept outside its own text. The container is a singleton, so texts have to be written
// before LoadContainers and the repositories queried after it.
class TutorialConfigTest : public ::testing::Test {
protected:
    configtest::ConfigWorld world;

    void SetUp() override { world.CopyPackaged(); }

    // Reads the test world's copy, so it returns whatever was written there last, including a
    // change made by WriteConfig.
    Json Packaged(const std::string& key) const {
        return Json::parse(configtest::ReadFile(world.Root() + "/Data/Config/Serializable/" + key + ".json"));
    }

    static Json Step(int id, bool savePoint) {
        return {{"Id", id},
                {"IsSavePoint", savePoint},
                {"UIData",
                 {{"InfoData", {{"InfoType", "Booster"}, {"IsActive", true}, {"Info", "Boost!"}}},
                  {"HandData", {{"AllowShow", true}, {"Direction", "Left"}}}}}};
    }
};

TEST_F(TutorialConfigTest, ThePackagedTutorialLoadsWithItsCoreDerbyLinked) {
    configtest::ConfigWorld::LoadContainers();
    ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());
    const auto* tutorial = ConfigRepositoryContainer::Instance().TutorialConfig();
    EXPECT_EQ(tutorial->GetOrderList().size(), 6u);
    auto derby = tutorial->GetCoreTutorialDerbyConfigData();
    ASSERT_TRUE(derby);
    ASSERT_TRUE(derby->BoardConfigData);
    EXPECT_EQ(derby->BoardConfigData->Id, derby->BoardId);
    ASSERT_TRUE(derby->DerbyThemeConfigData);
    EXPECT_EQ(derby->DerbyThemeConfigData->EnvironmentType, EnvironmentType::Day);
    EXPECT_TRUE(derby->TrophyRewardConfig);
    ASSERT_TRUE(tutorial->GetHorseConditionTutorialSlotReelData());
    EXPECT_EQ(tutorial->GetHorseConditionTutorialSlotReelData()->SlotReelTypeList.size(), 3u);
    for (auto id : tutorial->GetOrderList())
        EXPECT_TRUE(tutorial->GetPartConfigData(id)) << framework::EnumCodec::Name(id);
}

TEST_F(TutorialConfigTest, LookupsAnswerTheFirstRecordOfAnIdWhereverItStands) {
    Json config = Packaged("TutorialConfig");
    // Two parts share an id and differ in IsOrdered, and two steps share Id 1 and differ in
    // IsSavePoint, so the flags tell which record answered. Step 2 stands first, which shows that
    // a step is found by Id, not by position.
    config["TutorialPartConfigDataList"] = {
        {{"Id", "HorseCondition"},
         {"IsOrdered", true},
         {"StepConfigDataList", {Step(2, false), Step(1, true), Step(1, false)}}},
        {{"Id", "HorseCondition"}, {"IsOrdered", false}, {"StepConfigDataList", Json::array()}}};
    world.WriteConfig("TutorialConfig", config);
    configtest::ConfigWorld::LoadContainers();
    const auto* tutorial = ConfigRepositoryContainer::Instance().TutorialConfig();
    auto part = tutorial->GetPartConfigData(TutorialPartId::HorseCondition);
    ASSERT_TRUE(part);
    EXPECT_TRUE(part->IsOrdered);
    auto first = part->GetStepConfigData(1);
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->IsSavePoint);
    // The very same object, at index 1; the step after it has the same Id and is passed over.
    EXPECT_EQ(first, part->StepConfigDataList[1]);
    EXPECT_FALSE(part->GetStepConfigData(3));
    // The list written above replaced all the packaged parts, so there is no Core part to find.
    EXPECT_FALSE(tutorial->GetPartConfigData(TutorialPartId::Core));
    // The info bubble is read as its own kind.
    ASSERT_TRUE(dynamic_cast<const TutorialBoosterInfoData*>(first->UIData->InfoData.get()));
    EXPECT_EQ(first->UIData->HandData->Direction, HandDirection::Left);
}

TEST_F(TutorialConfigTest, ATutorialThatCannotPlayItsFirstDerbyFailsItsLoad) {
    struct Case {
        const char* what;
        // Takes both texts because the themes belong to the derby configuration, while the failure
        // is expected in the tutorial's.
        std::function<void(Json& tutorial, Json& derby)> change;
    } cases[] = {
        {"no core derby", [](Json& t, Json&) { t.erase("CoreTutorialDerbyConfigData"); }},
        {"no Day theme",
         [](Json&, Json& d) {
             auto& themes = d["DerbyThemeConfigDataList"];
             // erase returns the element after the removed one, so the iterator is advanced by
             // hand only when a theme is kept; a step in the loop header would skip elements.
             for (auto it = themes.begin(); it != themes.end();)
                 it = (*it)["EnvironmentType"] == "Day" ? themes.erase(it) : it + 1;
             // Moves the ordinary derbies off the removed theme, so the derby configuration still
             // loads and the tutorial is the one failure.
             for (auto& derby : d["DerbyConfigDataList"])
                 derby["EnvironmentType"] = "Night";
         }},
        {"a hand direction that does not exist",
         [](Json& t, Json&) {
             t["TutorialPartConfigDataList"][0]["StepConfigDataList"][0]["UIData"]["HandData"]["Direction"] =
                 "Sideways";
         }},
        {"an info bubble of no known kind",
         [](Json& t, Json&) {
             t["TutorialPartConfigDataList"][0]["StepConfigDataList"][0]["UIData"]["InfoData"].erase(
                 "InfoType");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Restores the texts the previous case overwrote. It has to come before Packaged, which
        // reads this same copy; otherwise changes would pile up from case to case.
        world.CopyPackaged();
        Json tutorial = Packaged("TutorialConfig");
        Json derby = Packaged("DerbyConfig");
        c.change(tutorial, derby);
        world.WriteConfig("TutorialConfig", tutorial);
        world.WriteConfig("DerbyConfig", derby);
        configtest::ConfigWorld::LoadContainers();
        // Compares the full list of failures, so a case also fails if its change breaks another
        // configuration.
        EXPECT_EQ(ConfigRepositoryContainer::Instance().FailedRepositoryNames(),
                  (std::vector<std::string>{"TutorialConfig"}));
    }
}

TEST_F(TutorialConfigTest, NotificationsAreHandedOutByKindInFileOrder) {
    // extra is merged last and overwrites equal keys: HorseLonely replaces the default
    // CloseSessionMin with CloseSessionDay.
    auto entry = [](const char* type, const char* id, Json extra = Json::object()) {
        Json e = {{"Type", type}, {"Category", "CloseSessionMin"}, {"NotificationId", id}, {"Title", id}};
        e.update(extra);
        return e;
    };
    // The last record has no Type and gives its NotificationId as a number. The load still
    // succeeds, and the record turns up in none of the four lists checked below.
    world.WriteConfig(
        "MobileNotificationConfig",
        Json{{"Version", "1"},
             {"MobileNotificationConfigDataList",
              {entry("WaitDuration", "NextRace", {{"Duration", 3}, {"TestMode", true}, {"TestDuration", 2}}),
               entry("EnergyRefill", "EnergyRefill"),
               entry("WaitDuration", "HorseLonely", {{"Category", "CloseSessionDay"}}),
               {{"Category", "CloseSessionMin"}, {"NotificationId", 9}}}}});
    configtest::ConfigWorld::LoadContainers();
    const auto* notifications = ConfigRepositoryContainer::Instance().MobileNotificationConfig();
    ASSERT_TRUE(ConfigRepositoryContainer::Instance().Ready());

    auto waits = notifications->GetWaitDurationMobileNotificationConfigDataList();
    ASSERT_EQ(waits.size(), 2u);
    // Id() gives the number behind the NotificationId name: 1 for NextRace, 12 for HorseLonely.
    EXPECT_EQ(waits[0]->Id(), 1);
    EXPECT_TRUE(waits[0]->TestMode);
    EXPECT_EQ(waits[0]->TestDuration, 2.0f);
    EXPECT_EQ(waits[1]->Id(), 12);
    EXPECT_EQ(waits[1]->Category, LocalNotificationCategoryType::CloseSessionDay);
    EXPECT_EQ(notifications->GetEnergyRefillMobileNotificationConfigDataList().size(), 1u);
    EXPECT_TRUE(notifications->GetDailyDealsRenewedMobileNotificationConfigDataList().empty());
    EXPECT_TRUE(notifications->GetDailyOfferRenewedMobileNotificationConfigDataList().empty());

    // Each call builds its own list.
    waits.clear();
    EXPECT_EQ(notifications->GetWaitDurationMobileNotificationConfigDataList().size(), 2u);
}

}  // namespace
