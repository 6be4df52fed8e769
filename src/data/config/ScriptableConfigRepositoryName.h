#pragma once
// The authored asset folders, each under "Data/Config/Scriptable/".

struct ScriptableConfigRepositoryName {
    static constexpr const char* BoardTile = "BoardTile";
    static constexpr const char* Board = "Board";
    static constexpr const char* Racer = "Racer";
    static constexpr const char* Horse = "Horse";
    static constexpr const char* Avatar = "Avatar";
};
