/*
 * Searches the lines the logger keeps and returns copies of the matching text, or counts. The
 * readers and LogChannels work on the same shared logger state, so a LogChannels object has to
 * exist before the lines a test wants are logged, and results must be read before it is destroyed.
 * A mark is a position in the kept lines and means nothing after a reset.
 */
#include "LogLines.h"

#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"

namespace testing_support {
namespace {

constexpr std::string_view kColourEnd = "</color>";

// A line without the tag comes back whole. The result is a view into the caller's line, so it must
// not outlive it.
std::string_view TextOf(std::string_view line) {
    const auto at = line.find(kColourEnd);
    return at == std::string_view::npos ? line : line.substr(at + kColourEnd.size());
}

}  // namespace

std::vector<std::string> ChannelTexts(std::string_view containing) {
    std::vector<std::string> out;
    for (const std::string& line : framework::ZLogger::KeptLines()) {
        std::string_view text = TextOf(line);
        // Matched after the tag is cut, so a channel name inside the tag cannot match. An empty
        // fragment matches every line.
        if (text.find(containing) != std::string_view::npos)
            out.emplace_back(text);
    }
    return out;
}

std::vector<std::string> ChannelLinesSince(std::string_view channel, std::size_t mark) {
    const auto& lines = framework::ZLogger::KeptLines();
    const std::string tag = std::string(channel) + ": " + std::string(kColourEnd);
    std::vector<std::string> out;
    // A mark equal to the number of kept lines gives an empty result.
    for (std::size_t i = mark; i < lines.size(); ++i) {
        const auto at = lines[i].find(tag);
        if (at != std::string::npos)
            out.push_back(lines[i].substr(at + tag.size()));
    }
    return out;
}

std::size_t KeptMark() {
    return framework::ZLogger::KeptLines().size();
}

int KeptLinesWith(std::string_view fragment) {
    int n = 0;
    // Adds one per matching line, however often the fragment occurs in it.
    for (const std::string& line : framework::ZLogger::KeptLines())
        n += line.find(fragment) != std::string::npos;
    return n;
}

std::vector<std::string> KeptTextsAfter(std::string_view marker) {
    std::vector<std::string> out;
    for (const std::string& line : framework::ZLogger::KeptLines())
        if (const auto at = line.find(marker); at != std::string::npos)
            out.push_back(line.substr(at + marker.size()));
    return out;
}

LogChannels::LogChannels(std::initializer_list<std::string_view> enabled,
                         std::initializer_list<std::string_view> disabled) {
    framework::ZLogger::ResetForTests();
    framework::ZLogger logger;
    // Each config is taken by value, so the switches change a copy and not the shipped list.
    for (auto config : framework::LoggerFactory::ShippedConfigs()) {
        for (auto name : enabled)
            if (config.Name == name)
                config.State = framework::ZLogState::Enable;
        // Runs after the enabled names, so a channel named in both lists ends up disabled.
        for (auto name : disabled)
            if (config.Name == name)
                config.State = framework::ZLogState::Disable;
        logger.RegisterLogConfig(config);
    }
}

LogChannels::~LogChannels() {
    framework::ZLogger::ResetForTests();
}

}  // namespace testing_support
