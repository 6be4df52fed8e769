#pragma once

namespace framework {

// Marks a gameplay message carried by the event bus. Messages are keyed by their exact type.
class IEvent {
public:
    virtual ~IEvent() = default;
};

}  // namespace framework
