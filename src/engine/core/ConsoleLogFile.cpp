/*
 * Keeps one log file handle for the whole process and turns console text into plain lines for it.
 * PlainText strips the style tags that TagLength recognises, and WriteLine puts a level prefix in
 * front and flushes. WriteLine strips nothing itself, so its text should have been through
 * PlainText first.
 */
#include "engine/core/ConsoleLogFile.h"

#include <array>
#include <cerrno>
#include <cstring>

namespace engine {
namespace {
std::FILE* g_logFile = nullptr;

// A tag the in-game console would draw as style: a known name, then '>' or, for those with a value, '='.
std::size_t TagLength(std::string_view text, std::size_t at) {
    // Names match exactly, case included, so any other text in angle brackets stays in the line.
    static constexpr std::array<std::string_view, 8> kTags{"<color=", "</color>", "<b>",    "</b>",
                                                           "<i>",     "</i>",     "<size=", "</size>"};
    for (std::string_view tag : kTags) {
        if (text.compare(at, tag.size(), tag) != 0)
            continue;
        if (tag.back() == '>')
            return tag.size();
        // For "<color=red>hi" the search starts at 7, finds '>' at 10 and returns 11. Without a
        // closing '>' the length is 0 and the text is kept.
        const std::size_t end = text.find('>', at + tag.size());
        return end == std::string_view::npos ? 0 : end + 1 - at;
    }
    return 0;
}
}  // namespace

const char* ConsoleLogFile::Prefix(ConsoleLevel level) {
    return level == ConsoleLevel::Error ? "error: " : level == ConsoleLevel::Warning ? "warning: " : "";
}

void ConsoleLogFile::WriteLine(const char* prefix, const std::string& plain) {
    if (!g_logFile)
        return;
    std::fprintf(g_logFile, "%s%.*s\n", prefix, static_cast<int>(plain.size()), plain.data());
    std::fflush(g_logFile);
}

std::string ConsoleLogFile::PlainText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] == '<') {
            if (const std::size_t n = TagLength(text, i)) {
                i += n;
                continue;
            }
        }
        out.push_back(text[i++]);
    }
    return out;
}

bool ConsoleLogFile::Open(const std::string& path, std::string* error) {
    // An earlier file is closed first, or its handle would be lost.
    Close();
    g_logFile = std::fopen(path.c_str(), "a");
    if (!g_logFile && error)
        *error = "cannot write the log file '" + path + "': " + std::strerror(errno);
    return g_logFile != nullptr;
}

void ConsoleLogFile::Close() {
    if (g_logFile)
        std::fclose(g_logFile);
    g_logFile = nullptr;
}

}  // namespace engine
