/*
 * Judges an elimination round by the racers' standings against its qualified count.
 */
#include "game/mode/rounds/GameplayEliminationRoundProcessor.h"

void GameplayEliminationRoundProcessor::OnRacerFinishedRace() {
    const auto& racers = Data->RaceData->RacerDataList;
    int finished = 0;
    for (const auto& racer : racers)
        if (racer->DidFinish)
            ++finished;
    const int qualified = QualifiedRacerCount();
    if (finished < qualified)
        return;
    // With a count of 3, standing 3 stays in and 4 goes out. The flags come before EndRound
    // because the round module reads them when the round finishes.
    for (const auto& racer : racers)
        racer->SetIsEliminated(racer->Standing > qualified);
    EndRound();
}

bool GameplayEliminationRoundProcessor::OnAllowNextRoundCycle() {
    return Data->RacerData && Data->RacerData->Standing <= QualifiedRacerCount();
}
