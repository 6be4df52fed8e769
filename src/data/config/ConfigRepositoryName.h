/*
 * Supplies the key under which ConfigRepositoryContainer creates each repository. The same text
 * appears in its load log and its list of failures, so changing a value here also means renaming
 * the packaged text.
 */
#pragma once
// The keys of the fourteen configuration collections, each the packaged text
// "Data/Config/Serializable/" + key.

struct ConfigRepositoryName {
    // Static constexpr members are implicitly inline, so they need no definition in a source file.
    static constexpr const char* Profile = "ProfileConfig";
    static constexpr const char* Currency = "CurrencyConfig";
    static constexpr const char* Energy = "EnergyConfig";
    static constexpr const char* Match = "MatchConfig";
    static constexpr const char* Booster = "BoosterConfig";
    static constexpr const char* Derby = "DerbyConfig";
    static constexpr const char* Horse = "HorseConfig";
    static constexpr const char* AI = "AIConfig";
    static constexpr const char* Slot = "SlotConfig";
    static constexpr const char* Store = "StoreConfig";
    static constexpr const char* Tutorial = "TutorialConfig";
    static constexpr const char* OpponentName = "OpponentNameConfig";
    static constexpr const char* Trophy = "TrophyConfig";
    static constexpr const char* MobileNotification = "MobileNotificationConfig";
};
