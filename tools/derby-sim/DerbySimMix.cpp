/*
 * Turns a comma list of names into the bool switches of a DerbySimMix, with one name table serving
 * both the parsing and the list of valid names in its error text.
 */
#include "DerbySimMix.h"

#include <sstream>
#include <utility>
#include <vector>

namespace {
// Pairs each name with a pointer to its member, so a switch added here is parsed, listed and set
// by "all".
std::vector<std::pair<const char*, bool DerbySimMix::*>> Fields() {
    return {{"leave", &DerbySimMix::leave},
            {"focus", &DerbySimMix::focus},
            {"multiplier", &DerbySimMix::multiplier},
            {"idle", &DerbySimMix::idle},
            {"last-elimination", &DerbySimMix::lastElimination},
            {"last-chance", &DerbySimMix::lastChance},
            {"refill", &DerbySimMix::refill},
            {"lobby-tutorial", &DerbySimMix::lobbyTutorial}};
}
}  // namespace

std::string DerbySimMix::Names() {
    std::string names;
    for (const auto& [name, field] : Fields())
        names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

bool DerbySimMix::Parse(const std::string& text, DerbySimMix& mix, std::string& problem) {
    // Resets first, so earlier settings are lost even when parsing fails.
    mix = DerbySimMix{};
    if (text == "none" || text.empty())
        return true;
    if (text == "all") {
        for (const auto& [name, field] : Fields())
            mix.*field = true;
        return true;
    }
    std::stringstream list(text);
    // Names must match exactly, spaces included: "leave,,idle" fails on its empty item, while
    // "leave," passes.
    for (std::string item; std::getline(list, item, ',');) {
        bool known = false;
        for (const auto& [name, field] : Fields())
            if (item == name) {
                mix.*field = true;
                known = true;
            }
        if (!known) {
            problem = "unknown \"" + item + "\"; use all, none or a comma list of " + Names();
            return false;
        }
    }
    return true;
}
