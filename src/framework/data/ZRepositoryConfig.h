#pragma once
#include <string>
#include <utility>

namespace framework {

// Which collection a repository owns ("Currency", "DerbyConfig") and whether Save writes anything.
class ZRepositoryConfig {
public:
    ZRepositoryConfig(std::string key, bool savable) : _key(std::move(key)), _savable(savable) {}
    const std::string& Key() const { return _key; }
    bool Savable() const { return _savable; }

private:
    std::string _key;
    bool _savable;
};

}  // namespace framework
