#include "engine/core/EventLog.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Time.h"

namespace engine {
namespace {
std::FILE* g_file = nullptr;
std::vector<std::string>* g_capture = nullptr;

// Times to the microsecond, so a stepped run writes the same text every time.
double Rounded(double seconds) {
    return std::round(seconds * 1e6) / 1e6;
}
}  // namespace

bool EventLog::Open(const std::string& path, std::string* error) {
    Close();
    g_file = std::fopen(path.c_str(), "w");
    if (!g_file) {
        if (error)
            *error = "cannot write the event log '" + path + "': " + std::strerror(errno);
        return false;
    }
    return true;
}

void EventLog::CaptureTo(std::vector<std::string>* lines) {
    g_capture = lines;
}

void EventLog::Close() {
    if (g_file)
        std::fclose(g_file);
    g_file = nullptr;
}

bool EventLog::IsOpen() {
    return g_file || g_capture;
}

void EventLog::Add(std::string_view kind, std::initializer_list<Field> fields) {
    if (!IsOpen())
        return;
    nlohmann::ordered_json line;
    line["time"] = Rounded(Time::time());
    line["frame"] = Time::frameCount();
    line["event"] = std::string(kind);
    for (const Field& f : fields) {
        auto& slot = line[std::string(f.name)];
        std::visit(
            [&slot](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, double>)
                    slot = std::isfinite(v) ? nlohmann::ordered_json(Rounded(v)) : nlohmann::ordered_json();
                else
                    slot = v;
            },
            f.value);
    }
    // Names come from the game's data: a bad byte is replaced rather than ending the run.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (g_capture)
        g_capture->push_back(text);
    if (g_file) {
        text += '\n';
        std::fwrite(text.data(), 1, text.size(), g_file);
        // Flushed a line at a time: a run that crashes still leaves what led up to it.
        std::fflush(g_file);
    }
}

}  // namespace engine
