#pragma once
// Base of the application controller: a scene component holding the application's configuration, which
// the scene that creates it assigns.
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/Component.h"
#include "framework/core/ZAppConfig.h"

namespace framework {

template <class TAppConfig>
class ZAppController : public engine::Component {
    static_assert(std::is_base_of_v<ZAppConfig, TAppConfig>);

public:
    const TAppConfig* AppConfig() const { return _appConfig.get(); }
    void SetAppConfig(std::shared_ptr<const TAppConfig> config) { _appConfig = std::move(config); }

    void Init() { OnInit(); }

protected:
    virtual void OnInit() = 0;

private:
    std::shared_ptr<const TAppConfig> _appConfig;
};

}  // namespace framework
