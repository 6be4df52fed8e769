/*
 * Scans a folder tree into a list of resource entries, answers lookups by name from that list and
 * converts the collection to and from JSON. Load takes the sorted output of ListFiles, filters it
 * by extension and calls Get on the growing list to find names already taken. An absent list is
 * kept distinct from an empty one: Load and Clear refuse to work on it, and it is written as JSON
 * null.
 */
#include "framework/services/ZResourceServiceIndex.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"
#include "framework/data/ZJson.h"

namespace framework {

namespace {
namespace fs = std::filesystem;
constexpr const char* kTypeName = "ZResourceDataCollection";

// Each folder's files by name first, then its sub-folders by name: the same order on every machine.
void ListFiles(const fs::path& dir, std::vector<fs::path>& out) {
    std::vector<fs::path> files, dirs;
    std::error_code ec;
    // An error while opening or stepping through a folder ends the loop without an exception; the
    // entries gathered so far are still used.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code kind;
        if (it->is_directory(kind))
            dirs.push_back(it->path());
        else if (it->is_regular_file(kind))
            files.push_back(it->path());
    }
    // Directory iteration has no guaranteed order, and Load keeps the first file of a name, so
    // sorting also fixes which duplicate wins.
    std::sort(files.begin(), files.end());
    std::sort(dirs.begin(), dirs.end());
    out.insert(out.end(), files.begin(), files.end());
    for (const auto& d : dirs)
        ListFiles(d, out);
}
}  // namespace

// The list starts empty rather than absent, so Load works on a new collection.
ZResourceDataCollection::ZResourceDataCollection()
    : _resourceTypes(DefaultResourceTypes()), _resourceDataList(std::vector<ZResourceData>{}) {}

std::vector<std::string> ZResourceDataCollection::DefaultResourceTypes() {
    return {".json", ".template", ".png", ".jpg", ".atlas", ".wav", ".mixer"};
}

// Slashes around the configured path are evened out: with a resources root of "/res", the paths
// "ui", "/ui" and "ui/" all give "/res/ui". The length check keeps a lone "/" from being stripped
// to nothing.
std::string ZResourceDataCollection::RootFolder() const {
    std::string root = engine::Paths::ResourcesRoot();
    if (_pathAfterAssetsFolder.empty())
        return root;
    if (_pathAfterAssetsFolder.front() != '/')
        root += '/';
    root += _pathAfterAssetsFolder;
    while (root.size() > 1 && root.back() == '/')
        root.pop_back();
    return root;
}

// The pointer leads into the list itself, so Load, Clear or SetResourceDataList can leave it
// dangling.
const ZResourceData* ZResourceDataCollection::Get(const std::string& resourceName) const {
    if (!_resourceDataList)
        return nullptr;
    for (const auto& d : *_resourceDataList)
        if (d.Name == resourceName)
            return &d;
    return nullptr;
}

int ZResourceDataCollection::GetCount() const {
    return _resourceDataList ? static_cast<int>(_resourceDataList->size()) : 0;
}

bool ZResourceDataCollection::Load() {
    if (!_resourceDataList)
        return false;
    _resourceDataList->clear();
    const std::string root = RootFolder();
    std::vector<fs::path> files;
    ListFiles(fs::path(root), files);
    for (const auto& file : files) {
        // Only the last extension counts: "hero.atlas.json" has type ".json" and name
        // "hero.atlas". The comparison with the indexed types is case-sensitive, so ".PNG" does
        // not match ".png".
        std::string type = file.extension().string();
        std::string name = file.stem().string();
        if (std::find(_resourceTypes.begin(), _resourceTypes.end(), type) == _resourceTypes.end())
            continue;
        // A file with this stem is left out of the index whatever its extension.
        if (name == kTypeName)
            continue;
        std::string folder = file.parent_path().generic_string();
        // The extra 1 skips the slash after the root: with root "/res", the folder "/res/ui/icons"
        // gives "ui/icons", and "/res" itself gives an empty path.
        std::string path = folder.size() > root.size() ? folder.substr(root.size() + 1) : std::string();
        // The name alone is the key, so type and folder do not tell entries apart: of "hero.json"
        // and "hero.png" in one folder, the first in sort order, "hero.json", is kept.
        if (Get(name)) {
            engine::Console::Error(std::string("[") + kTypeName +
                                   "]: ResourceData is already added! (Name: " + name + ") (Path: " + path +
                                   ")");
            continue;
        }
        _resourceDataList->push_back({type, name, path});
    }
    engine::Console::Log(std::string("[") + kTypeName + "]: " + std::to_string(_resourceDataList->size()) +
                         " Resources loaded.");
    return true;
}

bool ZResourceDataCollection::Clear() {
    if (!_resourceDataList)
        return false;
    // The count is logged before the list is emptied, as it would read 0 afterwards.
    engine::Console::Log(std::string("[") + kTypeName + "]:: " + std::to_string(_resourceDataList->size()) +
                         " Resources cleared.");
    _resourceDataList->clear();
    return true;
}

void to_json(Json& j, const ZResourceData& value) {
    j = Json::object();
    j["Type"] = value.Type;
    j["Name"] = value.Name;
    j["Path"] = value.Path;
}

void from_json(const Json& j, ZResourceData& value) {
    ZJson::RequireObject(j, "ZResourceData");
    ZJson::Read(j, "Type", value.Type);
    ZJson::Read(j, "Name", value.Name);
    ZJson::Read(j, "Path", value.Path);
}

void to_json(Json& j, const ZResourceDataCollection& value) {
    j = Json::object();
    j["_resourceTypes"] = value.ResourceTypes();
    j["_pathAfterAssetsFolder"] = value.PathAfterAssetsFolder();
    j["_resourceDataList"] = value.ResourceDataList() ? Json(*value.ResourceDataList()) : Json(nullptr);
}

void from_json(const Json& j, ZResourceDataCollection& value) {
    ZJson::RequireObject(j, "ZResourceDataCollection");
    // The fields are private, so each is read into a copy of its current value and handed back
    // through its setter.
    std::vector<std::string> types = value.ResourceTypes();
    ZJson::Read(j, "_resourceTypes", types);
    value.SetResourceTypes(std::move(types));
    std::string root = value.PathAfterAssetsFolder();
    ZJson::Read(j, "_pathAfterAssetsFolder", root);
    value.SetPathAfterAssetsFolder(std::move(root));
    std::optional<std::vector<ZResourceData>> list = value.ResourceDataList();
    ZJson::Read(j, "_resourceDataList", list);
    value.SetResourceDataList(std::move(list));
}

}  // namespace framework
