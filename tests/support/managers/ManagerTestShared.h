#pragma once
// Pieces the managers' test worlds share: a fixed moment for the clock, the "ManagerLog" lines kept, a
// timer service the test steps by hand and a popup of the popup host that is shown and hidden at once and
// keeps what it was last shown with.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "framework/log/ZLogger.h"
#include "framework/services/ZTimerService.h"
#include "framework/ui/IZPopup.h"
#include "support/framework/LogLines.h"

namespace managers_testing {

// A fixed moment for the clock, so refill dates are exact.
inline engine::SysMicros Noon() {
    using namespace std::chrono;
    return sys_days{year{2026} / 5 / 1} + hours{12};
}

// The texts of the "ManagerLog" lines kept after the first `mark` lines.
inline std::vector<std::string> ManagerLinesSince(std::size_t mark) {
    return testing_support::ChannelLinesSince("ManagerLog", mark);
}

// A timer service with nothing to start or stop: the test steps its frames.
class TestTimerService : public framework::ZTimerService {
protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnEnd() override {}
};

// A popup as the host holds it: shown and hidden at once, raising its hide event at the end of Hide.
class StandInPopup : public engine::Component, public framework::IZPopup {
public:
    ZPopupEvent& ShowPopupEvent() override { return _showEvent; }
    ZPopupEvent& HidePopupEvent() override { return _hideEvent; }
    const std::string& Name() const override { return _name; }
    void SetName(std::string name) override { _name = std::move(name); }
    void SetData(std::shared_ptr<framework::ZBehaviourData> data) override { Data = std::move(data); }
    void Show() override {
        ++Shows;
        Visible = true;
    }
    void Refresh() override {}
    void Hide() override {
        Visible = false;
        _hideEvent.Raise(this, framework::ZEventArgs{});
    }
    void SetCanvasSettings(const std::string&, int) override {}
    const std::shared_ptr<framework::ZPopupConfigData>& PopupConfigData() const override { return _config; }
    void SetPopupConfigData(std::shared_ptr<framework::ZPopupConfigData> config) override {
        _config = std::move(config);
    }
    engine::Transform& Transform() const override { return transform(); }
    engine::Canvas* Canvas() const override { return nullptr; }

    template <class TData>
    std::shared_ptr<TData> DataAs() const {
        return std::dynamic_pointer_cast<TData>(Data);
    }

    std::shared_ptr<framework::ZBehaviourData> Data;
    int Shows = 0;
    bool Visible = false;

protected:
    bool WantsUpdate() const override { return false; }

private:
    std::string _name;
    ZPopupEvent _showEvent, _hideEvent;
    std::shared_ptr<framework::ZPopupConfigData> _config;
};

}  // namespace managers_testing
