/*
 * Splits both versions at their dots into numbers and lets the first pair that differs decide,
 * with missing parts read as 0.
 */
#include "app/startup/AppVersionComparer.h"

#include <charconv>
#include <cstdint>
#include <vector>

namespace app {
namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r' || s.front() == '\n'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

std::uint64_t PartValue(std::string_view part) {
    std::uint64_t value = 0;
    // Parsing must use up the whole part: "3b" stops at the letter and counts as 0, as does a
    // number too large for 64 bits.
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || ec != std::errc() || end != part.data() + part.size())
        return 0;
    return value;
}

std::vector<std::uint64_t> Parts(std::string_view version) {
    std::vector<std::uint64_t> parts;
    version = Trim(version);
    for (;;) {
        std::size_t dot = version.find('.');
        // With no dot left, substr takes the rest, so "1." gives the parts 1 and 0, and an empty
        // version gives a single 0.
        parts.push_back(PartValue(version.substr(0, dot)));
        if (dot == std::string_view::npos)
            break;
        version.remove_prefix(dot + 1);
    }
    return parts;
}

}  // namespace

int AppVersionComparer::Compare(std::string_view a, std::string_view b) {
    auto pa = Parts(a), pb = Parts(b);
    const std::size_t n = pa.size() > pb.size() ? pa.size() : pb.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::uint64_t x = i < pa.size() ? pa[i] : 0, y = i < pb.size() ? pb[i] : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

}  // namespace app
