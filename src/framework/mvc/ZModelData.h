#pragma once

namespace framework {

// Base of every screen model's data record.
class ZModelData {
public:
    virtual ~ZModelData() = 0;
};
inline ZModelData::~ZModelData() = default;

}  // namespace framework
