/*
 * Changes a condition's value against its float bounds and converts it to and from JSON. Each
 * change works on the integer first, then compares it as a float and replaces it with the
 * truncated bound if it has gone past.
 */
#include "data/config/horse/HorseConditionData.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "framework/data/ZJson.h"

using framework::Json;
using framework::ZJson;

namespace {
// Integer sums wrap around as the stored counts always have; nothing saturates here.
int WrappingAdd(int a, int b) {
    // Unsigned addition wraps where signed overflow would be undefined: 2147483647 plus 1 gives
    // -2147483648.
    return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
int WrappingSubtract(int a, int b) {
    return static_cast<int>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}

// The bound as an integer, toward zero; a bound beyond the integers stands at their end.
int Truncate(float bound) {
    // Casting NaN or a float outside the int range is undefined, so those cases are settled before
    // the cast.
    if (std::isnan(bound))
        return 0;
    // 2147483647 has no exact float; 2147483648 is the first float too large to fit.
    if (bound >= 2147483648.0f)
        return std::numeric_limits<int>::max();
    if (bound <= -2147483648.0f)
        return std::numeric_limits<int>::min();
    return static_cast<int>(bound);
}
}  // namespace

void HorseConditionData::IncreaseValue(int amount) {
    Value = WrappingAdd(Value, amount);
    // With a maximum of 99.5, a sum of 100 becomes 99.
    if (ValueLimit.Max < static_cast<float>(Value))
        Value = Truncate(ValueLimit.Max);
}

void HorseConditionData::DecreaseValue(int amount) {
    Value = WrappingSubtract(Value, amount);
    if (ValueLimit.Min > static_cast<float>(Value))
        Value = Truncate(ValueLimit.Min);
}

void HorseConditionData::UpdateValue(int value) {
    Value = value;
    if (ValueLimit.Min > static_cast<float>(Value))
        Value = Truncate(ValueLimit.Min);
    else if (static_cast<float>(Value) > ValueLimit.Max)
        Value = Truncate(ValueLimit.Max);
}

void to_json(Json& j, const HorseConditionData& condition) {
    j = Json::object();
    j["Condition"] = ZJson::ByName(condition.Condition);
    j["Value"] = condition.Value;
    j["ValueLimit"] = condition.ValueLimit;
}

void from_json(const Json& j, HorseConditionData& condition) {
    ZJson::RequireObject(j, "HorseConditionData");
    // The constructor stores the value as read, without bringing it into ValueLimit. The target is
    // assigned only at the end, so a read that throws leaves it unchanged.
    HorseConditionData read(HorseConditionType::Carrot, ZJson::ReadOr(j, "Value", 0),
                            ZJson::ReadOr(j, "ValueLimit", MinMaxComponent()));
    ZJson::Read(j, "Condition", read.Condition);
    condition = read;
}
