// The object templates of the lobby and game screens.
#include "app/scenes/LobbyScreen.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/mode/manager/GameManagerContainer.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"
#include "services/ServiceContainer.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"
#include "services/scenes/SceneUi.h"

namespace app {

namespace {

using engine::Color;

// Gives null when the service container or its resource service is not there. BuildScreen then
// still has the fallback colour to hand to Picture.
engine::SpritePtr GroupSprite(const std::string& name, const std::string& group) {
    ServiceContainer* services = ServiceContainer::Instance();
    if (!services || !services->Resource())
        return nullptr;
    return ResourceServiceExtensions::GetSprite(*services->Resource(), name, group);
}

// A screen-filling canvas with the scene's backdrop and a title card.
engine::GameObject* BuildScreen(const char* name, const std::string& group, const char* background,
                                const char* title, const char* subtitle, Color fallback) {
    using namespace SceneUi;
    engine::GameObject* root = engine::GameObject::Create(name);
    MakeCanvas(*root, "UI-Background", 0);
    // The backdrop and the card both hang from this transform, so the root must have a
    // RectTransform by now; the cast gives null otherwise.
    auto* rt = dynamic_cast<engine::RectTransform*>(&root->transform());
    engine::Image* back = Picture(Stretch("Background", rt), GroupSprite(background, group), fallback);
    // The backdrop fills the whole screen, so it may be distorted instead of keeping its own
    // proportions.
    back->preserveAspect = false;
    engine::RectTransform* card = Node("TitleCard", rt, {0, 620}, {900, 260});
    Fill(card, Color::FromBytes(20, 30, 60, 190));
    // Taken as centre and size, the title spans -30 to 110 and the subtitle -110 to -30, so they
    // meet without overlapping inside the card's 130 either way.
    Label(Node("Title", card, {0, 40}, {860, 140}), title, 96, Color::FromBytes(255, 236, 120), true);
    Label(Node("Subtitle", card, {0, -70}, {860, 80}), subtitle, 44, Color::FromBytes(235, 240, 255), false);
    return root;
}

// The first builder registered under a group and name stays; a later call with the same pair drops
// its own, so registering again is harmless.
void RegisterOnce(const std::string& group, const std::string& name,
                  engine::ObjectTemplate::Builder builder) {
    if (!engine::ObjectTemplates::Find(group, name))
        engine::ObjectTemplates::Register(group, name, std::move(builder));
}

}  // namespace

void LobbyView::RegisterTemplate() {
    // The sprite is looked up when the builder runs, not at registration. LobbySceneInitializer
    // asks for this same group and name.
    RegisterOnce(MainKey::Lobby, TemplateName, [] {
        engine::GameObject* root =
            BuildScreen(TemplateName, MainKey::Lobby, "Image_Background_Lobby", "Lobby",
                        "Derbies and horses are on their way", Color::FromBytes(110, 170, 90));
        root->AddComponent<LobbyView>();
        return root;
    });
}

}  // namespace app
