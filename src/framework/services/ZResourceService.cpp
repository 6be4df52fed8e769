/*
 * Turns a resource name into a file path through the index and supplies the loader for text.
 * GetResource calls FindResourceFile first, hands the path to the loader and reports a null result
 * by location, so an unindexed name and an unreadable file give different errors.
 */
#include "framework/services/ZResourceService.h"

#include <filesystem>

#include "engine/core/Console.h"
#include "engine/platform/Paths.h"

namespace framework {

std::shared_ptr<std::string> ZResourceLoader<std::string>::Load(const std::string& file,
                                                                const ZResourceData&) {
    // With an error code the check returns false instead of throwing.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec))
        return nullptr;
    auto text = std::make_shared<std::string>();
    if (!engine::Paths::ReadTextFile(file, *text))
        return nullptr;
    return text;
}

std::optional<ZResourceFile> ZResourceService::FindResourceFile(const std::string& resourceName) {
    const ZResourceData* entry =
        _resourceDataCollection ? _resourceDataCollection->Get(resourceName) : nullptr;
    if (!entry) {
        engine::Console::Error("[ZResourceService] ResourceData is NULL: (ResourceName: " + resourceName +
                               ")");
        return std::nullopt;
    }
    ZResourceFile file{*entry, entry->Location(), {}};
    // Type already carries its dot: root "/res", location "ui/menu" and type ".json" give
    // "/res/ui/menu.json".
    file.File = _resourceDataCollection->RootFolder() + "/" + file.Location + entry->Type;
    return file;
}

void ZResourceService::ReportResourceNotFound(const std::string& location) {
    engine::Console::Error("[ZResourceService] Resource not found: (Location: " + location + ")");
}

}  // namespace framework
