/*
 * Turns the three session state enums into text through the shared enum codec, which works from
 * the header's tables.
 */
#include "game/mode/session/GameModeStates.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(GameState state) {
    return framework::EnumCodec::Name(state);
}

std::string_view ToString(RoundState state) {
    return framework::EnumCodec::Name(state);
}

std::string_view ToString(RaceState state) {
    return framework::EnumCodec::Name(state);
}
