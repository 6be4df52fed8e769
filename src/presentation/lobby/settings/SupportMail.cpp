/*
 * Puts together a mailto link in which only the subject is encoded: Url runs the text from Subject
 * through PercentEncode and appends the address as given.
 */
#include "presentation/lobby/settings/SupportMail.h"

namespace {

// Letters and digits of ASCII only, whatever the locale says.
bool IsUnreserved(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

std::string SupportMail::Subject(std::string_view sessionId, std::string_view playerId) {
    std::string subject = "Session ID: ";
    subject += sessionId;
    subject += ", Player ID: ";
    subject += playerId;
    subject += " ";
    return subject;
}

std::string SupportMail::PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Worst case: every byte grows to three characters.
    out.reserve(text.size() * 3);
    for (const char c : text) {
        // As a plain char a byte from 0x80 up may be negative and would index kHex out of range;
        // 0xE9 gives %E9.
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreserved(c)) {
            out += c;
            continue;
        }
        out += '%';
        out += kHex[byte >> 4];
        out += kHex[byte & 0x0F];
    }
    return out;
}

std::string SupportMail::Url(std::string_view address, std::string_view sessionId,
                             std::string_view playerId) {
    std::string url = "mailto:";
    url += address;
    url += "?subject=";
    url += PercentEncode(Subject(sessionId, playerId));
    url += "&body=";
    return url;
}
