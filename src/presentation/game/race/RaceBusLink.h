#pragma once
// A race piece's handlers on the event bus. The bus is asked for anew whenever it is needed, so a piece
// that outlives the bus (the world torn down around a screen that was never hidden) unregisters from
// nothing rather than from a bus that is gone.
#include <functional>
#include <utility>
#include <vector>

#include "framework/core/IEventBusService.h"

class RaceBusLink {
public:
    using Source = std::function<framework::IEventBusService*()>;

    RaceBusLink() = default;
    explicit RaceBusLink(Source source) : _source(std::move(source)) {}
    ~RaceBusLink() { UnregisterAll(); }
    RaceBusLink(const RaceBusLink&) = delete;
    RaceBusLink& operator=(const RaceBusLink&) = delete;

    template <class T>
    void Register(std::function<void(const T&)> handler) {
        framework::IEventBusService* bus = _source ? _source() : nullptr;
        if (!bus || (_bus && bus != _bus))
            return;
        _bus = bus;
        const framework::ZEventToken token = bus->Register<T>(std::move(handler));
        _unregister.push_back([token](framework::IEventBusService& b) { b.Unregister<T>(token); });
    }

    // Every handler comes off the bus they went on, if that bus is still the one in use.
    void UnregisterAll() {
        framework::IEventBusService* bus = _source ? _source() : nullptr;
        if (bus && bus == _bus)
            for (auto& unregister : _unregister)
                unregister(*bus);
        _unregister.clear();
        _bus = nullptr;
    }

private:
    Source _source;
    framework::IEventBusService* _bus = nullptr;
    std::vector<std::function<void(framework::IEventBusService&)>> _unregister;
};
