#pragma once
// What the presentation layer asks of a scene's initializer: build the scene's content when the scene
// has become active, tear it down before the scene is left. Both are ignored when already done.
namespace app {

class ISceneInitializer {
public:
    virtual ~ISceneInitializer() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;
    virtual void DeInitialize() = 0;
};

}  // namespace app
