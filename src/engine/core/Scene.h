#pragma once
// Named scenes. A scene is a registered builder that creates its objects; loading one destroys the
// objects of the active scene (but not those kept across loads) and builds the new one.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Signal.h"

namespace engine {

class AsyncOperation {
public:
    float progress() const { return _progress; }
    bool isDone() const { return _done; }
    // While false the load stops at 0.9 and waits, as the game's loading screens expect.
    bool allowSceneActivation = true;
    Signal<> completed;

private:
    friend struct SceneManager;
    std::string _scene;
    float _progress = 0;
    bool _done = false;
    int _framesLoading = 0;
};

struct SceneManager {
    using Builder = std::function<void()>;

    static void Register(const std::string& name, Builder builder);
    static bool IsRegistered(const std::string& name);
    // Switches at the start of the next frame. Unknown names are refused with a console error. With
    // `spread` (a change behind a curtain) the switch takes two frames when the active scene has
    // objects to tear down: they go at the start of the next frame, and the new scene is built (and
    // becomes active) at the start of the one after, so that no one frame does both.
    static bool LoadScene(const std::string& name, bool spread = false);
    // Switches now (start-up and tests).
    static bool LoadSceneImmediate(const std::string& name);
    // Loads over a few frames with progress; switches once allowed.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    static const std::string& ActiveSceneName();
    static int ActiveSceneHandle();

    // (previous name, new name)
    static Signal<const std::string&, const std::string&>& activeSceneChanged();
    static Signal<const std::string&>& sceneLoaded();

    // Called by the frame loop once per frame.
    static void ProcessPendingLoads();
    static void Reset();
};

}  // namespace engine
