#pragma once
// How a racing horse's baked parts fit together: where each part's pivot sits relative to the body's,
// in world units before the racer's scale, and the order they are drawn in from back to front (the far
// legs drawn again behind the body). Read from the rig the asset baker writes beside the parts.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

struct HorseRig {
    struct Part {
        std::string name;
        engine::Vec2 offset;
    };
    struct Layer {
        std::string part;
        bool far = false;
    };
    std::vector<Part> parts;
    std::vector<Layer> order;

    // Nothing when the text is not a rig with parts and an order.
    static std::optional<HorseRig> Parse(const std::string& json);
    const Part* Find(const std::string& name) const;
};
