#pragma once
// How the popup manager treats a requested popup: when it may open and which popups stay when all are
// hidden. The popup base itself never reads it.
#include "framework/core/ZEnum.h"

namespace framework {

enum class PopupType { Default = 0, Modal = 1, MenuPopup = 2 };

template <>
struct ZEnumTable<PopupType> {
    static constexpr ZEnumEntry<PopupType> entries[] = {
        {PopupType::Default, "Default"}, {PopupType::Modal, "Modal"}, {PopupType::MenuPopup, "MenuPopup"}};
};

}  // namespace framework
