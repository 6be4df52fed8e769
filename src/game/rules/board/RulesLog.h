#pragma once
// Channel lines of the board rules. Until the framework's channel logger is in, lines go to the engine
// console at debug level, which matches the shipped set-up (the rules' channels are registered disabled, so
// nothing shows) while tests can still capture them.
#include <string_view>

enum class RulesLogLevel { Error, Warning, Log };

void RulesLog(std::string_view text, std::string_view channel, RulesLogLevel level);
