#pragma once

namespace framework {

// Base of the application's configuration record (read-only once the app starts).
class ZAppConfig {
public:
    virtual ~ZAppConfig() = default;
};

}  // namespace framework
