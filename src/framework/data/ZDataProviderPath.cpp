/*
 * Keeps texts as Base64 entries in a preferences store, where the entry name is the key followed
 * by the extension. Reads and writes share one pending list: while a batch runs, writes collect
 * there and reads consult it before the store. When the outermost WriteTogether callback returns,
 * the list goes to the store as one batch; if the callback throws, the list is dropped. Raw copies
 * and deletes reach the store at once, whatever the batch state.
 */
#include "framework/data/ZDataProviderPath.h"

#include <stdexcept>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Preferences.h"
#include "framework/data/Base64.h"
#include "framework/data/Utf8.h"

namespace framework {

engine::PreferencesStore& ZDataProviderPath::Store() const {
    return _store ? *_store : *engine::Preferences::Store();
}

// Only results carry this path-shaped name; the store is addressed by the bare entry. Key
// "Currency" with ".json" is stored as "Currency.json" and reported as the persistent data path
// plus "/Currency.json".
std::string ZDataProviderPath::ReportedKey(const std::string& entry) const {
    return engine::Paths::PersistentDataPath() + "/" + entry;
}

std::optional<std::string> ZDataProviderPath::Stored(const std::string& entry) const {
    // Inside WriteTogether the newest pending value is what a read must see.
    for (auto it = _pending.rbegin(); it != _pending.rend(); ++it)
        if (it->first == entry)
            return it->second;
    auto& store = Store();
    // Asking first keeps an absent entry (none) apart from one that holds an empty string.
    if (!store.HasKey(entry))
        return std::nullopt;
    return store.GetString(entry, "");
}

void ZDataProviderPath::Put(const std::string& entry, const std::string& value) {
    if (_batchDepth > 0) {
        _pending.emplace_back(entry, value);
        return;
    }
    Store().SetString(entry, value);
}

ZDataProviderReadResult ZDataProviderPath::OnRead(const std::string& key, const std::string& extension) {
    const std::string entry = key + extension;
    ZDataProviderReadResult result;
    result.Key = ReportedKey(entry);
    result.State = ZDataProviderReadState::Success;
    // An absent entry and an empty one both give Success with empty Data, so callers that must
    // tell them apart use ReadRaw.
    std::string stored = Stored(entry).value_or("");
    if (stored.empty())
        return result;
    std::string text = Base64::Decode(stored);
    // The test is for the presence of an offset, so a bad byte at offset 0 is caught too.
    if (auto bad = Utf8::FirstInvalidOffset(text))
        throw Base64FormatException("Saved text is not UTF-8 (byte " + std::to_string(*bad) +
                                    " of the decoded text)");
    result.Data = std::move(text);
    return result;
}

ZDataProviderWriteResult ZDataProviderPath::OnWrite(const std::string& key, const std::string& data,
                                                    const std::string& extension) {
    // Checked before Put, so a rejected text leaves both the pending list and the store as they
    // were.
    if (auto bad = Utf8::FirstInvalidOffset(data))
        throw std::invalid_argument("Text to save is not UTF-8 (byte " + std::to_string(*bad) + ")");
    const std::string entry = key + extension;
    Put(entry, Base64::Encode(data));
    return {ReportedKey(entry), data, ZDataProviderWriteState::Success};
}

void ZDataProviderPath::OnDelete(const std::string& key) {
    if (_batchDepth > 0) {
        // A delete inside a batch would have to join the transaction; none of the game's flows does it.
        std::erase_if(_pending, [&](const auto& p) { return p.first == key; });
    }
    Store().DeleteKey(key);
}

std::optional<std::string> ZDataProviderPath::ReadRaw(const std::string& key, const std::string& extension) {
    return Stored(key + extension);
}

std::optional<std::string> ZDataProviderPath::StoreRawAside(const std::string& key,
                                                            const std::string& extension,
                                                            const std::string& suffix,
                                                            const std::string& raw) {
    // The raw text is stored without encoding it again: "Currency", ".json" and ".corrupt" give
    // the entry "Currency.json.corrupt".
    const std::string entry = key + extension + suffix;
    // Written at once, even inside a batch: the copy must exist before anything can replace the entry.
    if (!Store().SetString(entry, raw))
        return std::nullopt;
    return entry;
}

bool ZDataProviderPath::WriteTogether(const std::function<void()>& saves) {
    // A nested call only adds to the outer call's pending list, so its true does not yet mean that
    // anything was stored.
    if (_batchDepth > 0) {
        saves();
        return true;
    }
    _batchDepth = 1;
    try {
        saves();
    } catch (...) {
        // Without this reset, later writes would go on queueing and never reach the store.
        _batchDepth = 0;
        _pending.clear();
        throw;
    }
    _batchDepth = 0;
    auto pending = std::move(_pending);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
    // batch.
    _pending.clear();
    if (pending.empty())
        return true;
    bool ok = Store().WriteBatch([&](engine::PreferencesStore::Batch& batch) {
        // Replayed in write order, so an entry written twice is handed over with its newest value
        // last.
        for (const auto& [entry, value] : pending)
            batch.SetString(entry, value);
    });
    if (!ok)
        engine::Console::Error("[ZDataProviderPath]: WriteTogether - the saved collections were not written");
    return ok;
}

}  // namespace framework
