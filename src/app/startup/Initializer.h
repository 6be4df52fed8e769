#pragma once
// The base of every start-up step. Init starts the step's piece of the system; when the piece is done
// the step calls InitNext, which reports to the manager and then starts the next step, so steps that
// finish at once run nested inside one another. DeInit and DeInitNext do the same for tearing down.
//
// A step reports once per start: a second InitNext before the next Init (a late or doubled answer of
// an SDK) is ignored, so nothing after it runs twice.
#include <memory>
#include <string>

#include "app/startup/IInitializer.h"
#include "engine/core/Clock.h"
#include "engine/core/Object.h"

namespace app {

class Initializer : public IInitializer {
public:
    Initializer(IInitializer* nextInitializer, IInitializerManager* initializerManager, std::string name)
        : _name(std::move(name)),
          _nextInitializer(nextInitializer),
          _initializerManager(initializerManager) {}

    const std::string& Name() const final { return _name; }
    void UpdateNextInitializer(IInitializer* nextInitializer) final { _nextInitializer = nextInitializer; }
    void Init() final;
    void DeInit() final;
    double CalculateInitDuration() const final;

    IInitializer* NextInitializer() const { return _nextInitializer; }
    engine::SysMicros InitStartTime{};
    engine::SysMicros InitCompleteTime{};

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    void InitNext();
    void DeInitNext();
    // Expires with the step: answers that come later check it before they touch the step.
    engine::LifetimeToken Lifetime() const { return _alive; }

private:
    std::string _name;
    IInitializer* _nextInitializer;
    IInitializerManager* _initializerManager;
    bool _reported = false;
    std::shared_ptr<const bool> _alive = std::make_shared<const bool>(true);
};

}  // namespace app
