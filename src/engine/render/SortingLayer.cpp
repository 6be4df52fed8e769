/*
 * Keeps the sorting layers as a list of names in which the index is the drawing rank. Lookups
 * search Layers(), a copy of Defaults() that Add extends and ResetToDefaults restores.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "engine/core/Console.h"

namespace engine {

namespace {
const std::vector<std::string>& Defaults() {
    // Coins and popups over the heads-up display, the tutorial over everything.
    // clang-format off
    static const std::vector<std::string> layers = {
        "Default",     "Race",          "Racer",           "Race-Front", "BoardTile-Back",
        "BoardTile",   "UI-Background", "GameplayOverlay", "UI-HUD",     "UI-Menu",
        "AppFront",    "UI-Popup",      "UI-Settings",     "InfoToolTip", "Tutorial"};
    // clang-format on
    return layers;
}
std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = Defaults();
    return layers;
}
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}
}  // namespace

const std::vector<std::string>& SortingLayer::names() {
    return Layers();
}

int SortingLayer::IndexOf(std::string_view name) {
    auto& l = Layers();
    auto it = std::find(l.begin(), l.end(), name);
    return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

int SortingLayer::ValueOf(std::string_view name) {
    int i = IndexOf(name);
    if (i >= 0)
        return i;
    // insert reports true only for a name not yet in the set, which limits the warning to once per
    // name.
    if (Warned().insert(std::string(name)).second)
        Console::Warning("Sorting layer '" + std::string(name) + "' does not exist; drawing it on 'Default'");
    // Index 0 stays "Default", since Add inserts after an existing layer or at the end.
    return 0;
}

// Adding a layer above "Race" (index 1) puts it at 2 and moves "Racer" from 2 to 3. Ranks already
// taken, such as a renderer's stored value, do not follow, so add layers before names are turned
// into ranks.
void SortingLayer::Add(const std::string& name, std::string_view below) {
    if (IndexOf(name) >= 0)
        return;
    auto& l = Layers();
    int at = IndexOf(below);
    if (at < 0)
        l.push_back(name);
    else
        l.insert(l.begin() + at + 1, name);
}

void SortingLayer::ResetToDefaults() {
    Layers() = Defaults();
    Warned().clear();
}

}  // namespace engine
