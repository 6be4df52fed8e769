#pragma once

namespace framework {

// Base of every manager's data record.
class ZManagerData {
public:
    virtual ~ZManagerData() = 0;
};
inline ZManagerData::~ZManagerData() = default;

}  // namespace framework
