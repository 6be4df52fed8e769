// The game-mode tests' record builders and faked application, built into this program too: the game
// scene's screens are tested over a real derby.
#include "game/mode/GameplayModeTestSupport.cpp"
#include "game/mode/ModeTestSupport.cpp"
