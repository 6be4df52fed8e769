#include "game/rules/board/RulesLog.h"

#include <string>

#include "engine/core/Console.h"

void RulesLog(std::string_view text, std::string_view channel, RulesLogLevel level) {
    // Tiles raise often with nobody listening; do not build lines nobody will read.
    if (engine::Console::GetLevel() < engine::ConsoleLevel::Debug) return;
    std::string line;
    line.reserve(channel.size() + text.size() + 4);
    line.append("[").append(channel).append("] ");
    if (level == RulesLogLevel::Error) line.append("error: ");
    if (level == RulesLogLevel::Warning) line.append("warning: ");
    line.append(text);
    engine::Console::Debug(line);
}
