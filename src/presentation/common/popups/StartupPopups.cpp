/*
 * Builds the two start-up popups, each a dimmed full screen with a panel, an icon, a message and
 * one button. MakePopup creates the hidden object, BuildPanel fills it and returns the button, and
 * each popup listens to that button between OnAddEvents and OnRemoveEvents. Pictures go through
 * Art, which asks the resource service first and the shipped groups second, so the same panel code
 * works at either stage of the start-up.
 */
#include "presentation/common/popups/StartupPopups.h"

#include "data/config/Config.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/AssetSprites.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/common/KitFactory.h"
#include "services/ServiceContainer.h"
#include "services/assets/KitSprites.h"
#include "services/assets/MainKey.h"
#include "services/assets/ResourceServiceExtensions.h"

namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// [SECTION] Layout: canvas pixels on the 1080x1920 reference canvas.
constexpr Vec2 kPanelSize{900, 820};
constexpr Vec2 kHeaderSize{800, 150};
// The panel is 820 tall, so its top edge lies at 410 and a ribbon centred at 400 straddles it.
constexpr float kHeaderY = 400;
constexpr Vec2 kIconSize{230, 230};
// From the panel's middle the icon covers 265 to 35, the message 5 to -165 and the button -205 to
// -375, which leaves 35 pixels above the bottom edge at -410. Moving or growing one means checking
// its neighbours.
constexpr float kIconY = 150;
constexpr Vec2 kMessageSize{800, 170};
constexpr float kMessageY = -80;
constexpr Vec2 kButtonSize{460, 170};
constexpr float kButtonY = -290;
const Color kDim = Color::FromBytes(8, 6, 24, 180);
const Color kMessageColor = Color::FromBytes(92, 52, 36);

// The start-up may fail before the resource service is up: the popups then read their pictures straight
// from the groups shipped with the game.
engine::SpritePtr ShippedSprite(const std::string& name, const std::string& group) {
    engine::AssetStore* store = engine::AssetStore::Main();
    // A remote group is turned down as well, so this path reads nothing but what came with the
    // game.
    if (!store || !store->HasGroup(group) || store->IsRemote(group))
        return nullptr;
    // Single sprites are tried first because their location carries the sprite's own name. A match
    // that cannot be loaded does not end the search; the atlases still get their turn.
    for (const engine::AssetLocation& location :
         store->LoadResourceLocations(group, engine::AssetKind::Sprite))
        if (location.name == name)
            if (auto loaded = store->LoadAssets({location}); loaded && !loaded->empty())
                return std::dynamic_pointer_cast<const engine::SpriteAsset>(loaded->front());
    // An atlas has to be loaded before it can be asked for a sprite, so this loop may load several
    // until one holds the name.
    for (const engine::AssetLocation& location :
         store->LoadResourceLocations(group, engine::AssetKind::SpriteAtlas)) {
        auto loaded = store->LoadAssets({location});
        if (!loaded || loaded->empty())
            continue;
        if (auto atlas = std::dynamic_pointer_cast<const engine::SpriteAtlasAsset>(loaded->front()))
            if (auto sprite = atlas->GetSprite(name))
                return sprite;
    }
    return nullptr;
}

engine::SpritePtr Art(const std::string& name, const std::string& group) {
    app::ServiceContainer* services = app::ServiceContainer::Instance();
    // A service that is up but does not find the sprite also falls through to the shipped groups.
    if (services && services->Resource())
        if (auto sprite = app::ResourceServiceExtensions::GetSprite(*services->Resource(), name, group))
            return sprite;
    return ShippedSprite(name, group);
}

engine::Image* Picture(RectTransform* rt, const std::string& name, const std::string& group, Color fallback,
                       bool sliced) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    // Taps pass through the picture to what lies beneath it.
    image->raycastTarget = false;
    if (auto sprite = engine::AssetSprites::Get(Art(name, group))) {
        image->SetSprite(std::move(sprite));
        image->SetColor(Color::White());
        image->type = sliced ? engine::ImageType::Sliced : engine::ImageType::Simple;
        // A sliced picture stretches to fill its node, a simple one keeps its proportions inside
        // it.
        image->preserveAspect = !sliced;
    } else {
        // With no sprite the image paints a plain block in this colour; the icon passes a fully
        // transparent one, so a missing icon leaves a gap and not a white square.
        image->SetColor(fallback);
    }
    return image;
}

