#pragma once
// The mail the settings page's support button opens: to the support address, with the player's
// session and player ids in the subject so a reply can find the player's records, and an empty body.
//
// The ids come from outside the game's control (a stored player id can be anything), so the subject is
// percent-encoded in full: every byte but the unreserved letters, digits and "-._~" becomes %XX. A
// space, a "+", "&", "?", "#" or "=" in an id can then neither end the subject nor add fields to the
// mail, and a mail client reads spaces as spaces (%20), never as "+".
#include <string>
#include <string_view>

struct SupportMail {
    // "Session ID: <session>, Player ID: <player> ".
    static std::string Subject(std::string_view sessionId, std::string_view playerId);
    static std::string PercentEncode(std::string_view text);
    // "mailto:<address>?subject=<encoded subject>&body=".
    static std::string Url(std::string_view address, std::string_view sessionId, std::string_view playerId);
};
