#pragma once
// The debug options panel's contents: typed values a tester can edit and actions without arguments,
// each with a display name, a category and a sort key (lower first; 0 when none is given). The panel
// lists categories in the order they were first used, and within one category by sort key, then in
// the order of registration. DebugPanelHost draws it.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

enum class DebugEntryKind { Action, Bool, Int, Float, Text, Enum };

struct DebugEntry {
    std::uint64_t id = 0;
    DebugEntryKind kind = DebugEntryKind::Action;
    std::string category;
    std::string name;
    int sort = 0;
    std::function<void()> action;
    using Value = std::variant<bool, int, float, std::string>;
    std::function<Value()> get;
    std::function<void(const Value&)> set;
    std::vector<std::pair<std::string, int>> options;  // enums: shown name and value
};

struct DebugPanel {
    using Id = std::uint64_t;
    static constexpr int kDefaultSort = 0;

    static Id AddAction(const std::string& category, const std::string& name, std::function<void()> action,
                        int sort = kDefaultSort);
    static Id AddBool(const std::string& category, const std::string& name, std::function<bool()> get,
                      std::function<void(bool)> set, int sort = kDefaultSort);
    static Id AddInt(const std::string& category, const std::string& name, std::function<int()> get,
                     std::function<void(int)> set, int sort = kDefaultSort);
    static Id AddFloat(const std::string& category, const std::string& name, std::function<float()> get,
                       std::function<void(float)> set, int sort = kDefaultSort);
    static Id AddText(const std::string& category, const std::string& name, std::function<std::string()> get,
                      std::function<void(const std::string&)> set, int sort = kDefaultSort);
    // An enumeration, shown by name; get and set use the value.
    static Id AddEnum(const std::string& category, const std::string& name,
                      std::vector<std::pair<std::string, int>> options, std::function<int()> get,
                      std::function<void(int)> set, int sort = kDefaultSort);

    // Bindings to a variable that outlives the entry.
    static Id Bind(const std::string& category, const std::string& name, bool& v, int sort = kDefaultSort);
    static Id Bind(const std::string& category, const std::string& name, int& v, int sort = kDefaultSort);
    static Id Bind(const std::string& category, const std::string& name, float& v, int sort = kDefaultSort);
    static Id Bind(const std::string& category, const std::string& name, std::string& v,
                   int sort = kDefaultSort);

    static void Remove(Id id);
    static void Clear();

    static std::vector<std::string> Categories();
    // The entries of a category in panel order.
    static std::vector<const DebugEntry*> EntriesOf(const std::string& category);
    static const DebugEntry* Find(const std::string& category, const std::string& name);
    // Runs an action as a click on it would (tests, scripted runs); false when there is no such action.
    static bool Invoke(const std::string& category, const std::string& name);
};

}  // namespace engine
