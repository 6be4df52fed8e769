#pragma once
// Reading settings of a JSON converter: the polymorphic record families whose readers may resolve the
// concrete type from the discriminator. A family's reader asks Current() during a read; outside such a
// read, or when the converter has no settings, it reads the declared type only.
#include <algorithm>
#include <initializer_list>
#include <typeindex>
#include <vector>

namespace framework {

class ZJsonSerializerSettings {
public:
    ZJsonSerializerSettings() = default;
    ZJsonSerializerSettings(std::initializer_list<std::type_index> families) : _families(families) {}

    template <class TBase>
    ZJsonSerializerSettings& Add() {
        return Add(std::type_index(typeid(TBase)));
    }
    ZJsonSerializerSettings& Add(std::type_index family) {
        if (!Has(family))
            _families.push_back(family);
        return *this;
    }
    template <class TBase>
    bool Has() const {
        return Has(std::type_index(typeid(TBase)));
    }
    bool Has(std::type_index family) const {
        return std::find(_families.begin(), _families.end(), family) != _families.end();
    }

    // The settings of the read running on this thread; null when there is none.
    static const ZJsonSerializerSettings* Current() { return CurrentSlot(); }
    // True when the read in progress resolves TBase's family by discriminator.
    template <class TBase>
    static bool CurrentHas() {
        const auto* s = Current();
        return s && s->Has<TBase>();
    }

    // Makes settings current for its lifetime (the converter does this around each read).
    class Scope {
    public:
        explicit Scope(const ZJsonSerializerSettings* settings) : _previous(CurrentSlot()) {
            CurrentSlot() = settings;
        }
        ~Scope() { CurrentSlot() = _previous; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        const ZJsonSerializerSettings* _previous;
    };

private:
    static const ZJsonSerializerSettings*& CurrentSlot() {
        thread_local const ZJsonSerializerSettings* current = nullptr;
        return current;
    }
    std::vector<std::type_index> _families;
};

}  // namespace framework
