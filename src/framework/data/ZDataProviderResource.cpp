/*
 * Looks up read-only texts below a root folder by trying a fixed list of extensions on the key.
 * OnRead turns the lookup's yes or no into a result state, while writes and deletes only log an
 * error and change nothing.
 */
#include "framework/data/ZDataProviderResource.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"

namespace framework {

namespace {
// Packaged text resources are addressed without their extension; these are the ones that count as text.
constexpr const char* kTextExtensions[] = {".json", ".txt"};

// A key from packaged data still must not reach outside the resources folder.
bool IsSafeRelative(const std::filesystem::path& p) {
    // Joining an absolute path to the base would discard the base. The root name test also covers
    // Windows forms such as "C:data", which are relative yet tied to a drive.
    if (p.empty() || p.is_absolute() || p.has_root_name())
        return false;
    // Compared part by part, so "a/../b" is refused while a name such as "a..b" passes.
    for (const auto& part : p)
        if (part == "..")
            return false;
    return true;
}
}  // namespace

bool ZDataProviderResource::ReadPackagedText(const std::string& root, const std::string& key,
                                             std::string& out) {
    namespace fs = std::filesystem;
    fs::path rel(key);
    if (!IsSafeRelative(rel))
        return false;
    const fs::path base = fs::path(root.empty() ? engine::Paths::ResourcesRoot() : root);
    // Order matters: when both files exist, ".json" wins, and ".txt" is tried only if the first is
    // absent or cannot be read.
    for (const char* ext : kTextExtensions) {
        // The extension is appended, not substituted, so the key "v1.2" looks for "v1.2.json".
        fs::path file = base / (key + ext);
        // With an error code, a failed file check counts as not found instead of throwing.
        std::error_code ec;
        if (fs::is_regular_file(file, ec) && engine::Paths::ReadTextFile(file.string(), out))
            return true;
    }
    return false;
}

ZDataProviderReadResult ZDataProviderResource::OnRead(const std::string& key,
                                                      const std::string& /*extension*/) {
    ZDataProviderReadResult result;
    result.Key = key;
    if (ReadPackagedText(_root, key, result.Data)) {
        result.State = ZDataProviderReadState::Success;
        return result;
    }
    engine::Console::Warning("[ZDataProviderResource]: OnRead - Wrong key! (Key: " + key + ")");
    // A failed read attempt may have touched the buffer, so it is emptied before the failure is
    // returned.
    result.Data.clear();
    result.State = ZDataProviderReadState::Fail_WrongKey;
    return result;
}

ZDataProviderWriteResult ZDataProviderResource::OnWrite(const std::string& key, const std::string& data,
                                                        const std::string& /*extension*/) {
    engine::Console::Error("[ZDataProviderResource]: OnWrite - This function NotSupported");
    return {key, data, ZDataProviderWriteState::NotSupported};
}

void ZDataProviderResource::OnDelete(const std::string& /*key*/) {
    engine::Console::Error("[ZDataProviderResource]: OnDelete - This function NotSupported");
}

}  // namespace framework
