/*
 * Keeps one energy value within its limits, works out when its refill is due and converts the
 * record to JSON. The three value changes store the result first and then raise the update event,
 * so handlers receive the limited value.
 */
#include "data/save/economy/EnergyData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/core/ZExtensions.h"
#include "framework/data/ZJson.h"

using framework::Json;
using framework::UtcDateTime;
using framework::ZJson;

namespace {
int Clamp32(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

UtcDateTime EnergyData::NextFillDate() const {
    if (!Config)
        return UtcDateTime::MaxValue();
    // A start at 12:00:00 with a Duration of 300 gives 12:05:00.
    return RefillStartDate.AddSeconds(Config->RefreshConfig.Duration);
}

bool EnergyData::IsEnergyFull() const {
    // A value above the maximum counts as full too, as IncreaseValue does not stop there.
    return Config && Value >= Config->MaxValue;
}

void EnergyData::IncreaseValue(int amount) {
    Value = Clamp32(std::int64_t{Value} + amount);
    RaiseUpdated();
}

void EnergyData::DecreaseValue(int amount) {
    // 3 less 10 gives -7, stored as 0.
    Value = std::max(0, Clamp32(std::int64_t{Value} - amount));
    RaiseUpdated();
}

void EnergyData::UpdateValue(int value) {
    Value = std::max(0, value);
    RaiseUpdated();
}

void EnergyData::RaiseUpdated() {
    // Raised even when the stored value stays the same, such as a decrease at 0.
    framework::ZExtensions::Raise(EnergyDataUpdatedEvent, this, EnergyDataUpdatedEventArgs{Value});
}

void to_json(Json& j, const EnergyData& energy) {
    j = Json::object();
    j["Type"] = ZJson::ByName(energy.Type);
    j["Value"] = energy.Value;
    j["RefillStartDate"] = energy.RefillStartDate;
}

void from_json(const Json& j, EnergyData& energy) {
    ZJson::RequireObject(j, "EnergyData");
    ZJson::Read(j, "Type", energy.Type);
    ZJson::Read(j, "Value", energy.Value);
    ZJson::Read(j, "RefillStartDate", energy.RefillStartDate);
}
