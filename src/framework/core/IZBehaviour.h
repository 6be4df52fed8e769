#pragma once
// What owners see of a small presentation component. IZBehaviour<> takes any data record and tells the
// component through a hook; IZBehaviour<TData> takes records of one kind.
//
// The notifications carry the component as sender (the pools and owners that follow them need to know
// which copy hid).
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "framework/core/ZBehaviourData.h"
#include "framework/core/ZEvent.h"

namespace framework {

using ZBehaviourShowEvent = ZEvent<engine::Component*, const ZBehaviourShowEventArgs&>;
using ZBehaviourHideEvent = ZEvent<engine::Component*, const ZBehaviourHideEventArgs&>;

namespace detail {
// The members both forms share.
class IZBehaviourCommon {
public:
    virtual ~IZBehaviourCommon() = default;
    virtual ZBehaviourShowEvent& OnShowEvent() = 0;
    virtual ZBehaviourHideEvent& OnHideEvent() = 0;
    virtual const std::string& Name() const = 0;
    virtual void SetName(std::string name) = 0;
    virtual void Show() = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
};
}  // namespace detail

template <class TData = void>
class IZBehaviour;

template <>
class IZBehaviour<void> : public detail::IZBehaviourCommon {
public:
    virtual void SetData(std::shared_ptr<ZBehaviourData> data) = 0;
};

template <class TData>
class IZBehaviour : public detail::IZBehaviourCommon {
public:
    virtual void SetData(std::shared_ptr<TData> data) = 0;
};

}  // namespace framework
