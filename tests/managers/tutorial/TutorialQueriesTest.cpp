// What the rest of the game asks the tutorial, at four moments of the authored tutorial: Core ready but
// not started, Core's first wait, Core's first tile switch, and everything complete.
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "support/managers/TutorialTestWorld.h"

namespace tutorialtest {
namespace {

// Answers are kept as text so that bools, ids, steps and positions can share one table and be
// compared with the same check.
std::string Text(bool b) {
    return b ? "true" : "false";
}

// No answer becomes "none", while an empty list would become an empty string, so the two stay
// apart. Whole floats print without a decimal point, which is why the table can say (3,6,0).
std::string Text(const std::optional<std::vector<engine::Vec3>>& positions) {
    if (!positions)
        return "none";
    std::ostringstream out;
    for (const auto& p : *positions)
        out << "(" << p.x << "," << p.y << "," << p.z << ")";
    return out.str();
}

// The answers of every query, by name.
std::map<std::string, std::string> Answers() {
    using H = TutorialHelper;
    const auto core = TutorialPartId::Core;
    // The arguments are column and row of the selected tile, then column and row of the tile it is
    // switched with: 3,6 and 3,5. Only while the switch step runs does this give an action, so the
    // result is tested before it is read.
    auto created = H::CreateActionDataBlastTiles(3, 6, 3, 5);
    std::string createdText = "none";
    if (created)
        createdText = std::to_string(created->BlastTilesData->SelectedBlastTileIndexData->ColumnIndex) + "," +
                      std::to_string(created->BlastTilesData->SelectedBlastTileIndexData->RowIndex) + " " +
                      std::to_string(created->BlastTilesData->SwitchedBlastTileIndexData->ColumnIndex) + "," +
                      std::to_string(created->BlastTilesData->SwitchedBlastTileIndexData->RowIndex) + " of " +
                      std::to_string(created->HighlightedTileIndexDataList->size()) + " count " +
                      std::to_string(created->ActionCount) + "/" + std::to_string(created->ActionCountTarget);
    // The keys must match the query strings of the table in the test below, which looks them up
    // with at(): a row naming a key that is absent here throws, and a key without a row would go
    // unchecked.
    return {
        {"IsActive", Text(H::IsActive())},
        {"IsTutorialActive", Text(H::IsTutorialActive())},
        {"IsPartActive(Core)", Text(H::IsPartActive(core))},
        {"IsPartReady(Core)", Text(H::IsPartReady(core))},
        {"IsPartComplete(Core)", Text(H::IsPartComplete(core))},
        {"IsPartWait(StoreFreeReward)", Text(H::IsPartWait(TutorialPartId::StoreFreeReward))},
        {"InProgressPart", framework::EnumCodec::NameOrNumber(H::InProgressPart())},
        {"InProgressStep(Core)", H::InProgressStep(core).value_or("none")},
        {"IsStepReady(Core,1)", Text(H::IsStepReady(core, 1))},
        {"IsCurrentStepAction(WaitDuration)", Text(H::IsCurrentStepAction(TutorialActionType::WaitDuration))},
        {"IsCurrentStepAction(BlastTiles)", Text(H::IsCurrentStepAction(TutorialActionType::BlastTiles))},
        {"Contains(3,5)", Text(H::ActionDataBlastTilesContainsTile(3, 5))},
        {"Contains(3,6)", Text(H::ActionDataBlastTilesContainsTile(3, 6))},
        {"Contains(3,4)", Text(H::ActionDataBlastTilesContainsTile(3, 4))},  // same column only
        {"Contains(4,5)", Text(H::ActionDataBlastTilesContainsTile(4, 5))},  // same row only
        {"Create(3,6 onto 3,5)", createdText},
        {"Highlighted", Text(H::GetHighlightedBoardTilePositions())},
        {"SelectedAndSwitched", Text(H::GetSelectedAndSwitchedBoardTilePositions())},
        {"IsRaceActive", Text(H::IsRaceActive())},
    };
}

// Each moment is captured as a full set of answers before the tutorial moves on, and the
// comparison comes last. The snapshots hold plain strings, so later steps cannot change what an
// earlier moment answered.
TEST(TutorialQueriesTest, TheQueriesAnswerFromTheLiveTutorialAtEachMoment) {
    TutorialWorld world;
    world.LoadData();
    world.StartManagers();
    // The board of the derby being played: a tile at every cell but (2,6), placed at (column, row) with a
    // depth the queries drop.
    auto board = engine::GameObject::Create("Board");
    TutorialHelper::UseBoardTilePositionLocator(
        [](int c, int r) -> std::optional<engine::Vec3> {
            // The cell without a tile shows that a highlighted tile with no position is left out:
            // the created action counts 4 highlighted tiles, but Highlighted expects only 3
            // positions, with no (2,6).
            if (c == 2 && r == 6)
                return std::nullopt;
            // The depth of 7 differs from the 0 expected in the table, so a query that passed the
            // depth through would fail.
            return engine::Vec3(static_cast<float>(c), static_cast<float>(r), 7);
        },
        board->Lifetime());

    std::vector<std::map<std::string, std::string>> moments;
    moments.push_back(Answers());  // Core ready, not started
    // Core is only ready here, so the offered wait must be dropped. Had it been taken, the next
    // snapshot could not show step 1 still in its wait.
    world.Tutorial().InvokeStepAction(std::make_shared<TutorialActionDataWaitDuration>(true, 0, 4));
    EXPECT_FALSE(TutorialHelper::IsPartInProgress(TutorialPartId::Core)) << "step actions wait for the start";
    world.Tutorial().StartPart();
    moments.push_back(Answers());  // Core's first wait
    // The skip ends the wait without any time passing, which moves InProgressStep(Core) from 1 to
    // 2, the tile switch.
    world.Tutorial().SkipWaitDurationTutorialStep();
    moments.push_back(Answers());  // the first switch
    // The game started again with every part finished.
    for (const auto& [id, part] : world.Tutorial().PartProcessorList())
        part->PartData()->CompleteAll();
    // The save has to come before the restart, because the restarted tutorial resumes from the
    // saved progress and not from the part data changed in memory.
    TutorialWorld::Progress().Save();
    world.Restart();
    // With no current part left, the last snapshot also checks that the queries can answer without
    // one.
    EXPECT_EQ(world.Tutorial().CurrentPartProcessor(), nullptr);
    moments.push_back(Answers());  // all done

    const std::string none = "none";
    // InProgressPart answers Core even at ready and done, when no part runs, so it cannot tell by
    // itself whether something is in progress; InProgressStep answers none at both. IsRaceActive
    // is true at those same two moments and false while Core runs.
    const struct Row {
        const char* query;
        // One expected answer per moment, in the order in which the snapshots were pushed.
        std::string ready, wait, blast, done;
    } table[] = {
        {"IsActive", "true", "true", "true", "false"},
        {"IsTutorialActive", "true", "true", "true", "false"},
        {"IsPartActive(Core)", "true", "true", "true", "false"},
        {"IsPartReady(Core)", "true", "false", "false", "false"},
        {"IsPartComplete(Core)", "false", "false", "false", "true"},
        {"IsPartWait(StoreFreeReward)", "true", "true", "true", "false"},
        {"InProgressPart", "Core", "Core", "Core", "Core"},
        {"InProgressStep(Core)", none, "1", "2", none},
        {"IsStepReady(Core,1)", "true", "false", "false", "false"},
        {"IsCurrentStepAction(WaitDuration)", "false", "true", "false", "false"},
        {"IsCurrentStepAction(BlastTiles)", "false", "false", "true", "false"},
        {"Contains(3,5)", "false", "false", "true", "false"},
        {"Contains(3,6)", "false", "false", "true", "false"},
        {"Contains(3,4)", "false", "false", "false", "false"},
        {"Contains(4,5)", "false", "false", "false", "false"},
        {"Create(3,6 onto 3,5)", none, none, "3,6 3,5 of 4 count 0/1", none},
        {"Highlighted", none, none, "(1,6,0)(3,6,0)(3,5,0)", none},
        {"SelectedAndSwitched", none, none, "(3,5,0)(3,6,0)", none},
        {"IsRaceActive", "true", "false", "false", "true"},
    };
    const char* names[] = {"ready", "wait", "blast", "done"};
    for (const Row& row : table) {
        // The array follows the same order as moments and names, since one index reads all three.
        // A fifth snapshot would need a new field in Row and a new entry in both arrays.
        const std::string expected[] = {row.ready, row.wait, row.blast, row.done};
        for (std::size_t m = 0; m < moments.size(); ++m)
            EXPECT_EQ(moments[m].at(row.query), expected[m]) << row.query << " at " << names[m];
    }
    // The locator was set through a static call and not on this test's world, so it is removed by
    // hand to keep it from reaching later tests in the same process.
    TutorialHelper::ClearBoardTilePositionLocator();
}

}  // namespace
}  // namespace tutorialtest
