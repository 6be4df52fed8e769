/*
 * Names the type for, and writes, the "RepositoryLog" lines that
 * ScriptableConfigDataRepository::Load emits, so the template's header needs neither the logger
 * nor ZRepository.h.
 */
#include "framework/data/ScriptableConfigDataRepository.h"

#include "framework/data/ZRepository.h"
#include "framework/log/ZLogger.h"

namespace framework {

namespace {
constexpr const char* kChannel = "RepositoryLog";
}

std::string ScriptableConfigDataRepositorySupport::ShortTypeName(const std::type_info& type) {
    return ZRepositorySupport::ShortTypeName(type);
}

void ScriptableConfigDataRepositorySupport::LogLoadStart(const std::string& typeName,
                                                         const std::string& path) {
    ZLogger::Log("[" + typeName + "] - LoadDataCollection: (Path: " + path + ")", kChannel, LogLevel::Log);
}

// Call this only inside a catch block, because the message comes from the exception being handled.
// Load puts the path before the returned text and keeps it as its failure.
std::string ScriptableConfigDataRepositorySupport::LogLoadError(const std::string& typeName,
                                                                const std::string& path) {
    const std::string message = ZRepositorySupport::CurrentMessageWithDetail();
    ZLogger::Log("[" + typeName + "] - LoadProcess: Error! (Path: " + path + ") - Message: " + message,
                 kChannel, LogLevel::Error);
    return message;
}

}  // namespace framework
