#pragma once
#include <string>

#include "framework/core/ZEvent.h"
#include "framework/data/ZRepositoryInfo.h"

namespace framework {

class IScriptableConfigDataRepository;

// Raised directly by the repository at the end of a load; the argument is the sender.
using ScriptableConfigDataRepositoryLoadEvent = ZEvent<IScriptableConfigDataRepository&>;

class IScriptableConfigDataRepository {
public:
    virtual ~IScriptableConfigDataRepository() = default;
    virtual ScriptableConfigDataRepositoryLoadEvent& OnLoadSuccess() = 0;
    virtual ScriptableConfigDataRepositoryLoadEvent& OnLoadFail() = 0;
    virtual const std::string& Path() const = 0;
    // Written by the container that loads the repository; the repository never changes it.
    virtual ZRepositoryState State() const = 0;
    virtual void SetState(ZRepositoryState state) = 0;
    virtual void Load() = 0;
    // Why the last load failed (the asset and the cause); empty after a success.
    virtual std::string LoadFailure() const { return {}; }
};

}  // namespace framework
