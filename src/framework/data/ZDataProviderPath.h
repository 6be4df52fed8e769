#pragma once
// The player's saved copies: one preferences-store entry per collection, named key + extension,
// holding standard Base64 of the text's UTF-8 bytes.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "framework/data/ZDataProvider.h"

namespace engine {
class PreferencesStore;
}

namespace framework {

class ZDataProviderPath : public ZDataProvider {
public:
    // No store: the game's preferences store (engine::Preferences), looked up on every call.
    explicit ZDataProviderPath(engine::PreferencesStore* store = nullptr) : _store(store) {}

    // Runs saves (typically every collection of a container) so that whatever this provider writes
    // meanwhile lands in one preferences transaction: after a crash the store holds all of the old
    // entries or all of the new ones. When saves throws, nothing is written and the failure goes on to
    // the caller. False when the store refused the transaction (it has logged why). Calls may nest;
    // the outermost one writes.
    bool WriteTogether(const std::function<void()>& saves);

    std::optional<std::string> ReadRaw(const std::string& key, const std::string& extension) override;
    std::optional<std::string> StoreRawAside(const std::string& key, const std::string& extension,
                                             const std::string& suffix, const std::string& raw) override;

protected:
    // Text that is not Base64, or bytes that are not UTF-8, throw Base64FormatException.
    ZDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    // Text that is not UTF-8 throws std::invalid_argument: it could not be read back.
    ZDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    // Removes the preferences entry named key, exactly as given.
    void OnDelete(const std::string& key) override;

private:
    engine::PreferencesStore& Store() const;
    std::string ReportedKey(const std::string& entry) const;
    std::optional<std::string> Stored(const std::string& entry) const;
    void Put(const std::string& entry, const std::string& value);

    engine::PreferencesStore* _store;
    int _batchDepth = 0;
    std::vector<std::pair<std::string, std::string>> _pending;  // entry, value, in write order
};

}  // namespace framework