// The kit, reading its sprites wherever the start-up has them.
presentation::KitFactory Kit() {
    // The lookup captures nothing and asks Art for each sprite when it is needed, so it uses the
    // resource service as soon as that is there.
    return presentation::KitFactory([](const std::string& name) {
        return engine::AssetSprites::Get(Art(name, presentation::KitSprites::Group));
    });
}

// A dimmed screen with the kit's popup: ribbon title, an icon, the message and one go button.
engine::Button* BuildPanel(engine::GameObject& root, const char* title, const char* icon, const char* message,
                           const char* button) {
    presentation::KitFactory kit = Kit();
    auto* rt = root.UseTransform<RectTransform>();
    // Anchors at the parent's corners with zero offsets make the root fill the parent at whatever
    // size it has.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    auto* dim = root.AddComponent<engine::Image>();
    dim->SetColor(kDim);  // also keeps taps off the loading screen below
    RectTransform* panel = presentation::KitFactory::Node("Panel", rt, {0, 0}, kPanelSize);
    kit.Panel(panel, presentation::KitPanel::Popup);
    kit.RibbonTitle(panel, "Title", {0, kHeaderY}, kHeaderSize.x, title);
    Picture(presentation::KitFactory::Node("Icon", panel, {0, kIconY}, kIconSize), icon, app::MainKey::Init,
            Color::FromBytes(0, 0, 0, 0), false);
    presentation::KitFactory::Body(
        presentation::KitFactory::Node("Message", panel, {0, kMessageY}, kMessageSize), message, 46,
        kMessageColor);
    presentation::KitButton* b =
        kit.Button(panel, "Button", {0, kButtonY}, kButtonSize, presentation::KitButtonRole::Go, button);
    return b->button();
}

template <class TPopup>
TPopup* MakePopup(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Switched off before the popup component and the panel are added, so nothing half-built is on
    // screen.
    go->SetActive(false);
    auto* popup = go->AddComponent<TPopup>();
    popup->SetName(name);
    return popup;
}

}  // namespace

NoInternetPopup* NoInternetPopup::Create(engine::Transform* parent) {
    auto* popup = MakePopup<NoInternetPopup>("NoInternetPopup", parent);
    popup->_btnRetry = BuildPanel(popup->gameObject(), kTitle, "Image_Popup_NoInternet", kMessage, kButton);
    popup->SetCanvasSettings("UI-Popup", 0);
    return popup;
}

void NoInternetPopup::OnAddEvents() {
    // A non-zero id means the listener is already in place, so a repeated call adds no second one.
    if (_btnRetry && !_listener)
        _listener = _btnRetry->onClick.AddListener([this] { OnBtnRetryClick(); });
}

void NoInternetPopup::OnRemoveEvents() {
    if (_btnRetry && _listener)
        _btnRetry->onClick.RemoveListener(_listener);
    // Cleared so that the next showing can register again; the check in OnAddEvents would
    // otherwise skip it.
    _listener = 0;
}

// The callback is copied into a local before Hide, so it can still be called whatever becomes of
// the popup's data.
void NoInternetPopup::OnBtnRetryClick() {
    // Hidden first: a retry that fails at once puts the popup up again, and that showing must stay.
    std::function<void()> retry = Data() ? Data()->OnRetryClick : nullptr;
    Hide();
    engine::Console::Log("NoInternetPopup: retry");
    if (retry)
        retry();
}

ForceUpdatePopup* ForceUpdatePopup::Create(engine::Transform* parent) {
    auto* popup = MakePopup<ForceUpdatePopup>("ForceUpdatePopup", parent);
    popup->_btnOk = BuildPanel(popup->gameObject(), kTitle, "Image_Popup_Update", kMessage, kButton);
    popup->SetCanvasSettings("UI-Popup", 1);
    return popup;
}

void ForceUpdatePopup::OnAddEvents() {
    if (_btnOk && !_listener)
        _listener = _btnOk->onClick.AddListener([this] { OnBtnOkClick(); });
}

void ForceUpdatePopup::OnRemoveEvents() {
    if (_btnOk && _listener)
        _btnOk->onClick.RemoveListener(_listener);
    _listener = 0;
}

void ForceUpdatePopup::OnBtnOkClick() {
    // The store page is requested before quitting, as the game cannot be counted on to do it
    // afterwards. The popup is not hidden on the way.
    engine::AppInfo::OpenURL(Config::AppUrlStore);
    engine::Application::Quit();
}
