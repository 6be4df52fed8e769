/*
 * Places a racer on its starting lane and handles the changes to it that need more than a plain
 * assignment. Standing and finish are stored before their events are raised, so followers that
 * read the racer see the new value. Blast travels are held in a list and taken out by identity.
 */
#include "game/mode/session/GameplayRacerData.h"

#include <algorithm>

#include "framework/log/ZLogger.h"
#include "game/mode/session/GameplayConfig.h"

// A racer count without a layout, such as 6, is logged as an error and construction goes on,
// leaving Position as its default constructor made it.
GameplayRacerData::GameplayRacerData(::RacerType racerType, int startingBoxPosition, int standing,
                                     float totalDistanceTravelled, float totalElapsedDuration,
                                     RaceBoosterDataPtr boosterData, GameplayHorseDataPtr horseData,
                                     int racerCount)
    : RacerType(racerType),
      StartingBoxPosition(startingBoxPosition),
      Standing(standing),
      TotalDistanceTravelled(totalDistanceTravelled),
      TotalElapsedDuration(totalElapsedDuration),
      BoosterData(std::move(boosterData)),
      HorseData(std::move(horseData)) {
    // The x of a racer that starts with a distance is put right by the race's first step.
    if (const RoundInitialSpawnPointData* layout = GameplayConfig::GetRoundInitialSpawnPointData(racerCount))
        Position = engine::Vec3(layout->RacerInitialHorizontalSpawnPosition,
                                layout->LaneVerticalPosition(startingBoxPosition), 0);
    else
        framework::ZLogger::Log(
            "GameplayRacerData: no racer layout for " + std::to_string(racerCount) + " racers", "ModuleLog",
            framework::LogLevel::Error);
}

void GameplayRacerData::SetStanding(int standing) {
    if (standing == Standing)
        return;
    Standing = standing;
    framework::ZExtensions::Raise(RacerStandingChangedEvent, this, framework::ZEventArgs{});
}

// Unlike SetStanding, this does not compare with the old value: every call raises the event, even
// one that passes false or repeats true.
void GameplayRacerData::SetDidFinish(bool didFinish) {
    DidFinish = didFinish;
    framework::ZExtensions::Raise(RacerFinishedEvent, this, RacerFinishedEventArgs(this));
}

void GameplayRacerData::RemoveTravelData(const RacerBlastTravelData* blastTravelData) {
    // Matches by address, not by content, and an unknown pointer changes nothing. Erasing shifts
    // the later entries and invalidates iterators, so do not call this from inside a loop over the
    // list. It also drops the list's share of ownership.
    auto it = std::find_if(
        BlastTravelDataList.begin(), BlastTravelDataList.end(),
        [blastTravelData](const RacerBlastTravelDataPtr& t) { return t.get() == blastTravelData; });
    if (it != BlastTravelDataList.end())
        BlastTravelDataList.erase(it);
}
