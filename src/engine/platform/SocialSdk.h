#pragma once
// The social SDK: initialised with a completion callback (after which isInitialized() tells how it
// went) and a callback for when its own interface covers or uncovers the game.
#include <functional>

#include "engine/platform/PlatformTasks.h"

namespace engine {

class ISocialSdk {
public:
    virtual ~ISocialSdk() = default;
    virtual bool isInitialized() const = 0;
    virtual void Initialize(std::function<void()> onInitComplete,
                            std::function<void(bool isGameShown)> onHideApp) = 0;
    virtual void ActivateApp() = 0;
};

class LocalSocialSdk final : public ISocialSdk {
public:
    // Answers come on the next frame unless a delay is asked for.
    explicit LocalSocialSdk(double answerDelaySeconds = 0) : _delay(answerDelaySeconds) {}
    bool isInitialized() const override { return _initialized; }
    void Initialize(std::function<void()> onInitComplete,
                    std::function<void(bool isGameShown)> onHideApp) override;
    void ActivateApp() override;
    int activations() const { return _activations; }
    // What the SDK's own screens would report (tests, tools).
    void ShowOverlay(bool covering);

private:
    double _delay;
    bool _initialized = false;
    int _activations = 0;
    std::function<void(bool)> _onHideApp;
    PlatformTasks _tasks;
};

}  // namespace engine
