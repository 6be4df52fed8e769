#pragma once
// The object templates of the game scene's screens, registered in the group "Game": "GameView" (the
// scene's root with its containers and the gameplay screen's views) and "MatchmakingRacerView" (a
// line-up card). Registering again changes nothing.
struct GameSceneTemplates {
    static void Register();
};
