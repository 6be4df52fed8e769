/*
 * Turns a match state into its text through the enum codec.
 */
#include "game/rules/match/MatchState.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(MatchState state) {
    return framework::EnumCodec::Name(state);
}
