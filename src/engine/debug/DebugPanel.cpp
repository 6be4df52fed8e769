/*
 * Keeps a process-wide list of named debug entries, grouped by category, that other code can list,
 * look up and trigger. The typed Add calls and the Bind overloads wrap their functions into one
 * common entry form and hand it to Add, which gives it an id and notes its category. Readers get
 * pointers into the shared list, so these hold only until an entry is added or removed. There is
 * no locking, so callers on several threads must arrange their own.
 */
#include "engine/debug/DebugPanel.h"

#include <algorithm>

namespace engine {
namespace {
struct Registry {
    std::vector<DebugEntry> entries;  // in registration order
    // In order of first use; a category whose last entry was removed goes to the end when it is
    // used again.
    std::vector<std::string> categories;
    std::uint64_t next = 0;
};
// Built on the first call, so entries can be registered during static initialisation in other
// source files.
Registry& R() {
    static Registry r;
    return r;
}

DebugPanel::Id Add(DebugEntry e) {
    // Ids begin at 1, which leaves 0 free to mean no entry.
    e.id = ++R().next;
    if (std::find(R().categories.begin(), R().categories.end(), e.category) == R().categories.end())
        R().categories.push_back(e.category);
    R().entries.push_back(std::move(e));
    return R().next;
}

template <class T>
DebugEntry Typed(DebugEntryKind kind, const std::string& category, const std::string& name, int sort,
                 std::function<T()> get, std::function<void(T)> set) {
    DebugEntry e;
    e.kind = kind;
    e.category = category;
    e.name = name;
    e.sort = sort;
    // Both functions must be set: the wrappers call them unchecked, and calling an empty
    // std::function throws.
    e.get = [get = std::move(get)]() -> DebugEntry::Value { return get(); };
    e.set = [set = std::move(set)](const DebugEntry::Value& v) {
        // A value of another type is ignored, without conversion: an int given to a float entry
        // changes nothing.
        if (auto* t = std::get_if<T>(&v))
            set(*t);
    };
    return e;
}
}  // namespace

DebugPanel::Id DebugPanel::AddAction(const std::string& category, const std::string& name,
                                     std::function<void()> action, int sort) {
    DebugEntry e;
    e.kind = DebugEntryKind::Action;
    e.category = category;
    e.name = name;
    e.sort = sort;
    e.action = std::move(action);
    return Add(std::move(e));
}

DebugPanel::Id DebugPanel::AddBool(const std::string& category, const std::string& name,
                                   std::function<bool()> get, std::function<void(bool)> set, int sort) {
    return Add(Typed<bool>(DebugEntryKind::Bool, category, name, sort, std::move(get), std::move(set)));
}

DebugPanel::Id DebugPanel::AddInt(const std::string& category, const std::string& name,
                                  std::function<int()> get, std::function<void(int)> set, int sort) {
    return Add(Typed<int>(DebugEntryKind::Int, category, name, sort, std::move(get), std::move(set)));
}

DebugPanel::Id DebugPanel::AddFloat(const std::string& category, const std::string& name,
                                    std::function<float()> get, std::function<void(float)> set, int sort) {
    return Add(Typed<float>(DebugEntryKind::Float, category, name, sort, std::move(get), std::move(set)));
}

DebugPanel::Id DebugPanel::AddText(const std::string& category, const std::string& name,
                                   std::function<std::string()> get,
                                   std::function<void(const std::string&)> set, int sort) {
    // Typed passes T by value, so the setter that takes a reference is wrapped to fit.
    std::function<void(std::string)> byValue = [set = std::move(set)](std::string v) { set(v); };
    return Add(
        Typed<std::string>(DebugEntryKind::Text, category, name, sort, std::move(get), std::move(byValue)));
}

DebugPanel::Id DebugPanel::AddEnum(const std::string& category, const std::string& name,
                                   std::vector<std::pair<std::string, int>> options, std::function<int()> get,
                                   std::function<void(int)> set, int sort) {
    // Stored as a plain int, and set does not check the value against the options.
    DebugEntry e = Typed<int>(DebugEntryKind::Enum, category, name, sort, std::move(get), std::move(set));
    e.options = std::move(options);
    return Add(std::move(e));
}

// Keeps a reference to the variable, as the other overloads do, so it must outlive the entry or
// the entry must be removed first.
DebugPanel::Id DebugPanel::Bind(const std::string& c, const std::string& n, bool& v, int sort) {
    return AddBool(
        c, n, [&v] { return v; }, [&v](bool x) { v = x; }, sort);
}
DebugPanel::Id DebugPanel::Bind(const std::string& c, const std::string& n, int& v, int sort) {
    return AddInt(
        c, n, [&v] { return v; }, [&v](int x) { v = x; }, sort);
}
DebugPanel::Id DebugPanel::Bind(const std::string& c, const std::string& n, float& v, int sort) {
    return AddFloat(
        c, n, [&v] { return v; }, [&v](float x) { v = x; }, sort);
}
DebugPanel::Id DebugPanel::Bind(const std::string& c, const std::string& n, std::string& v, int sort) {
    return AddText(
        c, n, [&v] { return v; }, [&v](const std::string& x) { v = x; }, sort);
}

void DebugPanel::Remove(Id id) {
    std::erase_if(R().entries, [id](const DebugEntry& e) { return e.id == id; });
    // Runs after the entry is gone, so a category that it leaves empty is dropped. An unknown id
    // changes nothing.
    std::erase_if(R().categories, [](const std::string& c) {
        return std::none_of(R().entries.begin(), R().entries.end(),
                            [&](const DebugEntry& e) { return e.category == c; });
    });
}

// The id counter goes on, so an id from before cannot remove a later entry.
void DebugPanel::Clear() {
    R().entries.clear();
    R().categories.clear();
}

std::vector<std::string> DebugPanel::Categories() {
    return R().categories;
}

std::vector<const DebugEntry*> DebugPanel::EntriesOf(const std::string& category) {
    std::vector<const DebugEntry*> out;
    for (auto& e : R().entries)
        if (e.category == category)
            out.push_back(&e);
    // Equal sort values keep registration order: A with 5, B with 0 and C with 5 come out as B, A,
    // C.
    std::stable_sort(out.begin(), out.end(),
                     [](const DebugEntry* a, const DebugEntry* b) { return a->sort < b->sort; });
    return out;
}

// Names are not checked for duplicates when added; the first one registered is found. Gives null
// when none matches.
const DebugEntry* DebugPanel::Find(const std::string& category, const std::string& name) {
    for (auto& e : R().entries)
        if (e.category == category && e.name == name)
            return &e;
    return nullptr;
}

// Gives false when the entry is missing, is not an action or has no function; true means that the
// action ran.
bool DebugPanel::Invoke(const std::string& category, const std::string& name) {
    const DebugEntry* e = Find(category, name);
    if (!e || e->kind != DebugEntryKind::Action || !e->action)
        return false;
    auto action = e->action;  // the action may change the panel's entries
    action();
    return true;
}

}  // namespace engine
