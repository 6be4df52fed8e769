/*
 * Holds the texts that identify analytics events, kept apart from the code that builds and sends
 * them. The constant is what C++ code refers to, while its text is the outward contract, so the
 * two can be changed independently. AnalyticsManager::FTUEEvent also uses an event's name as a
 * preferences key, so changing the text of an event sent that way makes it go out again on
 * installations that have already sent it.
 */
#pragma once
// The names of the game's analytics events, as the back end receives them.
namespace AnalyticEventName {

inline constexpr const char* SessionStart = "Session_Start";
inline constexpr const char* SessionEnd = "Session_End";
inline constexpr const char* Splash_Screen_Shown = "Splash_Screen_Shown";
inline constexpr const char* Loading_Complete = "Loading_Complete";
inline constexpr const char* DerbyStart = "Derby_Start";
inline constexpr const char* DerbyFinished = "Derby_Finished";
inline constexpr const char* DerbyCommonStats = "Derby_Common_Stats";
inline constexpr const char* DerbyRoundStats = "Derby_Round_Stats";
// The text has no "Derby_" prefix, unlike the constant and the round statistics above, so search
// for the text itself when matching received events to code.
inline constexpr const char* DerbyRoundPowerUpStats = "Round_PowerUp_Stats";
inline constexpr const char* UseSlot = "Use_Slot";
inline constexpr const char* MultiplierStats = "Multiplier_Stats";
inline constexpr const char* FTUE_Splash_Screen = "FTUE_Splash_Screen";
inline constexpr const char* FTUE_Loading_Complete = "FTUE_Loading_Complete";
inline constexpr const char* Tutorial_Begin = "Tutorial_Begin";
inline constexpr const char* Horse_Menu_Touch = "Horse_Menu_Touch";
inline constexpr const char* Touch_Home = "Touch_Home";
inline constexpr const char* Start_7_touch = "Start_7_touch";
inline constexpr const char* Tutorial_Load_Complete = "Tutorial_Load_Complete";
inline constexpr const char* Three_Tiles_Blast = "Three_Tiles_Blast";
inline constexpr const char* Five_way_match_Blast = "Five_way_match_Blast";
inline constexpr const char* Thunder_boosters_blast = "Thunder_boosters_blast";
inline constexpr const char* Use_Booster = "Use_Booster";
inline constexpr const char* Result_Rewards = "Result_Rewards";
inline constexpr const char* Tap_To_Continue = "Tap_To_Continue";
inline constexpr const char* Results_Home_Return = "Results_Home_Return";
inline constexpr const char* Touch_Store = "Touch_Store";
// Here and in the next constant the text shortens "Daily_Reward" to "DailyR", so the text cannot
// be derived from the constant's name.
inline constexpr const char* Daily_Reward_Touch = "DailyR_Touch";
inline constexpr const char* Daily_Reward_Continue_Button = "DailyR_Continue_Button";
inline constexpr const char* First_Horse_Buy = "First_Horse_Buy";
inline constexpr const char* Buy_1000_Touch = "Buy_1000_Touch";
inline constexpr const char* Use_Now_Touch = "Use_Now_Touch";
inline constexpr const char* Lets_Prepare_Touch = "Lets_Prepare_Touch";
inline constexpr const char* Play_Sprint_touch = "Play_Sprint_touch";
inline constexpr const char* Play_rocket_touch = "Play_rocket_touch";

}  // namespace AnalyticEventName
