#pragma once
// The payloads of the popup manager's events.
namespace framework {
class IZPopup;
}

struct PopupShowEventArgs {
    framework::IZPopup* Popup = nullptr;  // the popup just shown
};

struct PopupHideEventArgs {
    framework::IZPopup* Popup = nullptr;  // the popup just hidden
};

struct HideAllPopupEventArgs {};
