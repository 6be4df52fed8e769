/*
 * Reads a folder's manifest into an ordered list of entries and fetches the text of single assets.
 * LoadAll in the header calls ReadManifest first and then ReadAsset for the entries of the wanted
 * type. Both check names with StaysInside, since ReadAsset can also be called with a name that
 * came from no manifest.
 */
#include "framework/data/AuthoredAssetFolder.h"

#include <filesystem>

#include "engine/platform/Paths.h"
#include "framework/data/ZJson.h"

namespace framework {

namespace {
namespace fs = std::filesystem;

fs::path FolderPath(const std::string& folder, const std::string& root) {
    return fs::path(root.empty() ? engine::Paths::ResourcesRoot() : root) / folder;
}

// A test on the path text alone, without touching the disk. "Tiles/Grass" passes and
// "Tiles/../Grass" does not.
bool StaysInside(const std::string& name) {
    fs::path p(name);
    // Joining a rooted path with `/` can discard the folder on the left, so such names are refused
    // before any join.
    if (name.empty() || p.is_absolute() || p.has_root_name())
        return false;
    for (const auto& part : p)
        if (part == ".." || part == ".")
            return false;
    return true;
}
}  // namespace

std::string AuthoredAssetFolder::AssetLabel(const std::string& folder, const std::string& name) {
    std::string label = folder;
    if (!label.empty() && label.back() != '/')
        label += '/';
    return "Authored asset \"" + label + name + "\"";
}

std::vector<AuthoredAssetEntry> AuthoredAssetFolder::ReadManifest(const std::string& folder,
                                                                  const std::string& root) {
    const fs::path file = FolderPath(folder, root) / kManifestName;
    std::error_code ec;
    // The error_code overload does not throw on a file system error; the result is then false, and
    // the folder counts as having no manifest.
    if (!fs::is_regular_file(file, ec))
        return {};
    std::string text;
    if (!engine::Paths::ReadTextFile(file.string(), text))
        throw std::runtime_error("The manifest of \"" + folder + "\" cannot be read");
    std::vector<AuthoredAssetEntry> entries;
    try {
        Json j = Json::parse(text);
        ZJson::RequireObject(j, "A manifest");
        std::vector<Json> assets;
        ZJson::Read(j, "Assets", assets);
        for (const auto& a : assets) {
            ZJson::RequireObject(a, "A manifest entry");
            AuthoredAssetEntry e{ZJson::Require<std::string>(a, "Name"),
                                 ZJson::Require<std::string>(a, "Type")};
            // Raised inside the try block, so the message also gets the folder's name from the
            // handler below. One bad entry fails the whole manifest.
            if (!StaysInside(e.Name))
                ZJson::Fail("\"" + e.Name + "\" is not a file of the folder");
            entries.push_back(std::move(e));
        }
    } catch (const std::exception& e) {
        throw std::runtime_error("The manifest of \"" + folder + "\" is broken: " + e.what());
    }
    return entries;
}

std::string AuthoredAssetFolder::ReadAsset(const std::string& folder, const std::string& name,
                                           const std::string& root) {
    if (!StaysInside(name))
        throw std::runtime_error(AssetLabel(folder, name) + " is not a file of the folder");
    const fs::path file = FolderPath(folder, root) / (name + ".json");
    std::string text;
    std::error_code ec;
    // An absent file and an unreadable one end in the same "is missing" error.
    if (!fs::is_regular_file(file, ec) || !engine::Paths::ReadTextFile(file.string(), text))
        throw std::runtime_error(AssetLabel(folder, name) + " is missing");
    return text;
}

}  // namespace framework
