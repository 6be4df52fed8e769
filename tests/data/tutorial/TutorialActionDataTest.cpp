// Tutorial action records: how a stored trigger matches a report, how counters allow start and
// completion, and how the records come back from the saved JSON.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/config/json/JsonSubtypeConverter.h"
#include "data/config/json/JsonSubtypeHelper.h"
#include "data/tutorial/TutorialActionData.h"
#include "engine/core/Console.h"
#include "framework/data/ZJson.h"
#include "framework/data/ZJsonSerializerSettings.h"
#include "framework/log/ZLogger.h"

using framework::Json;

namespace {

using Cell = std::pair<int, int>;  // column, row

// Returns the base pointer, like the other helpers here, so that one table can mix kinds and
// IsEqual is called the way it is on any stored trigger.
TutorialActionDataPtr Button(TutorialButtonType type, std::string name) {
    return std::make_shared<TutorialActionDataButtonClick>(type, std::move(name));
}

// Cells are column first, then row. The second constructor argument, the highlighted tiles, stays
// null, so the matching cases depend on the swipe alone.
TutorialActionDataPtr Blast(Cell selected, Cell switched) {
    auto tiles = std::make_shared<TutorialActionDataBlastTilesData>(
        std::make_shared<TutorialActionDataTileIndexData>(selected.first, selected.second),
        std::make_shared<TutorialActionDataTileIndexData>(switched.first, switched.second));
    return std::make_shared<TutorialActionDataBlastTiles>(tiles, nullptr);
}

// The seconds become the counter's target and the count starts at 0. Note the order: the
// constructor takes the tap flag first, this helper the seconds.
TutorialActionDataPtr Wait(int seconds, bool tapToContinue) {
    return std::make_shared<TutorialActionDataWaitDuration>(tapToContinue, 0, seconds);
}

// Reads as the saved tutorial collection does.
TutorialActionDataPtr Read(const Json& j) {
    framework::ZJsonSerializerSettings settings;
    settings.Add<TutorialActionData>();
    // The scope has to be open while Read runs. It refers to the settings by pointer, so they are
    // declared first and outlive it.
    framework::ZJsonSerializerSettings::Scope scope(&settings);
    return JsonSubtypeHelper::TutorialActionDataConverter().Read(j);
}

TEST(TutorialActionDataTest, StoredTriggersMatchReportsOfTheirOwnKind) {
    using B = TutorialButtonType;
    // The blast rows show that tiles match by line, not by exact cell. For a trigger from (2,3) to
    // (3,3), any swipe shown along row 3 matches, and so does one across columns 2 and 3 in either
    // direction. A swipe down column 2 alone does not, nor one in row 0 across columns 5 and 6.
    const struct Case {
        const char* what;
        TutorialActionDataPtr trigger;
        TutorialActionDataPtr report;
        bool equal;
    } cases[] = {
        {"button: same type and name", Button(B::ZButton, "Play"), Button(B::ZButton, "Play"), true},
        {"button: other name", Button(B::ZButton, "Play"), Button(B::ZButton, "Store"), false},
        {"button: names compare exactly", Button(B::ZButton, "Play"), Button(B::ZButton, "play"), false},
        {"button: other type, same name", Button(B::ZButton, "Play"),
         Button(B::TutorialButton_FullScreen, "Play"), false},
        {"button: full-screen named button keeps its name", Button(B::ZButton_FullScreen, "Play"),
         Button(B::ZButton_FullScreen, "Other"), false},
        {"button: the tutorial's full-screen button ignores names",
         Button(B::TutorialButton_FullScreen, "Any"), Button(B::TutorialButton_FullScreen, ""), true},
        {"popup: same name", std::make_shared<TutorialActionDataPopupShow>("Shop"),
         std::make_shared<TutorialActionDataPopupShow>("Shop"), true},
        {"popup: other name", std::make_shared<TutorialActionDataPopupHide>("Shop"),
         std::make_shared<TutorialActionDataPopupHide>("Info"), false},
        {"popup: shown is not hidden", std::make_shared<TutorialActionDataPopupShow>("Shop"),
         std::make_shared<TutorialActionDataPopupHide>("Shop"), false},
        {"menu: same page", std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Store),
         std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Store), true},
        {"menu: other page", std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Store),
         std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Horse), false},
        {"menu: shown is not hidden", std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Store),
         std::make_shared<TutorialActionDataMenuHide>(LobbyMenu::Store), false},
        {"wait: same target, other tap flag", Wait(5, true), Wait(5, false), true},
        {"wait: other target", Wait(5, true), Wait(3, true), false},
        {"kinds without members: always", std::make_shared<TutorialActionDataDerbyStart>(),
         std::make_shared<TutorialActionDataDerbyStart>(7, 9), true},
        {"kinds without members: never across kinds", std::make_shared<TutorialActionDataDerbyStart>(),
         std::make_shared<TutorialActionDataDerbyComplete>(), false},
        {"blast: the same swipe reversed", Blast({2, 3}, {3, 3}), Blast({3, 3}, {2, 3}), true},
        {"blast: another swipe in the same row", Blast({2, 3}, {3, 3}), Blast({5, 3}, {6, 3}), true},
        {"blast: the near cells one row up", Blast({2, 3}, {3, 3}), Blast({2, 4}, {3, 4}), true},
        {"blast: near cells in the columns of both", Blast({2, 3}, {3, 3}), Blast({3, 1}, {2, 1}), true},
        {"blast: only the selected cell in line", Blast({2, 3}, {3, 3}), Blast({2, 5}, {2, 6}), false},
        {"blast: a swipe in another row", Blast({2, 3}, {3, 3}), Blast({5, 0}, {6, 0}), false},
        {"blast: a trigger without tiles", std::make_shared<TutorialActionDataBlastTiles>(nullptr, nullptr),
         Blast({2, 3}, {3, 3}), false},
    };
    // The stored trigger is always the left side and the report the right. Counters play no part:
    // a DerbyStart with 7 and 9 still matches one built with the defaults.
    for (const auto& c : cases)
        EXPECT_EQ(c.trigger->IsEqual(*c.report), c.equal) << c.what;
}

