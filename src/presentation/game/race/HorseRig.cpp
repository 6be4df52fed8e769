/*
 * Turns the baked rig's JSON text into parts with pivot offsets and a back-to-front draw order.
 * Parsing is all or nothing: malformed JSON, an unnamed part or a layer naming an unlisted part
 * yields no rig, so a layer in a parsed rig can be looked up with Find.
 */
#include "presentation/game/race/HorseRig.h"

#include "framework/data/ZJson.h"

std::optional<HorseRig> HorseRig::Parse(const std::string& json) {
    const framework::Json root = framework::Json::parse(json, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("parts") || !root.contains("order") ||
        !root["parts"].is_array() || !root["order"].is_array())
        return std::nullopt;
    HorseRig rig;
    for (const framework::Json& part : root["parts"]) {
        if (!part.is_object() || !part.contains("name") || !part["name"].is_string())
            return std::nullopt;
        rig.parts.push_back(
            {part["name"].get<std::string>(), {part.value("x", 0.0f), part.value("y", 0.0f)}});
    }
    for (const framework::Json& layer : root["order"]) {
        if (!layer.is_string())
            return std::nullopt;
        std::string name = layer.get<std::string>();
        const auto colon = name.find(':');
        const bool far = colon != std::string::npos && name.substr(colon + 1) == "far";
        // The suffix is cut before the lookup because parts are listed by bare name: "leg:far"
        // becomes "leg" with far set, and "leg" alone stays near.
        if (colon != std::string::npos)
            name.resize(colon);
        if (!rig.Find(name))
            return std::nullopt;
        rig.order.push_back({name, far});
    }
    return rig;
}

const HorseRig::Part* HorseRig::Find(const std::string& name) const {
    for (const Part& part : parts)
        if (part.name == name)
            return &part;
    return nullptr;
}
