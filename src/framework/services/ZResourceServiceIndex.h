#pragma once
// The authored index of the packaged resources the framework's resource service can fetch by a short
// name: for each file its extension, its name without extension and the sub-folder it lies in. It ships
// as JSON ("_resourceTypes", "_pathAfterAssetsFolder", "_resourceDataList" of {"Type", "Name", "Path"});
// Load builds it from the files on disk at authoring time.
#include <optional>
#include <string>
#include <vector>

#include "framework/data/ZJsonFwd.h"

namespace framework {

struct ZResourceData {
    std::string Type;  // the extension with its dot (".png")
    std::string Name;  // the file name without extension
    std::string Path;  // the sub-folder below the indexed root, "/"-separated; empty for the root itself

    // Path + "/" + Name, or Name alone in the root.
    std::string Location() const { return Path.empty() ? Name : Path + "/" + Name; }
    bool operator==(const ZResourceData&) const = default;
};

class ZResourceDataCollection {
public:
    ZResourceDataCollection();

    // Extensions indexed by default: data assets, object templates, PNG and JPEG images, sprite
    // atlases, audio clips, audio mixers.
    static std::vector<std::string> DefaultResourceTypes();

    const std::vector<std::string>& ResourceTypes() const { return _resourceTypes; }
    void SetResourceTypes(std::vector<std::string> types) { _resourceTypes = std::move(types); }
    // The indexed root below the packaged resources root.
    const std::string& PathAfterAssetsFolder() const { return _pathAfterAssetsFolder; }
    void SetPathAfterAssetsFolder(std::string path) { _pathAfterAssetsFolder = std::move(path); }
    // None when the list is absent.
    const std::optional<std::vector<ZResourceData>>& ResourceDataList() const { return _resourceDataList; }
    void SetResourceDataList(std::optional<std::vector<ZResourceData>> list) {
        _resourceDataList = std::move(list);
    }

    // The packaged resources root followed by the indexed root.
    std::string RootFolder() const;

    // The first entry of that exact name, or null.
    const ZResourceData* Get(const std::string& resourceName) const;
    int GetCount() const;

    // Authoring: rebuilds the list from the files below the root (each folder's files by name, then
    // its sub-folders by name). The first file of a name wins; later ones are reported. False when the
    // list is absent.
    bool Load();
    // Authoring: empties the list. False when the list is absent.
    bool Clear();

private:
    std::vector<std::string> _resourceTypes;
    std::string _pathAfterAssetsFolder;
    std::optional<std::vector<ZResourceData>> _resourceDataList;
};

void to_json(Json& j, const ZResourceData& value);
void from_json(const Json& j, ZResourceData& value);
void to_json(Json& j, const ZResourceDataCollection& value);
void from_json(const Json& j, ZResourceDataCollection& value);

}  // namespace framework
