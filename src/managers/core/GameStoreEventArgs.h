#pragma once
// The payloads of the store manager's requests to show and to hide the in-game store; they carry nothing.
struct GameStoreShowEventArgs {};
struct GameStoreHideEventArgs {};
