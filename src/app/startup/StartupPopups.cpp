/*
 * Builds the two start-up popups in code and wires their buttons. Create makes an inactive object
 * with the popup component, then BuildCard adds the dimmed background, the card and the button,
 * which the popup keeps. OnAddEvents and OnRemoveEvents attach and detach the click handler; the
 * retry click hides the popup and runs the callback from its data, while the update click leaves
 * for the store and quits.
 */
#include "app/startup/StartupPopups.h"

#include "data/config/Config.h"
#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {
namespace {

using engine::Color;
using engine::RectTransform;
using engine::Vec2;

// Both anchors sit at the parent's centre, so pos is an offset from there and size is absolute.
// With a centred pivot, the button at y -190 and 130 high reaches down to -255, inside the card's
// lower edge at -310.
RectTransform* Node(const char* name, engine::Transform* parent, Vec2 pos, Vec2 size) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(pos);
    return rt;
}

engine::Image* Fill(RectTransform* rt, Color c) {
    auto* image = rt->gameObject().AddComponent<engine::Image>();
    image->SetColor(c);
    return image;
}

void Label(RectTransform* rt, const char* text, float size, Color c, bool bold) {
    auto* t = rt->gameObject().AddComponent<engine::Text>();
    t->SetText(text);
    t->SetFontSize(size);
    t->SetColor(c);
    t->alignment = engine::TextAnchor::MiddleCenter;
    // The caption covers its whole button, so it must let taps through to the image beneath.
    t->raycastTarget = false;
    if (bold)
        t->SetFont(engine::Font::DefaultBold());
}

// A dimmed screen with a card: title, message and one button. Returns the button.
engine::Button* BuildCard(engine::GameObject& root, const char* title, const char* message,
                          const char* button) {
    auto* rt = root.UseTransform<RectTransform>();
    // Anchors at opposite corners with zero offsets make the root fill its parent at any screen
    // size.
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});
    Fill(rt, Color::FromBytes(0, 0, 0, 170));  // also keeps taps off the screen below
    RectTransform* card = Node("Card", rt, {0, 0}, {860, 620});
    Fill(card, Color::FromBytes(250, 246, 236));
    Label(Node("Title", card, {0, 200}, {780, 110}), title, 56, Color::FromBytes(60, 50, 40), true);
    Label(Node("Message", card, {0, 40}, {780, 160}), message, 42, Color::FromBytes(80, 70, 60), false);
    RectTransform* buttonRt = Node("Button", card, {0, -190}, {420, 130});
    Fill(buttonRt, Color::FromBytes(60, 160, 90));
    auto* b = buttonRt->gameObject().AddComponent<engine::Button>();
    RectTransform* caption = Node("Label", buttonRt, {0, 0}, {420, 130});
    Label(caption, button, 50, Color::White(), true);
    return b;
}

template <class TPopup>
TPopup* MakePopup(const char* name, engine::Transform* parent) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    // Switched off before the component and the card are added, so the popup is not seen while it
    // is being built.
    go->SetActive(false);
    auto* popup = go->AddComponent<TPopup>();
    popup->SetName(name);
    return popup;
}

}  // namespace

NoInternetPopup* NoInternetPopup::Create(engine::Transform* parent) {
    auto* popup = MakePopup<NoInternetPopup>("NoInternetPopup", parent);
    popup->_retryButton = BuildCard(popup->gameObject(), kTitle, kMessage, kButton);
    popup->SetCanvasSettings("UI-Popup", 0);
    return popup;
}

void NoInternetPopup::OnAddEvents() {
    // A zero _listener means not attached; the check keeps a repeated call from adding a second
    // handler, which would run the retry twice for one tap.
    if (_retryButton && !_listener)
        _listener = _retryButton->onClick.AddListener([this] { OnRetryClicked(); });
}

void NoInternetPopup::OnRemoveEvents() {
    if (_retryButton && _listener)
        _retryButton->onClick.RemoveListener(_listener);
    // Back to zero so that the next OnAddEvents attaches again.
    _listener = 0;
}

void NoInternetPopup::OnRetryClicked() {
    // Hidden first: a retry that fails at once puts the popup up again, and that showing must stay.
    std::function<void()> retry = Data() ? Data()->OnRetryClick : nullptr;
    // The callback was copied out beforehand, so it can still run whatever hiding does to the
    // popup's data.
    Hide();
    engine::Console::Log("NoInternetPopup: retry");
    if (retry)
        retry();
}

ForceUpdatePopup* ForceUpdatePopup::Create(engine::Transform* parent) {
    auto* popup = MakePopup<ForceUpdatePopup>("ForceUpdatePopup", parent);
    popup->_updateButton = BuildCard(popup->gameObject(), kTitle, kMessage, kButton);
    popup->SetCanvasSettings("UI-Popup", 1);
    return popup;
}

void ForceUpdatePopup::OnAddEvents() {
    if (_updateButton && !_listener)
        _listener = _updateButton->onClick.AddListener([this] { OnUpdateClicked(); });
}

void ForceUpdatePopup::OnRemoveEvents() {
    if (_updateButton && _listener)
        _updateButton->onClick.RemoveListener(_listener);
    _listener = 0;
}

// Unlike the retry, this neither hides the popup nor resumes the start-up: the store page is
// requested first, then the application is asked to quit.
void ForceUpdatePopup::OnUpdateClicked() {
    engine::AppInfo::OpenURL(Config::AppUrlStore);
    engine::Application::Quit();
}

}  // namespace app
