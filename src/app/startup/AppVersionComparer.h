#pragma once
// Compares application versions part by part, as numbers: "1.0.10" is older than "1.1.0", and
// "1.2" equals "1.2.0". A part that is not a plain number counts as 0.
#include <string_view>

namespace app {

struct AppVersionComparer {
    // Negative when a is older than b, 0 when they are the same version, positive when a is newer.
    static int Compare(std::string_view a, std::string_view b);
    static bool IsOlder(std::string_view a, std::string_view b) { return Compare(a, b) < 0; }
};

}  // namespace app
