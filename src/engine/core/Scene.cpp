/*
 * Switches between scenes built by registered functions, with all state in one shared record. An
 * ordinary request is only noted; the once-a-frame processing step carries it out later and then
 * advances the async loads. Both end in the immediate load, which clears away the old scene unless
 * that is already done, runs the builder and then tells the listeners.
 */
#include "engine/core/Scene.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Console.h"
#include "engine/core/EventLog.h"
#include "engine/core/World.h"

namespace engine {
namespace {
struct SceneState {
    std::unordered_map<std::string, SceneManager::Builder> builders;
    std::string active;
    int handle = 0;
    std::string pending;
    // The objects of the scene being left are gone; the pending scene is built next frame.
    bool tornDown = false;
    bool spread = false;
    std::vector<std::shared_ptr<AsyncOperation>> async;
    Signal<const std::string&, const std::string&> changed;
    Signal<const std::string&> loaded;
};
SceneState& S() {
    static SceneState s;
    return s;
}
constexpr int kFramesToLoad = 3;  // async loads take a few frames, so progress can be seen
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) {
    S().builders[name] = std::move(builder);
}
bool SceneManager::IsRegistered(const std::string& name) {
    return S().builders.count(name) != 0;
}

bool SceneManager::LoadScene(const std::string& name, bool spread) {
    if (!IsRegistered(name)) {
        Console::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return false;
    }
    // There is a single slot, so a second request before the next frame replaces the first, along
    // with its spread choice.
    S().pending = name;
    S().spread = spread;
    return true;
}

bool SceneManager::LoadSceneImmediate(const std::string& name) {
    auto& s = S();
    auto it = s.builders.find(name);
    if (it == s.builders.end()) {
        Console::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        return false;
    }
    World& w = World::Get();
    std::string previous = s.active;
    // When the flag is set, a spread load has already destroyed the old objects and raised the
    // handle. Doing it again would take away whatever was made for the new scene since then. The
    // exchange also clears the flag for the next load.
    if (!std::exchange(s.tornDown, false)) {
        w.DestroyScene(s.handle);
        s.handle += 1;
        w.SetActiveScene(s.handle);
    }
    s.active = name;
    Builder builder = it->second;  // a builder may register scenes itself
    builder();
    EventLog::Add("scene", {{"from", previous}, {"to", name}});
    s.changed.Emit(previous, name);
    s.loaded.Emit(name);
    return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    op->_scene = name;
    if (!IsRegistered(name)) {
        Console::Error("Scene '" + name + "' couldn't be loaded because it is not registered.");
        // A refused load comes back already done, with progress still 0 and without raising
        // completed.
        op->_done = true;
        return op;
    }
    S().async.push_back(op);
    return op;
}

const std::string& SceneManager::ActiveSceneName() {
    return S().active;
}
int SceneManager::ActiveSceneHandle() {
    return S().handle;
}
Signal<const std::string&, const std::string&>& SceneManager::activeSceneChanged() {
    return S().changed;
}
Signal<const std::string&>& SceneManager::sceneLoaded() {
    return S().loaded;
}

void SceneManager::ProcessPendingLoads() {
    auto& s = S();
    if (!s.pending.empty()) {
        World& w = World::Get();
        // The first frame of a spread load comes here; on the second, tornDown is set and the
        // other branch builds. With nothing to destroy, one frame is enough.
        if (s.spread && !s.tornDown && w.HasSceneObjects(s.handle)) {
            // This frame tears the old scene down; objects made from now on belong to the new one.
            w.DestroyScene(s.handle);
            s.handle += 1;
            w.SetActiveScene(s.handle);
            s.tornDown = true;
        } else {
            // The slot is emptied before building, so a load requested by the builder or a
            // listener is kept for the next frame.
            std::string name = std::move(s.pending);
            s.pending.clear();
            LoadSceneImmediate(name);
        }
    }
    if (s.async.empty())
        return;
    // A copy is walked because a builder or completion handler may start another async load, which
    // would grow the vector during the loop.
    auto ops = s.async;
    for (auto& op : ops) {
        if (op->_done)
            continue;
        if (op->_framesLoading < kFramesToLoad) {
            ++op->_framesLoading;
            // Three calls give progress 0.3, 0.6 and 0.9; the switch comes on the fourth at the
            // earliest.
            op->_progress = 0.9f * static_cast<float>(op->_framesLoading) / kFramesToLoad;
            continue;
        }
        if (!op->allowSceneActivation)
            continue;
        LoadSceneImmediate(op->_scene);
        op->_progress = 1.0f;
        op->_done = true;
        op->completed.Emit();
    }
    std::erase_if(s.async, [](auto& op) { return op->_done; });
}

void SceneManager::Reset() {
    auto& s = S();
    s.active.clear();
    s.pending.clear();
    s.tornDown = false;
    s.spread = false;
    s.async.clear();
    s.handle = 0;
    s.changed.DisconnectAll();
    s.loaded.DisconnectAll();
    s.builders.clear();
}

}  // namespace engine
