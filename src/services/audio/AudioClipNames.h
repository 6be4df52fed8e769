/*
 * Holds the text constants that join code to audio data, grouped into setting names, music tracks
 * and effects. AudioService uses the music setting to find the playlist's clip group, the main
 * track as its starting point and the tile-blast names for its pitched levels. The structs have
 * only static members, so no object is needed. The compiler checks the identifiers but not their
 * text, so a text that differs from its clip's name goes unnoticed until the sound is asked for.
 */
#pragma once
// The names by which every caller addresses the game's sounds: the settings (which are also the
// preferences keys of their on/off switches), the music tracks and the sound effects.
namespace app {

// Names whole groups of clips rather than single sounds. Don't pass these where a clip name is
// expected.
struct AudioSettingsKey {
    // InitPlayList compares each clip group's SettingsName with this text and builds the playlist
    // from the first match. If the two differ, the playlist stays empty.
    static constexpr const char* Music = "Music";
    static constexpr const char* SFX = "SFX";
    // The identifier and the text are spelled differently. Data has to match the text,
    // "EnvironmentSFX".
    static constexpr const char* EnvironmetSFX = "EnvironmentSFX";
};

// Adding a constant here doesn't add a track to the playlist: InitPlayList takes the names from
// the clip data of the music group.
struct MusicAudioClipName {
    // The playlist's current track from construction and again after each InitPlayList, so it is
    // the first one played.
    static constexpr const char* Music_Main = "Main_MusicAudioData";
    static constexpr const char* Music_BanjoFarm = "BanjoFarm_MusicAudioData";
    // This text ends in "MainAudioData", not "MusicAudioData" like the two above, so the text
    // can't be worked out from the identifier.
    static constexpr const char* Music_OnLameHorse = "OnLameHorse_MainAudioData";
};

// The endings of the texts vary between "SFXAudioData", "SfxAudioData" and none at all. String
// comparison is case-sensitive, so copy a text exactly and don't even out the endings here without
// changing the data as well.
struct SfxAudioClipName {
    static constexpr const char* CommonButton = "CommonButton_SFXAudioData";
    static constexpr const char* CommonBuyEnergy = "Common_Buy_Energy_SFXAudioData";
    static constexpr const char* CommonBuyGold = "Common_Buy_Gold_SFXAudioData";
    static constexpr const char* CommonBuyHorse = "Common_Buy_Horse_SFXAudioData";
    static constexpr const char* CommonBuyBundle = "Common_Buy_Bundle_SFXAudioData";
    static constexpr const char* CommonBuyBoosterWithGold = "Common_Buy_Booster_With_Gold_SFXAudioData";
    static constexpr const char* CommonBuyBoosterWithOffer = "Common_Buy_Booster_With_Offer_SFXAudioData";
    static constexpr const char* CommonTrophyProgressCompletingBar =
        "Common_TrophyProgress_Completing_Bar_SFXAudioData";
    static constexpr const char* CommonTrophyProgressSliderMove =
        "Common_TrophyProgress_Slider_Move_SFXAudioData";
    static constexpr const char* CommonMultiplierTouch = "Common_MultiplierTouch_SFXAudioData";
    static constexpr const char* CommonBoosterTouchToPlay = "Common_Booster_TouchToPlay_SFXAudioData";
    // This identifier and the next lack the "Game" prefix, though their texts begin with "Game_"
    // like those that follow.
    static constexpr const char* MatchmakingRaceCall = "Game_MatchmakingRaceCall_SfxAudioData";
    static constexpr const char* HorseSteps = "Game_HorseSteps_SfxAudioData";
    static constexpr const char* GameHorseStepsWithFlaming = "Game_HorseSteps_WithFlaming_SfxAudioData";
    static constexpr const char* GameGettingOneFrontOfHorse = "Game_GettingOneFrontOfHorse_SfxAudioData";
    static constexpr const char* GameGettingOneBehindOfHorse = "Game_GettingOneBehindOfHorse_SfxAudioData";
    static constexpr const char* GameHorseWhinny = "Game_Horse_Whinny_SfxAudioData";
    static constexpr const char* GameRaceStart = "Game_RaceStart_SfxAudioData";
    // Separate from GameRoundEndSuccess and GameRoundEndFail below, whose texts write "Round_End"
    // with an underscore.
    static constexpr const char* GameRoundEnd = "Game_RoundEnd_SfxAudioData";
    static constexpr const char* GameBoardRefill = "Game_BoardRefill_SfxAudioData";
    static constexpr const char* GameBoosterReady = "Game_BoosterReady_SfxAudioData";
    static constexpr const char* GameBoosterUse = "Game_BoosterUse_SfxAudioData";
    // The doubled word is the "Game" prefix followed by "GameEnd".
    static constexpr const char* GameGameEndCongratulations = "Game_GameEndCongratulations_SfxAudioData";
    // The two cheers are independent names; nothing here links them, so the caller chooses which
    // one to play.
    static constexpr const char* GameFinishCrowdCheer1 = "Game_FinishCrowdCheer_1_SfxAudioData";
    static constexpr const char* GameFinishCrowdCheer2 = "Game_FinishCrowdCheer_2_SfxAudioData";
    static constexpr const char* GameRaceBackgroundNoise = "Game_Race_Background_Noise_SfxAudioData";
    static constexpr const char* GameRaceMatchmakingCrowdEffect =
        "Game_Race_MatchmakingCrowdEffect_SfxAudioData";
    static constexpr const char* GameBoosterArsenalCannonPerShot =
        "Game_Booster_ArsenalCannonPerShot_SfxAudioData";
    static constexpr const char* GameBoosterArsenalCannonExplosion =
        "Game_Booster_ArsenalCannonExplosion_SfxAudioData";
    static constexpr const char* GameBoosterBomb = "Game_Booster_Bomb_SfxAudioData";
    static constexpr const char* GameBoosterBuffalo = "Game_Booster_Buffalo_SfxAudioData";
    static constexpr const char* GameBoosterColorHaze = "Game_Booster_ColorHaze_SfxAudioData";
    static constexpr const char* GameBoosterDiceKing = "Game_Booster_DiceKing_SfxAudioData";
    static constexpr const char* GameBoosterKraken = "Game_Booster_Kraken_SfxAudioData";
    static constexpr const char* GameBoosterDuck = "Game_Booster_Duck_SfxAudioData";
    static constexpr const char* GameBoosterFantasyFour = "Game_Booster_FantasyFour_SfxAudioData";
    static constexpr const char* GameBoosterFirecrackers = "Game_Booster_Firecrackers_SfxAudioData";
    // The paint ball gun has one sound for appearing and another for each shot, so a burst can
    // repeat the second without the first.
    static constexpr const char* GameBoosterPaintBallGunAppear =
        "Game_Booster_PaintBallGunAppear_SfxAudioData";
    static constexpr const char* GameBoosterPaintBallGunPerShot =
        "Game_Booster_PaintBallGunPerShot_SfxAudioData";
    static constexpr const char* GameBoosterStorm = "Game_Booster_Storm_SfxAudioData";
    static constexpr const char* GameBoosterTNT = "Game_Booster_TNT_SfxAudioData";
    // Three tile kinds give six unordered pairs, each named in the order Arrow, Bomb, Thunder. A
    // bomb meeting an arrow is therefore ComboArrowBomb; code that builds or picks a name from two
    // tiles must sort them first.
    static constexpr const char* GameSpecialTileComboArrowArrow = "Game_SpecialTile_ComboArrowArrow";
    static constexpr const char* GameSpecialTileComboArrowBomb = "Game_SpecialTile_ComboArrowBomb";
    static constexpr const char* GameSpecialTileComboArrowThunder = "Game_SpecialTile_ComboArrowThunder";
    static constexpr const char* GameSpecialTileComboBombBomb = "Game_SpecialTile_ComboBombBomb";
    static constexpr const char* GameSpecialTileComboBombThunder = "Game_SpecialTile_ComboBombThunder";
    static constexpr const char* GameSpecialTileComboThunderThunder = "Game_SpecialTile_ComboThunderThunder";
    // Creating and using a special tile have separate sounds, one of each for all three kinds.
    static constexpr const char* GameSpecialTileCreateArrow = "Game_SpecialTile_CreateArrow";
    static constexpr const char* GameSpecialTileCreateBomb = "Game_SpecialTile_CreateBomb";
    static constexpr const char* GameSpecialTileCreateThunder = "Game_SpecialTile_CreateThunder";
    static constexpr const char* GameSpecialTileUsingArrow = "Game_SpecialTile_UsingArrow";
    static constexpr const char* GameSpecialTileUsingBomb = "Game_SpecialTile_UsingBomb";
    static constexpr const char* GameSpecialTileUsingThunder = "Game_SpecialTile_UsingThunder";
    // Doubles as the key of the pitched table in AudioService. PlayAuidoPitched given this name
    // plays one of the L1 to L4 clips, not this clip itself.
    static constexpr const char* GameTileBlast = "Game_Tile_Blast";
    // Has no pitched variants, so PlayAuidoPitched plays nothing for it.
    static constexpr const char* GameTileBlastBooster = "Game_Tile_BlastBooster";
    // The labels count from 1 but the levels passed to PlayAuidoPitched count from 0: level 0
    // plays L1, level 3 plays L4, and level 9 is clamped to L4 as well.
    static constexpr const char* GameTileBlastPitchedL1 = "Game_Tile_BlastPitched_L1";
    static constexpr const char* GameTileBlastPitchedL2 = "Game_Tile_BlastPitched_L2";
    static constexpr const char* GameTileBlastPitchedL3 = "Game_Tile_BlastPitched_L3";
    static constexpr const char* GameTileBlastPitchedL4 = "Game_Tile_BlastPitched_L4";
    static constexpr const char* GameTileBlastTrail = "Game_Tile_BlastTrail";
    static constexpr const char* GameTileSwitch = "Game_Tile_Switch";
    static constexpr const char* GameBlastTitleAmazing = "Game_BlastTitle_Amazing_SFXAudioData";
    static constexpr const char* GameBlastTitleIncredible = "Game_BlastTitle_Incredible_SFXAudioData";
    static constexpr const char* GameBlastTitleFantastic = "Game_BlastTitle_Fantastic_SFXAudioData";
    static constexpr const char* GameBlastTitleMasterful = "Game_BlastTitle_Masterful_SFXAudioData";
    static constexpr const char* GameBlastTitleUnbelievable = "Game_BlastTitle_Unbelievable_SFXAudioData";
    static constexpr const char* GameRaceTryAgain = "Game_Race_TryAgain_SFXAudioData";
    // Rounds 1 to 3 have a constant each, so a further numbered round would need its own name here
    // and its own clip.
    static constexpr const char* GameRound1StartMatch = "Game_Round1_StartMatch_SFXAudioData";
    static constexpr const char* GameRound2StartMatch = "Game_Round2_StartMatch_SFXAudioData";
    static constexpr const char* GameRound3StartMatch = "Game_Round3_StartMatch_SFXAudioData";
    static constexpr const char* GameRoundFinal = "Game_Round_Final_SFXAudioData";
    static constexpr const char* GameRoundStarting = "Game_Round_Starting_SFXAudioData";
    static constexpr const char* GameRoundEndSuccess = "Game_Round_End_Success_SFXAudioData";
    static constexpr const char* GameRoundEndFail = "Game_Round_End_Fail_SFXAudioData";
    static constexpr const char* GameRoundMatch = "Game_Round_Match_SFXAudioData";
    static constexpr const char* GameRoundCountdown = "Game_Round_Countdown_SFXAudioData";
    static constexpr const char* GameRoundFlag = "Game_Round_Flag_SFXAudioData";
    static constexpr const char* GameEndRewardCoinPath = "Game_End_RewardCoin_Path_SFXAudioData";
    static constexpr const char* LobbySlotEnergyReward = "Lobby_Slot_Energy_Reward_SfxAudioData";
    static constexpr const char* LobbySlotStaminaReward = "Lobby_Slot_Stamina_Reward_SfxAudioData";
    static constexpr const char* LobbySlotGoldReward = "Lobby_Slot_Gold_Reward_SfxAudioData";
    static constexpr const char* LobbySlotFail = "Lobby_Slot_Fail_SfxAudioData";
    // The general reward sound, with "SlotReward" written as one word in its text. The energy,
    // stamina and gold versions above write "Slot_" and then the reward.
    static constexpr const char* LobbySlotReward = "Lobby_SlotReward_SfxAudioData";
    static constexpr const char* LobbySlotSpinLoop = "Lobby_SlotSpinLoop_SfxAudioData";
    static constexpr const char* LobbySlotSpinStart = "Lobby_SlotSpinStart_SfxAudioData";
    // Five numbered stops, each a separate name. Unlike the blast levels they aren't in the
    // pitched table, so a caller must map its own index to a constant.
    static constexpr const char* LobbySlotSpinStop1 = "Lobby_SlotSpinStop1_SfxAudioData";
    static constexpr const char* LobbySlotSpinStop2 = "Lobby_SlotSpinStop2_SfxAudioData";
    static constexpr const char* LobbySlotSpinStop3 = "Lobby_SlotSpinStop3_SfxAudioData";
    static constexpr const char* LobbySlotSpinStop4 = "Lobby_SlotSpinStop4_SfxAudioData";
    static constexpr const char* LobbySlotSpinStop5 = "Lobby_SlotSpinStop5_SfxAudioData";
    static constexpr const char* LobbyMenuBarItemSwitch = "Lobby_MenuBarItem_Switch_SfxAudioData";
    static constexpr const char* LobbyChangeAnyHorse = "Lobby_Change_Any_Horse_SfxAudioData";
    // Distinct from GameHorseWhinny: the lobby and the race each have their own clip name.
    static constexpr const char* LobbyHorseWhinny = "Lobby_Horse_Whinny_SfxAudioData";
};

}  // namespace app
