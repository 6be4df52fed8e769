/*
 * Turns a blast type into text through the shared enum codec.
 */
#include "game/rules/match/BlastType.h"

#include "framework/data/EnumCodec.h"

std::string_view ToString(BlastType type) {
    return framework::EnumCodec::Name(type);
}
