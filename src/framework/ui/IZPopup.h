#pragma once
// A popup of any data type, as the popup host and the popup manager handle it.
#include <memory>
#include <string>

#include "framework/core/ZBehaviourData.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/ZPopupConfigData.h"

namespace engine {
class Canvas;
class Transform;
}  // namespace engine

namespace framework {

class IZPopup {
public:
    // Plain notifications with the popup as sender.
    using ZPopupEvent = ZEvent<IZPopup*, const ZEventArgs&>;

    virtual ~IZPopup() = default;
    virtual ZPopupEvent& ShowPopupEvent() = 0;
    virtual ZPopupEvent& HidePopupEvent() = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    // Keeps the record when it is the popup's own kind, otherwise the popup is left without data.
    virtual void SetData(std::shared_ptr<ZBehaviourData> data) = 0;
    virtual void Show() = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    // The popup's canvas sorts on its own: the main camera, this layer and this order.
    virtual void SetCanvasSettings(const std::string& sortingLayerName, int sortingOrder) = 0;
    // The request the popup was opened with.
    virtual const std::shared_ptr<ZPopupConfigData>& PopupConfigData() const = 0;
    virtual void SetPopupConfigData(std::shared_ptr<ZPopupConfigData> config) = 0;
    virtual engine::Transform& Transform() const = 0;
    virtual engine::Canvas* Canvas() const = 0;
};

}  // namespace framework