TEST(TutorialActionDataTest, CountersAllowStartAndCompletionOnceTheTargetIsReached) {
    engine::ConsoleCapture console;
    // The log lines are compared as a complete list at the end, so logging has to start from a
    // known state and be enabled before the first Allow call.
    framework::ZLogger::ResetForTests();
    framework::ZLogger().RegisterLogConfig({"TutorialLog", framework::ZLogState::Enable, {}});

    auto wait = Wait(5, false);
    // The count is 0 of 5, so completion is refused.
    EXPECT_FALSE(wait->AllowComplete());
    wait->IncreaseActionCount(1);  // the timer's end: done at once, whatever it counts
    // The count jumps to the target of 5 rather than to 1; other kinds add the amount given, as
    // the popup below does.
    EXPECT_EQ(wait->ActionCount, 5);
    EXPECT_TRUE(wait->AllowComplete());

    // Starts at 0 with a target of 3: adding 2 is not enough, and 1 more reaches the target
    // exactly, which already counts.
    auto popup = std::make_shared<TutorialActionDataPopupShow>("Shop", 0, 3);
    popup->IncreaseActionCount(2);
    EXPECT_FALSE(popup->AllowStart());
    popup->IncreaseActionCount(1);
    EXPECT_TRUE(popup->AllowStart());

    // A target of zero or below is met from the start, since a count of 0 is not less than 0 or
    // -2. Such a record needs no report at all.
    EXPECT_TRUE(std::make_shared<TutorialActionDataGameEndShow>(0, 0)->AllowStart());
    EXPECT_TRUE(std::make_shared<TutorialActionDataGameEndShow>(0, -2)->AllowComplete());

    std::vector<std::string> lines;
    // Keeps only the text behind the closing colour tag, whose length is the 8 added here, so the
    // expected lines do not depend on the prefix.
    for (const auto& line : framework::ZLogger::KeptLines())
        lines.push_back(line.substr(line.find("</color>") + 8));
    // One line per Allow call, in call order. Increasing a counter adds no line to this list, so
    // an extra log call in that path would fail the test.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "(TutorialActionData - TutorialActionType: WaitDuration) - AllowComplete: False",
                         "(TutorialActionData - TutorialActionType: WaitDuration) - AllowComplete: True",
                         "(TutorialActionData - TutorialActionType: PopupShow) - AllowStart: False",
                         "(TutorialActionData - TutorialActionType: PopupShow) - AllowStart: True",
                         "(TutorialActionData - TutorialActionType: GameEndShow) - AllowStart: True",
                         "(TutorialActionData - TutorialActionType: GameEndShow) - AllowComplete: True"}));
    // Keeps the log configuration registered here from reaching tests that run later in the same
    // process.
    framework::ZLogger::ResetForTests();
}

