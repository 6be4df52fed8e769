#pragma once
// A range of two floats, the range record of the configuration and of the static constants. In JSON an
// object with "Min" and "Max".
#include "framework/data/ZJsonFwd.h"

struct MinMaxComponent {
    float Min = 0;
    float Max = 0;

    constexpr MinMaxComponent() = default;
    constexpr MinMaxComponent(float min, float max) : Min(min), Max(max) {}

    bool operator==(const MinMaxComponent&) const = default;
};

void to_json(framework::Json& j, const MinMaxComponent& range);
void from_json(const framework::Json& j, MinMaxComponent& range);
