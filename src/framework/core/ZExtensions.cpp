/*
 * Implements the non-template helpers, and the slow paths that the header's templates call when a
 * query throws, an event has no listener or a pick asks for too many elements. Two pieces of state
 * last for the whole run: an optional seed sequence and the shared generator. ZFreshSeed draws
 * from the sequence once one is set and from the system's random device otherwise; the shared
 * generator takes its first seed from there unless SeedRng came first. Text helpers step through
 * UTF-8 with CharLength, so they do not split a well-formed character.
 */
#include "framework/core/ZExtensions.h"

#include "framework/core/ZFreshSeeds.h"

#include <chrono>
#include <climits>
#include <cmath>
#include <random>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Transform.h"
#include "framework/log/ZLogger.h"

namespace framework {
namespace detail {

// Rethrows the exception being handled to learn its type, so one function serves every catch (...)
// in the header. With no exception in flight, the bare throw would end the program through
// std::terminate.
void ZQueryFailed(std::string_view operation) {
    std::string what;
    try {
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
        what = "unknown exception";
    }
    ZLogger::Log(fmt::format("ZExtensions: {}: Exception: {}", operation, what), "DefaultLog",
                 LogLevel::Warning);
}

namespace {
// Kept out of line so that building the string stays out of ZNoHandler's early return.
[[gnu::noinline]] void WarnNoHandler(const char* channel, std::string (*senderText)(const void*),
                                     const void* sender) {
    ZLogger::Log("Handler is NULL: (Sender: " + senderText(sender) + ")", channel, LogLevel::Warning);
}
}  // namespace

void ZNoHandler(bool typed, std::string (*senderText)(const void*), const void* sender) {
    const char* channel = typed ? "EventLog" : "DefaultLog";
    // Most events have no listener at some point (a board settle alone raises hundreds), so the channel's
    // state is looked up once per change of the channel list (Raise skips the call while it stands) and
    // the sender's text is built only when the line will be seen.
    const std::uint64_t generation = ZLogger::ConfigGeneration();
    const ZLogConfig* config = ZLogger::GetLogConfig(channel);
    // A channel without a config is not treated as off: its line still goes to the logger.
    if (config && config->State == ZLogState::Disable) {
        gNoHandlerQuietAt[typed ? 1 : 0] = generation;
        return;
    }
    // The channel is not off, so the mark goes back to its "not quiet" value and the next raise
    // without a listener comes here again.
    gNoHandlerQuietAt[typed ? 1 : 0] = ~std::uint64_t{0};
    WarnNoHandler(channel, senderText, sender);
}

void ZSelectCountTooBig() {
    ZLogger::Log("SelectRandomElementsFromArray: Given count is bigger than given array's length!",
                 "DefaultLog", LogLevel::Warning);
}

namespace {
// A function-local static is built on first use, so callers do not depend on the initialisation
// order of other files.
std::optional<engine::RandomSource>& FollowedSeeds() {
    static std::optional<engine::RandomSource> seeds;
    return seeds;
}
}  // namespace

// Makes later fresh seeds repeatable: the same seed gives the same sequence, and calling again
// restarts it. A shared generator that already exists keeps its state.
void ZFollowFreshSeeds(std::uint64_t seed) {
    FollowedSeeds().emplace(seed);
}

bool ZFreshSeedsFollow() {
    return FollowedSeeds().has_value();
}

// Each call in followed mode uses up two 32-bit draws, so an extra caller shifts all the seeds
// after it.
std::uint64_t ZFreshSeed() {
    if (auto& followed = FollowedSeeds())
        return (static_cast<std::uint64_t>(followed->NextU32()) << 32) | followed->NextU32();
    static std::uint64_t calls = 0;
    std::random_device device;
    std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    // The multiplier is odd, so each count gives a different 64-bit value. Even a device that
    // repeated its output would not repeat the seed.
    return seed ^ (++calls * 0x9E3779B97F4A7C15ull);
}

}  // namespace detail

namespace {

std::optional<engine::RandomSource>& SharedRng() {
    static std::optional<engine::RandomSource> rng;
    return rng;
}

// Bytes in the UTF-8 character starting at text[i]; a broken sequence counts as one byte.
std::size_t CharLength(std::string_view text, std::size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xC3 is 110xxxxx, so two bytes. A stray
    // continuation byte matches no pattern and counts as one.
    std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (i + n > text.size())
        return 1;
    // Each following byte must look like 10xxxxxx. Falling back to 1 keeps the callers' loops
    // moving, and they resume at the very next byte.
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
            return 1;
    return n;
}

// Limits the value before the cast, because converting a double outside int's range is undefined
// behaviour.
int ClampToInt(double seconds) {
    if (seconds >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (seconds <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(seconds);
}

double SecondsBetween(engine::SysMicros from, engine::SysMicros to) {
    return std::chrono::duration<double>(to - from).count();
}

const char* const kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                              "five",    "six",     "seven",     "eight",    "nine",
                              "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
// The first two entries are never read: Words takes numbers below 20 from kUnits.
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// Peels off millions, thousands and hundreds, calling itself for the size of each group. 1234
// gives "one thousand ", then "two hundred ", then "and thirty-four". Taking long long lets the
// lowest int be negated without overflow.
std::string Words(long long number) {
    if (number == 0)
        return "zero";
    if (number < 0)
        return "minus " + Words(-number);
    std::string words;
    if (number / 1000000 > 0) {
        words += Words(number / 1000000) + " million ";
        number %= 1000000;
    }
    if (number / 1000 > 0) {
        words += Words(number / 1000) + " thousand ";
        number %= 1000;
    }
    if (number / 100 > 0) {
        words += Words(number / 100) + " hundred ";
        number %= 100;
    }
    if (number > 0) {
        // "and" joins the last part only to a larger group, so 34 alone is "thirty-four".
        if (!words.empty())
            words += "and ";
        if (number < 20) {
            words += kUnits[number];
        } else {
            words += kTens[number / 10];
            if (number % 10 > 0)
                words += std::string("-") + kUnits[number % 10];
        }
    }
    return words;
}

bool IsAsciiLetter(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool IsAsciiDigit(unsigned char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// Seeds on first use only. In followed mode that first use takes one seed from the sequence, so
// its timing affects later fresh seeds.
engine::RandomSource& ZExtensions::Rng() {
    auto& rng = SharedRng();
    if (!rng)
        rng.emplace(detail::ZFreshSeed());
    return *rng;
}

void ZExtensions::SeedRng(std::uint64_t seed) {
    SharedRng().emplace(seed);
}

// A non-positive n returns without drawing, which leaves the shared sequence where it was.
int ZExtensions::NextIndex(int n) {
    return n > 0 ? Rng().Range(0, n) : 0;
}

engine::Transform& ZExtensions::Clear(engine::Transform& transform) {
    auto children = transform.children();
    for (engine::Transform* child : children)
        engine::GameObject::Destroy(&child->gameObject());
    return transform;
}

int ZExtensions::GetActiveChildCount(const engine::Transform& transform) {
    int count = 0;
    for (const engine::Transform* child : transform.children())
        if (child->gameObject().activeSelf())
            ++count;
    return count;
}

std::int64_t ZExtensions::TotalSeconds(engine::SysMicros date) {
    return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

double ZExtensions::GetTotalSecondsForNow() {
    // 0001-01-01 lies 62135596800 s before 1970-01-01.
    constexpr double kYearOneToUnixEpoch = 62135596800.0;
    auto sinceUnixEpoch = std::chrono::duration<double>(engine::Clock::LocalNow().time_since_epoch());
    return kYearOneToUnixEpoch + sinceUnixEpoch.count();
}

int ZExtensions::GetPassedSecondsUTC(engine::SysMicros date) {
    // With rounding up, 2.3 seconds ago gives 3, while a date 2.3 seconds ahead gives -2.
    return ClampToInt(std::ceil(SecondsBetween(date, engine::Clock::UtcNow())));
}

int ZExtensions::GetRemainingSecondsUTC(engine::SysMicros date) {
    // Rounding up keeps a countdown at 1 while any fraction of the last second remains; it reaches
    // 0 only once the date has come.
    return ClampToInt(std::ceil(SecondsBetween(engine::Clock::UtcNow(), date)));
}

// 270 becomes -90, while 540 leaves a remainder of exactly 180 and stays there.
float ZExtensions::WrapAngle(float angle) {
    float wrapped = std::fmod(angle, 360.0f);
    if (wrapped > 180.0f)
        wrapped -= 360.0f;
    return wrapped;
}

// The point keeps the centre's x and moves in the y-z plane; angle 0 lies at +z and a quarter turn
// at +y.
engine::Vec3 ZExtensions::CreateCircleSegmentAroundYAxis(engine::Vec3 center, int radius, float angle) {
    const float r = static_cast<float>(radius);
    return {center.x, center.y + r * std::sin(angle), center.z + r * std::cos(angle)};
}

std::string ZExtensions::NumberToWords(int number) {
    return Words(number);
}

std::string ZExtensions::AddOrdinal(int num) {
    std::string digits = std::to_string(num);
    if (num <= 0)
        return digits;
    // The teens come before the last digit is looked at: 111 gives "111th", while 121 falls
    // through to "121st".
    switch (num % 100) {
        case 11:
        case 12:
        case 13:
            return digits + "th";
    }
    switch (num % 10) {
        case 1:
            return digits + "st";
        case 2:
            return digits + "nd";
        case 3:
            return digits + "rd";
        default:
            return digits + "th";
    }
}

std::string ZExtensions::ToTitleCase(std::string_view text) {
    // Everything lower case first; then a word starts at a letter that follows a separator (space,
    // punctuation other than an apostrophe inside a word, symbols) and runs on through letters, digits and
    // apostrophes. Letters outside ASCII are kept as they are but count as letters.
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    bool inWord = false;
    for (std::size_t i = 0; i < out.size();) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        std::size_t len = CharLength(out, i);
        bool letter = IsAsciiLetter(c) || c >= 0x80;
        // Only a word's first letter is raised, and a digit does not start a word: "o'neil 3rd"
        // becomes "O'neil 3Rd".
        if (!inWord) {
            if (letter) {
                if (c >= 'a' && c <= 'z')
                    out[i] = static_cast<char>(c - 'a' + 'A');
                inWord = true;
            }
        } else if (!letter && !IsAsciiDigit(c) && c != '\'') {
            inWord = false;
        }
        i += len;
    }
    return out;
}

// Counts characters but cuts at a byte offset: two characters of "héllo" are three bytes, "hé".
std::string ZExtensions::TakeFromLeft(std::string_view text, int count) {
    if (count <= 0)
        return "";
    std::size_t i = 0;
    for (int taken = 0; taken < count && i < text.size(); ++taken)
        i += CharLength(text, i);
    return std::string(text.substr(0, i));
}

std::string ZExtensions::RemoveWhiteSpaces(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != ' ')
            out += c;
    return out;
}

std::string ZExtensions::RemoveSuffix(std::string_view text, std::string_view suffix) {
    if (suffix.size() > text.size()) {
        ZLogger::Log(
            "ZExtensions-RemoveSuffix: Given suffix is longer than given string, returns string as it is!",
            "DefaultLog", LogLevel::Log);
        return std::string(text);
    }
    if (text.ends_with(suffix))
        return std::string(text.substr(0, text.size() - suffix.size()));
    return std::string(text);
}

int ZExtensions::GetMaxRepeatingLetterCount(std::string_view text) {
    // The keys are views into text, not copies, which works because the map does not outlive the
    // call.
    std::unordered_map<std::string_view, int> counts;
    int best = 0;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t len = CharLength(text, i);
        best = std::max(best, ++counts[text.substr(i, len)]);
        i += len;
    }
    return best;
}

}  // namespace framework
