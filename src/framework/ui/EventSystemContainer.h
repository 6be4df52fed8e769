#pragma once
// Keeps one input event system alive across scene loads. The first container made survives scene
// loads; any later one (a scene that brings its own) destroys its object when it wakes. The survivor
// checks after every scene load that the event system is up.
//
// The engine has a single, process-wide event system that no scene can duplicate, so the check
// after a load only makes sure it exists (and is made before the new scene's first input frame).
#include "engine/core/Component.h"
#include "engine/core/Signal.h"

namespace framework {

class EventSystemContainer : public engine::Component {
protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    bool WantsUpdate() const override { return false; }

private:
    void CleanUp();
    engine::Signal<const std::string&>::Id _sceneLoaded = 0;
};

}  // namespace framework
