#pragma once
// Readers of the channel lines the logger keeps, for every test program: the texts after the colour
// tag, the lines of one channel since a mark, counts of lines holding a fragment, and the shipped
// channels switched for the length of a test.
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The kept lines' texts after their colour tag, in order; only those containing `containing` when given.
std::vector<std::string> ChannelTexts(std::string_view containing = {});
// The texts of the kept lines of `channel` after the first `mark` kept lines.
std::vector<std::string> ChannelLinesSince(std::string_view channel, std::size_t mark);
// How many lines are kept so far: a mark for ChannelLinesSince.
std::size_t KeptMark();
// How many kept lines contain the fragment.
int KeptLinesWith(std::string_view fragment);
// The rest of each kept line after the first `marker` in it, for the lines that hold the marker.
std::vector<std::string> KeptTextsAfter(std::string_view marker);

// The shipped channels, the named ones switched on (or off), while it lives; the logger starts afresh
// at both ends.
class LogChannels {
public:
    explicit LogChannels(std::initializer_list<std::string_view> enabled = {},
                         std::initializer_list<std::string_view> disabled = {});
    ~LogChannels();
    LogChannels(const LogChannels&) = delete;
    LogChannels& operator=(const LogChannels&) = delete;

    // True when a kept line contains the fragment.
    bool Kept(std::string_view fragment) const { return Count(fragment) > 0; }
    int Count(std::string_view fragment) const { return KeptLinesWith(fragment); }
};

}  // namespace testing_support
