#pragma once
// Base of every collection a repository owns. "Version" is saved; FileName and Path are set when the
// collection is loaded and never written to JSON.
#include <optional>
#include <string>

#include "framework/data/ZJsonFwd.h"

namespace framework {

class ZRepositoryDataCollection {
public:
    virtual ~ZRepositoryDataCollection() = default;

    // Absent and empty are different texts: an absent version is written as null.
    std::optional<std::string> Version;
    std::string FileName;
    std::string Path;

    // The base's members of a collection's JSON. A collection's to_json calls WriteBase first (it
    // makes j an object holding "Version"); its from_json calls ReadBase, which requires an object and
    // leaves Version as it was when the member is absent.
    static void WriteBase(Json& j, const ZRepositoryDataCollection& collection);
    static void ReadBase(const Json& j, ZRepositoryDataCollection& collection);
};

}  // namespace framework
