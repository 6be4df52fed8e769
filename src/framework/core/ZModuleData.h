#pragma once

namespace framework {

// Base of every module's data record.
class ZModuleData {
public:
    virtual ~ZModuleData() = 0;
};
inline ZModuleData::~ZModuleData() = default;

}  // namespace framework
