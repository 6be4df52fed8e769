#pragma once

namespace framework {

// Base of the collection of an authored-asset repository; a concrete one adds the lists of records it
// holds and is constructible without arguments.
class ScriptableConfigDataRepositoryCollection {
public:
    virtual ~ScriptableConfigDataRepositoryCollection() = default;
};

}  // namespace framework
