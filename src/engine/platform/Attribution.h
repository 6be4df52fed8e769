#pragma once
// The attribution SDK: configured with the product's app token, an environment and the social app id,
// then initialised and enabled. The token is a product setting: it is used, never logged.
#include <functional>
#include <string>

#include "engine/platform/PlatformTasks.h"

namespace engine {

struct AttributionConfig {
    std::string appToken;
    std::string environment;  // "sandbox" or "production"
    std::string socialAppId;
};

class IAttribution {
public:
    virtual ~IAttribution() = default;
    virtual void Initialize(const AttributionConfig& config, std::function<void()> onSuccess = {},
                            std::function<void(const std::string& error)> onFailure = {}) = 0;
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual bool isEnabled() const = 0;
};

class LocalAttribution final : public IAttribution {
public:
    void Initialize(const AttributionConfig& config, std::function<void()> onSuccess,
                    std::function<void(const std::string& error)> onFailure) override;
    void Enable() override;
    void Disable() override;
    bool isEnabled() const override { return _enabled; }
    bool isInitialized() const { return _initialized; }
    const std::string& environment() const { return _environment; }

private:
    bool _initialized = false;
    bool _enabled = false;
    bool _saidUnconfigured = false;  // running without a key is said once a run
    std::string _environment;
    PlatformTasks _tasks;
};

}  // namespace engine