TEST(TutorialActionDataTest, EveryKindReadsBackFromItsSavedJsonAsItsOwnRecord) {
    auto highlighted = std::make_shared<TutorialActionDataTileIndexDataList>(
        TutorialActionDataTileIndexDataList{std::make_shared<TutorialActionDataTileIndexData>(1, 2)});
    // The Blast helper leaves the highlighted tiles null and the counters at their defaults, so
    // its swipe is reused in a record with every member set. The cast is needed because the helper
    // returns the base pointer.
    auto blast = std::make_shared<TutorialActionDataBlastTiles>(
        std::static_pointer_cast<TutorialActionDataBlastTiles>(Blast({2, 3}, {3, 3}))->BlastTilesData,
        highlighted, 1, 2);
    // The list is kept by hand: a kind added to the program is covered only once a record of it
    // stands here. Members get values other than the defaults where possible, so that a lost one
    // is noticed.
    const std::vector<TutorialActionDataPtr> records = {
        std::make_shared<TutorialActionDataDefault>(0, 1),
        std::make_shared<TutorialActionDataButtonClick>(TutorialButtonType::ZButton_FullScreen, "Play", 2, 3),
        std::make_shared<TutorialActionDataPopupShow>("Shop", 0, 1),
        std::make_shared<TutorialActionDataPopupHide>("Shop", 0, 1),
        std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Booster, 0, 1),
        std::make_shared<TutorialActionDataMenuHide>(LobbyMenu::Settings, 0, 1),
        std::make_shared<TutorialActionDataWaitDuration>(true, 0, 4),
        std::make_shared<TutorialActionDataDerbyStart>(0, 1),
        std::make_shared<TutorialActionDataDerbyComplete>(0, 1),
        blast,
        std::make_shared<TutorialActionDataBoardFillCompleted>(0, 1),
        std::make_shared<TutorialActionDataHorseConditionSlotAnimationComplete>(0, 1),
        std::make_shared<TutorialActionDataGameEndShow>(0, 1),
    };
    for (const auto& record : records) {
        // Written through a reference to the base class, so the conversion has to find the
        // record's real kind to include its own members.
        Json j = *record;
        SCOPED_TRACE(j.dump());
        // The kind is written by name. Reading also accepts its number, as the bare record below
        // shows.
        ASSERT_TRUE(j["Type"].is_string());
        auto back = Read(j);
        ASSERT_TRUE(back);
        // On a dereferenced pointer to a polymorphic class, typeid gives the real type, so reading
        // back a plain base record would fail here.
        EXPECT_EQ(typeid(*back), typeid(*record));
        // Comparing the JSON again catches what IsEqual passes over, such as counters and the tap
        // flag of a wait.
        EXPECT_EQ(Json(*back), j);
        EXPECT_TRUE(record->IsEqual(*back));
    }

    // The kind's constructor fills what the text leaves out: counters 0, no tiles.
    auto bare = Read(Json{{"Type", 9}});
    // An ASSERT because the static cast below is valid only for a BlastTiles record; going on with
    // another kind would be undefined behaviour.
    ASSERT_EQ(bare->Type, TutorialActionType::BlastTiles);
    EXPECT_EQ(bare->ActionCountTarget, 0);
    EXPECT_FALSE(std::static_pointer_cast<TutorialActionDataBlastTiles>(bare)->BlastTilesData);

    // An unknown kind, a missing kind and an unknown menu name each have to throw. Falling back to
    // a default would leave a tutorial step waiting for the wrong action.
    for (const Json& bad :
         {Json{{"Type", "Jump"}}, Json{{"ActionCount", 1}}, Json{{"Type", "MenuShow"}, {"MenuId", "Garage"}}})
        EXPECT_THROW(Read(bad), std::exception) << bad.dump();
}

TEST(TutorialActionDataTest, CopiesKeepKindAndCountersAndShareTheTilesOfASwitch) {
    auto wait = std::make_shared<TutorialActionDataWaitDuration>(true, 2, 6);
    // Called through the concrete type but returning a base pointer, so the kind is checked before
    // the cast that reads the tap flag.
    auto copy = wait->Copy();
    ASSERT_EQ(typeid(*copy), typeid(TutorialActionDataWaitDuration));
    EXPECT_EQ(copy->ActionCount, 2);
    EXPECT_EQ(copy->ActionCountTarget, 6);
    EXPECT_TRUE(std::static_pointer_cast<TutorialActionDataWaitDuration>(copy)->AllowTapToContinue);
    // Moves the copy on while the original stays at 2: the counters are separate, so progress on a
    // copy never reaches the record it was taken from.
    copy->IncreaseActionCount(1);
    EXPECT_EQ(wait->ActionCount, 2);

    auto blast = std::static_pointer_cast<TutorialActionDataBlastTiles>(Blast({2, 3}, {3, 3}));
    auto blastCopy = std::static_pointer_cast<TutorialActionDataBlastTiles>(blast->Copy());
    // Compares the pointers, not the cells: both records hold the same tile object, so changing a
    // tile through one would show in the other.
    EXPECT_EQ(blastCopy->BlastTilesData, blast->BlastTilesData);
}

TEST(TutorialActionDataTest, TextFormsNameTheKindAndWhatItWaitsFor) {
    EXPECT_EQ(Button(TutorialButtonType::ZButton, "Play")->ToString(), "(Type: ButtonClick), (Button: Play)");
    EXPECT_EQ(std::make_shared<TutorialActionDataPopupHide>("Shop")->ToString(),
              "(Type: PopupHide), (Popup: Shop)");
    EXPECT_EQ(std::make_shared<TutorialActionDataMenuShow>(LobbyMenu::Store)->ToString(),
              "(Type: MenuShow), (Menu: Store)");
    // The duration shown is the counter's target, not the count, which is 0 here.
    EXPECT_EQ(Wait(5, false)->ToString(), "(Type: WaitDuration), (Duration: 5)");
    // The cells are left out of the text, so two different swipes read the same in a log.
    EXPECT_EQ(Blast({0, 0}, {0, 1})->ToString(), "(Type: BlastTiles)");
}

}  // namespace
