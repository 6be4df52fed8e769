#pragma once
// What a running game did that a player hears, feels or sees come and go, one JSON object a line, in
// the order it happened: sounds started and stopped, mixer volume changes, haptics, scene changes,
// popups shown and hidden. Each line carries the game time and frame it happened in. The engine's
// audio, haptics and scenes write to it, and so do the layers above for what only they know (popups).
// Nothing is written while no log is open, so the calls cost a test of a flag.
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

struct EventLog {
    using Value = std::variant<std::string, double, long long, bool>;
    struct Field {
        std::string_view name;
        Value value;
    };

    // Starts a log at path (the file is replaced). False with a reason when it cannot be written.
    static bool Open(const std::string& path, std::string* error = nullptr);
    // Keeps the lines in memory instead (tests); null stops that.
    static void CaptureTo(std::vector<std::string>* lines);
    static void Close();
    static bool IsOpen();

    // One line: {"time": <game seconds>, "frame": <frame>, "event": kind, <fields in order>}.
    static void Add(std::string_view kind, std::initializer_list<Field> fields = {});
};

}  // namespace engine
