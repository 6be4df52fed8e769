#pragma once
#include "framework/core/ZBehaviourData.h"

namespace framework {

// Base of every popup's data record.
class ZPopupData : public ZBehaviourData {
public:
    ~ZPopupData() override = 0;
};
inline ZPopupData::~ZPopupData() = default;

}  // namespace framework
