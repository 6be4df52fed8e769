#pragma once
#include <string>

#include "framework/core/ZEvent.h"
#include "framework/data/ZRepositoryConfig.h"

namespace framework {

class IZRepository;

// Raised directly by the repository at the end of a load; the argument is the sender.
using ZRepositoryLoadEvent = ZEvent<IZRepository&>;

class IZRepository {
public:
    virtual ~IZRepository() = default;
    virtual ZRepositoryLoadEvent& OnLoadSuccess() = 0;
    virtual ZRepositoryLoadEvent& OnLoadFail() = 0;
    virtual const ZRepositoryConfig& Config() const = 0;
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool value) = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    // Why the last load failed, naming the entry and, for a text that does not read, the cause the
    // converter gave (the field or the JSON position); empty after a success.
    virtual std::string LoadFailure() const { return {}; }
};

}  // namespace framework
