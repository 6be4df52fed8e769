/*
 * Does the arithmetic on an amount of currency and converts it to and from JSON. Sums are formed
 * in 64 bits and brought back into the int range.
 */
#include "data/config/economy/CurrencyData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
// 2147483647 plus 1 comes back as 2147483647.
int Clamp32(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

void CurrencyData::IncreaseValue(int amount) {
    Value = Clamp32(std::int64_t{Value} + amount);
}

void CurrencyData::DecreaseValue(int amount) {
    // Taking 50 from 30 gives -20, stored as 0. A negative amount adds: 30 less -5 is 35.
    Value = std::max(0, Clamp32(std::int64_t{Value} - amount));
}

void CurrencyData::UpdateValue(int value) {
    Value = std::max(0, value);
}

void to_json(Json& j, const CurrencyData& currency) {
    j = Json::object();
    j["Type"] = ZJson::ByName(currency.Type);
    j["Value"] = currency.Value;
}

void from_json(const Json& j, CurrencyData& currency) {
    ZJson::RequireObject(j, "CurrencyData");
    // Filled apart and copied last, so an exception midway leaves the caller's amount as it was.
    CurrencyData read;
    ZJson::Read(j, "Type", read.Type);
    ZJson::Read(j, "Value", read.Value);
    currency = read;
}
