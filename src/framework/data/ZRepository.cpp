/*
 * Supplies the repository template with the parts that don't depend on the collection type: short
 * type names, the text of the exception being handled, and console lines for load start, failure
 * and recovery.
 */
#include "framework/data/ZRepository.h"

#include "framework/core/ZTypeName.h"

namespace framework {

std::string ZRepositorySupport::ShortTypeName(const std::type_info& type) {
    std::string name = ZTypeName(type);
    // Drop the namespaces of the outer name; template arguments stay as they are.
    std::size_t end = name.find('<');
    // The search starts no later than the "<", so "a::Repo<b::Item>" becomes "Repo<b::Item>"; an
    // unbounded search would cut inside the arguments and leave "Item>".
    std::size_t cut = name.rfind("::", end == std::string::npos ? std::string::npos : end);
    if (cut != std::string::npos && (end == std::string::npos || cut < end))
        name = name.substr(cut + 2);
    return name;
}

std::string ZRepositorySupport::CurrentMessage() {
    try {
        // Rethrows the exception being handled to find its type, so this may only be called from
        // within a catch block; with none active, the program terminates.
        throw;
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown failure";
    }
}

std::string ZRepositorySupport::CurrentMessageWithDetail() {
    try {
        // Handlers are tried in order, so this one precedes the general one to get at Detail(),
        // which is added in parentheses when not empty.
        throw;
    } catch (const DataConvertDeSerializeFailException& e) {
        return e.Detail().empty() ? std::string(e.what()) : std::string(e.what()) + " (" + e.Detail() + ")";
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown failure";
    }
}

void ZRepositorySupport::LogLoadStart(const std::string& typeName, const std::string& key) {
    engine::Console::Log("[" + typeName + "] - LoadDataCollection: (Key: " + key + ")");
}

void ZRepositorySupport::LogLoadError(const std::string& typeName, const std::string& key,
                                      const std::string& message) {
    engine::Console::Error("[" + typeName + "] - LoadProcess: Error! (Key: " + key +
                           ") - Message: " + message);
}

void ZRepositorySupport::LogRecovered(const std::string& typeName, const std::string& key,
                                      const std::string& message, const std::string& asideEntry) {
    engine::Console::Error("[" + typeName + "] - LoadProcess: Error! (Key: " + key + ") - Message: " +
                           message + " - The saved copy could not be used: it is kept under \"" + asideEntry +
                           "\" and the packaged default is loaded instead.");
}

}  // namespace framework
