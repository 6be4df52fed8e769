/*
 * Finds, reads and checks the settings file that holds the outside SDKs' keys and ids. A table
 * gives each member its JSON name, its target field, a shape check and the wording of that shape,
 * and Parse walks it once. Absent, null and empty values are accepted as not configured, but the
 * first malformed one rejects the whole file.
 */
#include "services/config/ProductSettings.h"

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/platform/Paths.h"

namespace app {
namespace {

// True for an empty string, so the checks that use it also test the length or emptiness.
bool AllOf(const std::string& s, bool (*ok)(char)) {
    for (char c : s)
        if (!ok(c))
            return false;
    return true;
}
bool IsLowerHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}
bool IsLowerAlnum(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsUuid(const std::string& s) {
    if (s.size() != 36)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The dashes of the 8-4-4-4-12 form: 8, then 8+1+4 = 13, 18 and 23. Only the shape is
        // checked, not the UUID's version digits.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? s[i] != '-' : !IsLowerHex(s[i]))
            return false;
    }
    return true;
}

// A new setting needs a field in ProductSettings and a row in the table below. The shape text
// completes the sentence "must be ..." in the error message.
struct Member {
    const char* name;
    std::string ProductSettings::*field;
    bool (*valid)(const std::string&);
    const char* shape;
};

const Member kMembers[] = {
    {"SessionRecorderApiKey", &ProductSettings::SessionRecorderApiKey,
     [](const std::string& s) { return s.size() == 40 && AllOf(s, IsLowerHex); },
     "40 lower-case hexadecimal characters"},
    {"AttributionAppToken", &ProductSettings::AttributionAppToken,
     [](const std::string& s) { return s.size() == 12 && AllOf(s, IsLowerAlnum); },
     "12 lower-case letters and digits"},
    {"PushAppId", &ProductSettings::PushAppId, IsUuid, "a lower-case UUID"},
    {"SocialAppId", &ProductSettings::SocialAppId,
     [](const std::string& s) { return !s.empty() && AllOf(s, IsDigit); }, "digits"},
};

}  // namespace

std::string ProductSettings::DefaultPath(const std::string& dataDir) {
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv(kEnvironmentVariable); env && *env)
        return env;
    return dataDir + "/" + kFileName;
}

std::optional<ProductSettings> ProductSettings::Parse(const std::string& text, const std::string& source,
                                                      std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ProductSettings> {
        if (error)
            *error = "the product settings '" + source + "' " + why;
        return std::nullopt;
    };
    // The parser's own messages quote the text around a fault, which may be a key: they stay unused.
    auto j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        return fail("are not a JSON object");
    ProductSettings settings;
    for (const Member& m : kMembers) {
        auto it = j.find(m.name);
        if (it == j.end() || it->is_null())
            continue;  // not configured: that SDK runs without it
        if (!it->is_string())
            return fail(std::string("are broken: \"") + m.name + "\" must be a text");
        std::string value = it->get<std::string>();
        // The message is built from the member's name and expected shape, never from the value,
        // which may be a key. For example, an 11-character AttributionAppToken is reported as
        // having to be 12 lower-case letters and digits.
        if (!value.empty() && !m.valid(value))
            return fail(std::string("are broken: \"") + m.name + "\" must be " + m.shape);
        settings.*m.field = std::move(value);
    }
    return settings;
}

std::optional<ProductSettings> ProductSettings::Load(const std::string& file, std::string* error) {
    // The error_code overloads keep the file system calls from throwing.
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return ProductSettings{};
    std::string text;
    // A directory passes the existence test above, so it is turned away here before being read as
    // text.
    if (std::filesystem::is_directory(file, ec) || !engine::Paths::ReadTextFile(file, text)) {
        if (error)
            *error = "the product settings '" + file + "' cannot be read";
        return std::nullopt;
    }
    return Parse(text, file, error);
}

}  // namespace app
