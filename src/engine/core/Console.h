#pragma once
// The engine console: plain error, warning and info lines on stderr. Tests swap the sink to read them.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ConsoleLevel { Error = 0, Warning = 1, Log = 2, Debug = 3 };

struct Console {
    using Sink = std::function<void(ConsoleLevel, std::string_view)>;

    static void Error(std::string_view text) { Write(ConsoleLevel::Error, text); }
    static void Warning(std::string_view text) { Write(ConsoleLevel::Warning, text); }
    static void Log(std::string_view text) { Write(ConsoleLevel::Log, text); }
    static void Debug(std::string_view text) { Write(ConsoleLevel::Debug, text); }
    static void Write(ConsoleLevel level, std::string_view text);

    // Lines above this level are dropped before they reach the sink.
    static void SetLevel(ConsoleLevel level);
    static ConsoleLevel GetLevel();
    // Replaces the sink; an empty sink restores stderr. Returns the previous one.
    static Sink SetSink(Sink sink);
    static bool ParseLevel(std::string_view name, ConsoleLevel& out);
};

// Collects console lines while it lives (for tests).
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;
    struct Line {
        ConsoleLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view fragment) const;
    bool Contains(ConsoleLevel level, std::string_view fragment) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    Console::Sink _previous;
    ConsoleLevel _previousLevel;
};

}  // namespace engine
