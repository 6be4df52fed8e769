#pragma once
// Plain text in the preferences store under the key itself (no extension, no encoding).
#include <string>

#include "framework/data/ZDataProvider.h"

namespace engine {
class PreferencesStore;
}

namespace framework {

class ZDataProviderPreferences : public ZDataProvider {
public:
    // No store: the game's preferences store, looked up on every call.
    explicit ZDataProviderPreferences(engine::PreferencesStore* store = nullptr) : _store(store) {}

    std::optional<std::string> ReadRaw(const std::string& key, const std::string& extension) override;
    std::optional<std::string> StoreRawAside(const std::string& key, const std::string& extension,
                                             const std::string& suffix, const std::string& raw) override;

protected:
    ZDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    ZDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    void OnDelete(const std::string& key) override;

private:
    engine::PreferencesStore& Store() const;
    engine::PreferencesStore* _store;
};

}  // namespace framework
