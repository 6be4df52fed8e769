/*
 * Filters messages by level and sends each one either to an installed sink or to stderr and the
 * log file. ConsoleCapture uses the same sink to collect messages for as long as it lives, then
 * restores what it replaced.
 */
#include "engine/core/Console.h"

#include <cstdio>
#include <string>

#include "engine/core/ConsoleLogFile.h"

namespace engine {
namespace {
ConsoleLevel g_level = ConsoleLevel::Log;
Console::Sink g_sink;
}  // namespace

void Console::Write(ConsoleLevel level, std::string_view text) {
    if (static_cast<int>(level) > static_cast<int>(g_level))
        return;
    // A sink replaces the normal output entirely, and it receives the text with its rich-text tags
    // still in place.
    if (g_sink) {
        g_sink(level, text);
        return;
    }
    // Rich-text tags are for an in-game console; the terminal and the log file get the plain text.
    const std::string plain = ConsoleLogFile::PlainText(text);
    const char* prefix = ConsoleLogFile::Prefix(level);
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(plain.size()), plain.data());
    ConsoleLogFile::WriteLine(prefix, plain);
}

void Console::SetLevel(ConsoleLevel level) {
    g_level = level;
}
ConsoleLevel Console::GetLevel() {
    return g_level;
}

Console::Sink Console::SetSink(Sink sink) {
    // The old sink is handed back so that the caller can restore it later.
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

bool Console::ParseLevel(std::string_view name, ConsoleLevel& out) {
    // Names must match exactly, in lower case; an unknown name leaves out unchanged.
    if (name == "error")
        out = ConsoleLevel::Error;
    else if (name == "warning")
        out = ConsoleLevel::Warning;
    else if (name == "info" || name == "log")
        out = ConsoleLevel::Log;
    else if (name == "debug")
        out = ConsoleLevel::Debug;
    else
        return false;
    return true;
}

// The previous level is saved before it is raised to Debug. The sink holds a pointer to this
// object, so the capture must stay installed only while it lives.
ConsoleCapture::ConsoleCapture() : _previousLevel(Console::GetLevel()) {
    Console::SetLevel(ConsoleLevel::Debug);
    _previous = Console::SetSink([this](ConsoleLevel level, std::string_view text) {
        // The text is copied, as the view is only good during the call.
        _lines.push_back({level, std::string(text)});
    });
}

ConsoleCapture::~ConsoleCapture() {
    // Nested captures must end in reverse order, or an older sink would be put back over a newer
    // one.
    Console::SetSink(std::move(_previous));
    Console::SetLevel(_previousLevel);
}

bool ConsoleCapture::Contains(std::string_view fragment) const {
    for (const auto& l : _lines)
        if (l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

bool ConsoleCapture::Contains(ConsoleLevel level, std::string_view fragment) const {
    for (const auto& l : _lines)
        if (l.level == level && l.text.find(fragment) != std::string::npos)
            return true;
    return false;
}

}  // namespace engine
