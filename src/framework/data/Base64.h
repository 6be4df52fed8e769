#pragma once
// Standard Base64 (RFC 4648 alphabet, with padding) for the saved collections. The encoder never
// breaks lines; the decoder refuses anything that is not canonical Base64, so a damaged saved entry is
// noticed instead of being read as different data.
#include <stdexcept>
#include <string>
#include <string_view>

namespace framework {

// Raised for text that is not Base64; the message says what was wrong and where.
class Base64FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Base64 {
    static std::string Encode(std::string_view bytes);
    // ASCII white space between the characters is skipped (older writers broke lines); any other
    // character outside the alphabet, a wrong length, misplaced padding or non-zero padding bits throw.
    static std::string Decode(std::string_view text);
};

}  // namespace framework
