#pragma once
// One request for a popup, as a manager or view builds it for the popup manager.
#include <memory>
#include <string>

#include "framework/core/ZBehaviourData.h"
#include "framework/ui/PopupType.h"

namespace framework {

struct ZPopupConfigData {
    std::string Name;  // the popup to show
    PopupType Type = PopupType::Default;
    std::shared_ptr<ZBehaviourData> Data;  // the popup's record (a ZPopupData)
    bool AllowHistory = false;             // kept in the manager's history of shown popups
};

}  // namespace framework
