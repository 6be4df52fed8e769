#pragma once
// The process-wide channel logger. Every diagnostic line goes out on a named channel: a disabled
// channel drops the line, an unknown one earns a plain console warning, an enabled one turns it into a
// colour-tagged line for the console and keeps it in a ring of the last MAX_LOG_COUNT lines.
//
// The channel list and the ring are process-wide and outlive every ZLogger object; the objects are
// only handles onto them (the logger component makes one each time it starts).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "framework/log/ZLogConfig.h"

namespace framework {

class ZLogger {
public:
    static constexpr std::size_t MAX_LOG_COUNT = 10000;

    static void Log(std::string_view text, std::string_view channel, LogLevel level = LogLevel::Log);
    // True when the first channel of that name is enabled; an unknown name warns on the console.
    static bool AllowLog(std::string_view channel);
    static std::string GetLogText(std::string_view text, std::string_view channel);
    // The first registered channel of that name, or null.
    static const ZLogConfig* GetLogConfig(std::string_view channel);
    static std::string GetLogPrefix();
    static void AddLog(std::string line);

    // No duplicate check: lookups always see the first entry of a name.
    void RegisterLogConfig(ZLogConfig config);
    // Removes the first entry of that name only.
    void UnRegisterLogConfig(std::string_view channel);
    // Kept lines by ring position, joined with "\n".
    std::string GetAllLogs() const;
    std::string GetLogFilePath() const;
    // Appends every kept line to Log.txt in the data folder; a failed write is reported on the console.
    void WriteAllLogsToTextFile() const;
    // Throws std::runtime_error when the file is missing or unreadable.
    std::string ReadFromLogTextFile() const;

    // Read access for tools and tests.
    static const std::vector<ZLogConfig>& LogConfigs();
    static const std::vector<std::string>& KeptLines();
    // Changes whenever a channel is registered, removed or the list is reset. Inline: every event raised
    // without a listener reads it.
    static std::uint64_t ConfigGeneration() { return s_configGeneration; }
    // Forgets every channel and kept line, so a test starts from a clean logger.
    static void ResetForTests();

private:
    inline static std::uint64_t s_configGeneration = 0;
};

}  // namespace framework
