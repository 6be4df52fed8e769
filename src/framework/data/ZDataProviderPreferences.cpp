/*
 * Passes texts unchanged between callers and a preferences store, using the key alone as the entry
 * name. The extension is ignored throughout, so keys that differ only in extension share one
 * entry.
 */
#include "framework/data/ZDataProviderPreferences.h"

#include "engine/platform/Preferences.h"

namespace framework {

engine::PreferencesStore& ZDataProviderPreferences::Store() const {
    return _store ? *_store : *engine::Preferences::Store();
}

ZDataProviderReadResult ZDataProviderPreferences::OnRead(const std::string& key,
                                                         const std::string& /*extension*/) {
    // A missing entry reads as empty text with Success; ReadRaw is the call that reports absence.
    return {key, Store().GetString(key, ""), ZDataProviderReadState::Success};
}

ZDataProviderWriteResult ZDataProviderPreferences::OnWrite(const std::string& key, const std::string& data,
                                                           const std::string& /*extension*/) {
    Store().SetString(key, data);
    return {key, data, ZDataProviderWriteState::Success};
}

void ZDataProviderPreferences::OnDelete(const std::string& key) {
    Store().DeleteKey(key);
}

std::optional<std::string> ZDataProviderPreferences::ReadRaw(const std::string& key, const std::string&) {
    // Needed because GetString with an empty fallback cannot tell a missing entry from an empty
    // one.
    if (!Store().HasKey(key))
        return std::nullopt;
    return Store().GetString(key, "");
}

std::optional<std::string> ZDataProviderPreferences::StoreRawAside(const std::string& key, const std::string&,
                                                                   const std::string& suffix,
                                                                   const std::string& raw) {
    // Key "Currency" with suffix ".corrupt" gives "Currency.corrupt", which leaves the original
    // entry in place.
    const std::string entry = key + suffix;
    if (!Store().SetString(entry, raw))
        return std::nullopt;
    return entry;
}

}  // namespace framework
