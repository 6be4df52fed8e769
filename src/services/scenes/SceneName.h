#pragma once
// The names of the game's scenes.
namespace app::SceneName {

inline constexpr const char* Init = "01 - Init";
inline constexpr const char* Lobby = "02 - Lobby";
inline constexpr const char* Game = "03 - Game";
inline constexpr const char* Reset = "99 - Reset";

}  // namespace app::SceneName
