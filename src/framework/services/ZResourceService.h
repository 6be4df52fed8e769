#pragma once
// Fetching a packaged resource by a short name through the authored index (ZResourceServiceIndex.h).
// How a resource of type T is made from its file is told by specialising ZResourceLoader<T>; text
// resources (std::string) are built in:
//
//     template <> struct framework::ZResourceLoader<MyAsset> {
//         static std::shared_ptr<MyAsset> Load(const std::string& file, const ZResourceData& entry);  //
//         null: not found
//     };
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "framework/core/ZServiceBehaviour.h"
#include "framework/services/ZResourceServiceIndex.h"

namespace framework {

template <class T>
struct ZResourceLoader {
    static_assert(!std::is_same_v<T, T>, "no ZResourceLoader for this resource type");
};

template <>
struct ZResourceLoader<std::string> {
    // The file's whole text; null when it cannot be read.
    static std::shared_ptr<std::string> Load(const std::string& file, const ZResourceData& entry);
};

// Where an indexed resource lies.
struct ZResourceFile {
    ZResourceData Entry;
    std::string Location;  // as the index names it
    std::string File;      // the file on disk: the indexed root, the location and the extension
};

class IZResourceService {
public:
    virtual ~IZResourceService() = default;

    // The resource or null; a failed request writes its reason to the console.
    template <class T>
    std::shared_ptr<T> GetResource(const std::string& resourceName) {
        std::optional<ZResourceFile> file = FindResourceFile(resourceName);
        if (!file)
            return nullptr;
        std::shared_ptr<T> resource = ZResourceLoader<T>::Load(file->File, file->Entry);
        if (!resource)
            ReportResourceNotFound(file->Location);
        return resource;
    }

    // The index entry of a name and its file; none (with the console error) when the name is not indexed.
    virtual std::optional<ZResourceFile> FindResourceFile(const std::string& resourceName) = 0;
    virtual void ReportResourceNotFound(const std::string& location) = 0;
};

// Base of the game's resource service; the lifecycle hooks are the derived service's.
class ZResourceService : public ZServiceBehaviour, public IZResourceService {
public:
    // The index the scene gives the service.
    void SetResourceDataCollection(std::shared_ptr<const ZResourceDataCollection> collection) {
        _resourceDataCollection = std::move(collection);
    }
    const std::shared_ptr<const ZResourceDataCollection>& ResourceDataCollection() const {
        return _resourceDataCollection;
    }

    std::optional<ZResourceFile> FindResourceFile(const std::string& resourceName) override;
    void ReportResourceNotFound(const std::string& location) override;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::shared_ptr<const ZResourceDataCollection> _resourceDataCollection;
};

}  // namespace framework
