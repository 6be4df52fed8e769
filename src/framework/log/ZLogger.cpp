/*
 * Turns a message into a tagged, timestamped line, prints it by level and then stores it. Log runs
 * the steps in order: AllowLog, GetLogText, the console call, AddLog. GetAllLogs joins the stored
 * lines, WriteAllLogsToTextFile appends that text to the file, and ReadFromLogTextFile returns the
 * whole file. The shared state has no lock, so callers must not use it from several threads at
 * once.
 */
#include "framework/log/ZLogger.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Console.h"
#include "engine/platform/Paths.h"

namespace framework {
namespace {

struct LoggerState {
    std::vector<ZLogConfig> logConfigList;
    std::vector<std::string> logList;
    std::size_t logCounter = 0;
    // Reserving the full ring up front means AddLog never reallocates the vector.
    LoggerState() { logList.reserve(ZLogger::MAX_LOG_COUNT); }
};

// Built on first use, so logging also works while other static objects are still being
// constructed.
LoggerState& S() {
    static LoggerState s;
    return s;
}

// Colour bytes round halves to even: grey 0.5 is 127.5, which becomes 128 ("80").
int ColorByte(float component) {
    double v = std::nearbyint(static_cast<double>(component) * 255.0);
    // Clamping keeps each component at two hex digits: 1.2 scales to 306 and is cut to 255.
    return static_cast<int>(std::clamp(v, 0.0, 255.0));
}

}  // namespace

void ZLogger::Log(std::string_view text, std::string_view channel, LogLevel level) {
    // Tested before formatting, so a disabled channel costs only the lookup.
    if (!AllowLog(channel))
        return;
    std::string line = GetLogText(text, channel);
    switch (level) {
        case LogLevel::Error:
            engine::Console::Error(line);
            break;
        case LogLevel::Warning:
            engine::Console::Warning(line);
            break;
        case LogLevel::Log:
        case LogLevel::Exception:
            engine::Console::Log(line);
            break;
        case LogLevel::Assert:
            break;
    }
    // Must stay last, because the move empties line. Assert lines reach it too.
    AddLog(std::move(line));
}

bool ZLogger::AllowLog(std::string_view channel) {
    const ZLogConfig* config = GetLogConfig(channel);
    if (!config) {
        engine::Console::Warning("LogConfig can't be found: Name: " + std::string(channel));
        return false;
    }
    return config->State != ZLogState::Disable;
}

std::string ZLogger::GetLogText(std::string_view text, std::string_view channel) {
    // Log() only gets here for registered channels; a direct call with an unknown one gets white.
    const ZLogConfig* config = GetLogConfig(channel);
    ZLogColor c = config ? config->Color : ZLogColor{};
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}-{}: </color>{}", ColorByte(c.r), ColorByte(c.g),
                       ColorByte(c.b), ColorByte(c.a), GetLogPrefix(), channel, text);
}

// The result points into the channel vector, so registering or removing a channel can invalidate
// it.
const ZLogConfig* ZLogger::GetLogConfig(std::string_view channel) {
    for (const auto& config : S().logConfigList)
        if (config.Name == channel)
            return &config;
    return nullptr;
}

std::string ZLogger::GetLogPrefix() {
    using namespace std::chrono;
    // Whole seconds are split into a day and the rest: 90061 seconds after the epoch is day 1 plus
    // 3661, printed as [1970-01-02 01:01:01].
    auto now = floor<seconds>(engine::Clock::UtcNow());
    auto day = floor<days>(now);
    year_month_day ymd{day};
    hh_mm_ss<seconds> hms{now - day};
    return fmt::format("[{:04}-{:02}-{:02} {:02}:{:02}:{:02}]", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

void ZLogger::AddLog(std::string line) {
    auto& s = S();
    if (s.logCounter == MAX_LOG_COUNT)
        s.logCounter = 0;
    if (s.logCounter < s.logList.size()) {
        s.logList[s.logCounter] = std::move(line);
    } else {
        s.logList.push_back(std::move(line));
    }
    ++s.logCounter;
}

void ZLogger::RegisterLogConfig(ZLogConfig config) {
    S().logConfigList.push_back(std::move(config));
    ++s_configGeneration;
}

void ZLogger::UnRegisterLogConfig(std::string_view channel) {
    auto& list = S().logConfigList;
    auto it = std::find_if(list.begin(), list.end(), [&](const ZLogConfig& c) { return c.Name == channel; });
    if (it != list.end())
        list.erase(it);
    // Raised even when no name matched, so a new generation does not prove that the list changed.
    ++s_configGeneration;
}

std::string ZLogger::GetAllLogs() const {
    std::string out;
    const auto& lines = S().logList;
    // After a wrap this is not oldest first: with 10001 lines logged, the newest one heads the
    // text.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += '\n';
        out += lines[i];
    }
    return out;
}

std::string ZLogger::GetLogFilePath() const {
    return engine::Paths::PersistentDataPath() + "/Log.txt";
}

void ZLogger::WriteAllLogsToTextFile() const {
    std::string path = GetLogFilePath();
    // The ring is not cleared, so a second call appends the same lines again.
    if (!engine::Paths::AppendTextFile(path, GetAllLogs() + "\n"))
        engine::Console::Error("ZLogger: could not write the log file: " + path);
}

std::string ZLogger::ReadFromLogTextFile() const {
    std::string path = GetLogFilePath();
    std::string text;
    if (!engine::Paths::ReadTextFile(path, text))
        throw std::runtime_error("Could not find file '" + path + "'");
    return text;
}

const std::vector<ZLogConfig>& ZLogger::LogConfigs() {
    return S().logConfigList;
}
const std::vector<std::string>& ZLogger::KeptLines() {
    return S().logList;
}

void ZLogger::ResetForTests() {
    auto& s = S();
    s.logConfigList.clear();
    // Counts on instead of returning to zero, so an earlier generation value is not reused.
    ++s_configGeneration;
    s.logList.clear();
    s.logCounter = 0;
}

}  // namespace framework
