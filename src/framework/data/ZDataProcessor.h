#pragma once
// One provider and one converter, fixed for the processor's life: loads or saves a typed record under
// a key. Failures of either reach the caller unchanged.
#include <memory>
#include <optional>
#include <string>

#include "framework/data/ZDataConverter.h"
#include "framework/data/ZDataProvider.h"

namespace framework {

class ZDataProcessor {
public:
    ZDataProcessor(std::shared_ptr<IZDataProvider> dataProvider,
                   std::shared_ptr<IZDataConverter> dataConverter)
        : _dataProvider(std::move(dataProvider)), _dataConverter(std::move(dataConverter)) {}

    // None when the read failed or found nothing.
    template <class T>
    std::shared_ptr<T> Load(const std::string& key) {
        ZDataProviderReadResult result = _dataProvider->Read(key, _dataConverter->GetExtension());
        if (result.State != ZDataProviderReadState::Success || result.Data.empty())
            return nullptr;
        return _dataConverter->Deserialize<T>(result.Data);
    }

    // The write result is not looked at.
    template <class T>
    void Save(const std::string& key, const T& record) {
        std::string text = _dataConverter->Serialize(record);
        _dataProvider->Write(key, text, _dataConverter->GetExtension());
    }

    // The stored text of key exactly as kept, for providers that keep the player's data.
    std::optional<std::string> ReadRaw(const std::string& key) {
        return _dataProvider->ReadRaw(key, _dataConverter->GetExtension());
    }
    // Keeps raw beside the entry of key (entry name + suffix); the entry written, or none.
    std::optional<std::string> StoreRawAside(const std::string& key, const std::string& suffix,
                                             const std::string& raw) {
        return _dataProvider->StoreRawAside(key, _dataConverter->GetExtension(), suffix, raw);
    }

    IZDataProvider& DataProvider() const { return *_dataProvider; }
    IZDataConverter& DataConverter() const { return *_dataConverter; }

private:
    std::shared_ptr<IZDataProvider> _dataProvider;
    std::shared_ptr<IZDataConverter> _dataConverter;
};

}  // namespace framework
