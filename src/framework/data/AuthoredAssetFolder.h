#pragma once
// Authored assets (board tiles, boards, racers, horses, avatars) ship as one JSON file per asset in a
// packaged folder. The folder's "Manifest.json" lists them in the order the game loads them, each with
// the record type it holds:
//
//     {"Assets": [{"Name": "Horse_01", "Type": "HorseScriptableConfigData"}, ...]}
//
// "Name" is the asset file without ".json", relative to the folder. A fixed list keeps lookups that take
// the first match the same on every machine, whatever order a file system lists files in.
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/ZDataConverterJson.h"

namespace framework {

struct AuthoredAssetEntry {
    std::string Name;
    std::string Type;
};

struct AuthoredAssetFolder {
    static constexpr const char* kManifestName = "Manifest.json";

    // The folder's listing in manifest order. A folder without a manifest holds no assets; a manifest
    // that cannot be read, or that names a file outside its folder, throws std::runtime_error.
    // An empty root means the packaged resources root.
    static std::vector<AuthoredAssetEntry> ReadManifest(const std::string& folder,
                                                        const std::string& root = {});

    // The text of one listed asset; throws std::runtime_error when it is missing.
    static std::string ReadAsset(const std::string& folder, const std::string& name,
                                 const std::string& root = {});

    // Every asset of the given record type, in manifest order. A listed file that is missing or is not
    // the record's JSON throws std::runtime_error naming the file.
    template <class TRecord>
    static std::vector<std::shared_ptr<TRecord>> LoadAll(const std::string& folder, std::string_view type,
                                                         const std::string& root = {}) {
        std::vector<std::shared_ptr<TRecord>> out;
        ZDataConverterJson converter;
        for (const auto& entry : ReadManifest(folder, root)) {
            if (entry.Type != type)
                continue;
            std::string text = ReadAsset(folder, entry.Name, root);
            std::shared_ptr<TRecord> record;
            try {
                record = converter.Deserialize<TRecord>(text);
            } catch (const DataConvertDeSerializeFailException& e) {
                throw std::runtime_error(AssetLabel(folder, entry.Name) + ": " + e.what() + " (" +
                                         e.Detail() + ")");
            }
            if (!record)
                throw std::runtime_error(AssetLabel(folder, entry.Name) + ": the asset is empty");
            out.push_back(std::move(record));
        }
        return out;
    }

    static std::string AssetLabel(const std::string& folder, const std::string& name);
};

}  // namespace framework
