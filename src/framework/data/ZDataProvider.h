#pragma once
// Data providers store and fetch text under a key. The packaged-resource provider reads the texts that
// ship with the game; the saved-data provider keeps the player's collections in the preferences store.
#include <optional>
#include <string>

namespace framework {

enum class ZDataProviderReadState { Success = 0, Fail_WrongKey = 1 };
enum class ZDataProviderWriteState { Success = 0, NotSupported = 1, DirectoryNotFound = 2 };

struct ZDataProviderReadResult {
    std::string Key;   // where the provider looked
    std::string Data;  // empty when nothing was read
    ZDataProviderReadState State = ZDataProviderReadState::Success;
};

struct ZDataProviderWriteResult {
    std::string Key;
    std::string Data;  // what was written or refused
    ZDataProviderWriteState State = ZDataProviderWriteState::Success;
};

class IZDataProvider {
public:
    virtual ~IZDataProvider() = default;
    virtual ZDataProviderReadResult Read(const std::string& key, const std::string& extension) = 0;
    virtual ZDataProviderWriteResult Write(const std::string& key, const std::string& data,
                                           const std::string& extension) = 0;

    // For keeping an unreadable saved entry: the text exactly as stored under key + extension (before
    // any decoding), and a way to store such text beside it under key + extension + suffix. Providers
    // that keep nothing of the player's answer none; StoreRaw then gives the entry name it wrote.
    virtual std::optional<std::string> ReadRaw(const std::string& /*key*/, const std::string& /*extension*/) {
        return std::nullopt;
    }
    virtual std::optional<std::string> StoreRawAside(const std::string& /*key*/,
                                                     const std::string& /*extension*/,
                                                     const std::string& /*suffix*/,
                                                     const std::string& /*raw*/) {
        return std::nullopt;
    }
};

class ZDataProvider : public IZDataProvider {
public:
    ZDataProviderReadResult Read(const std::string& key, const std::string& extension) final {
        return OnRead(key, extension);
    }
    ZDataProviderWriteResult Write(const std::string& key, const std::string& data,
                                   const std::string& extension) final {
        return OnWrite(key, data, extension);
    }
    void Delete(const std::string& key) { OnDelete(key); }

protected:
    virtual ZDataProviderReadResult OnRead(const std::string& key, const std::string& extension) = 0;
    virtual ZDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                             const std::string& extension) = 0;
    virtual void OnDelete(const std::string& key) = 0;
};

}  // namespace framework
