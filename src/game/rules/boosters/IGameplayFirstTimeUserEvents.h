#pragma once
// What the booster module asks of the tutorial and sends to the analytics; the managers above the board
// rules answer it.
#include <string_view>

class IGameplayFirstTimeUserEvents {
public:
    virtual ~IGameplayFirstTimeUserEvents() = default;
    // Whether the Core part of the tutorial is in progress.
    virtual bool IsCoreTutorialPartActive() const = 0;
    // Sends the first-time-user event of that name; the analytics send each name once per installation.
    virtual void SendFirstTimeUserEvent(std::string_view eventName) = 0;
};
