/*
 * Runs the teardown once, in an order that matters: the initializer chain goes backwards while the
 * persistent objects still exist, and the init scene is loaded only after they have been marked
 * for destruction.
 */
#include "app/shell/AppResetController.h"

#include <algorithm>

#include "app/shell/AppController.h"
#include "engine/anim/Tweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "services/scenes/SceneName.h"

namespace app {

void AppResetController::Start() {
    if (AppController* controller = AppController::Instance())
        controller->StartPreDeInitPhase();
    engine::Tweens::KillAll(false);
    // Matches are collected first and destroyed in a second pass, so destroying cannot disturb the
    // list being walked. The comparison is by exact name, so every object bearing a listed name
    // goes.
    std::vector<engine::GameObject*> doomed;
    for (engine::GameObject* object : engine::GameObject::FindAll(true))
        if (std::find(_fixedObjectNameList.begin(), _fixedObjectNameList.end(), object->name()) !=
            _fixedObjectNameList.end())
            doomed.push_back(object);
    for (engine::GameObject* object : doomed)
        engine::GameObject::Destroy(object);
    engine::SceneManager::LoadScene(SceneName::Init);
}

}  // namespace app
