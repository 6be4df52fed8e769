/*
 * Builds the failure card with its two buttons and composes the support mail link. OnShow replays
 * the card's pop animation, while the listeners are joined and left through OnAddEvents and
 * OnRemoveEvents. The support click turns the current session and player ids into an escaped
 * subject and hands the link to the platform; the other button hides the popup.
 */
#include "presentation/common/popups/PurchaseFailedPopup.h"

#include <cctype>

#include <fmt/format.h>

#include "data/config/Config.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/session/SessionManager.h"
#include "presentation/common/KitButton.h"
#include "presentation/common/KitFactory.h"
#include "presentation/common/playlevel/PopupDim.h"
#include "presentation/common/popups/StorePopupLook.h"

namespace {

using presentation::KitFactory;

constexpr const char* kMailScheme = "mailto:";

// Query-component escaping: unreserved characters kept, a space as "+", every other byte as %XX.
std::string EscapeQuery(const std::string& text) {
    // Bytes are read as unsigned because isalnum is undefined for negative values. Text in UTF-8
    // is escaped byte by byte, so "é" becomes %C3%A9.
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

// The card is both given the show animation and remembered in _card, because OnShow needs the same
// object to play it.
PurchaseFailedPopup* PurchaseFailedPopup::Create(engine::Transform* parent) {
    engine::RectTransform* root = StorePopupLook::Root(parent, PopupName);
    auto* popup = root->gameObject().AddComponent<PurchaseFailedPopup>();
    engine::RectTransform* card = StorePopupLook::Card(root, 760, "PURCHASE FAILED");
    popup->SetAnimEventHandler(AddShowPop(card->gameObject()));
    popup->_card = &card->gameObject();
    KitFactory::Body(KitFactory::Node("TxtMessage", card, {0, 60}, {760, 200}),
                     "Your purchase did not go through.\nNo gold was taken.", 46,
                     engine::Color::FromBytes(92, 52, 36));
    popup->_btnSupport = StorePopupLook::Kit().Button(card, "Btn_Support", {-200, -230}, {360, 150},
                                                      presentation::KitButtonRole::Neutral, "SUPPORT");
    popup->_btnHide = StorePopupLook::Kit().Button(card, "Btn_Hide", {200, -230}, {360, 150},
                                                   presentation::KitButtonRole::Go, "OK");
    return popup;
}

std::string PurchaseFailedPopup::SupportMailLink(const std::string& mailAddress, const std::string& sessionId,
                                                 const std::string& playerId) {
    // The subject ends in a space on purpose of the format, and that space is escaped like the
    // others.
    const std::string subject = "Session ID: " + sessionId + ", Player ID: " + playerId + " ";
    // A "+" of the escaped text can only be a space (a typed "+" was escaped as %2B): mail clients read
    // "+" literally, so it goes out as %20.
    std::string spaced;
    // For session a1 and player p2 the result is Session%20ID%3A%20a1%2C%20Player%20ID%3A%20p2%20.
    for (char c : EscapeQuery(subject))
        spaced += c == '+' ? std::string("%20") : std::string(1, c);
    // The configured address may already carry the scheme.
    const std::string address = mailAddress.rfind(kMailScheme, 0) == 0
                                    ? mailAddress.substr(std::string(kMailScheme).size())
                                    : mailAddress;
    // The scheme was stripped from the address above if present, so it appears exactly once here.
    // The body is left empty for the player to write.
    return std::string(kMailScheme) + address + "?subject=" + spaced + "&body=";
}

// Starts by leaving, so a repeated call cannot join a button twice.
void PurchaseFailedPopup::OnAddEvents() {
    OnRemoveEvents();
    if (_btnSupport)
        _supportListener = _btnSupport->onClick().AddListener([this] { OnBtnSupportClicked(); });
    if (_btnHide)
        _hideListener = _btnHide->onClick().AddListener([this] { OnBtnHideClicked(); });
}

// An id of 0 marks a listener that is not joined; resetting both keeps a second call from removing
// anything again.
void PurchaseFailedPopup::OnRemoveEvents() {
    if (_btnSupport && _supportListener)
        _btnSupport->onClick().RemoveListener(_supportListener);
    if (_btnHide && _hideListener)
        _btnHide->onClick().RemoveListener(_hideListener);
    _supportListener = _hideListener = 0;
}

// Without a session manager the link still opens, with both ids empty in the subject. The popup is
// not hidden here.
void PurchaseFailedPopup::OnBtnSupportClicked() {
    StorePopupLook::PlayButtonFeedback();
    AppManagerContainer* managers = AppManagerContainer::Instance();
    SessionManager* session = managers ? managers->Session() : nullptr;
    engine::AppInfo::OpenURL(SupportMailLink(Config::SUPPORT_MAIL_URL, session ? session->SessionId() : "",
                                             session ? session->PlayerId() : ""));
}

void PurchaseFailedPopup::OnBtnHideClicked() {
    StorePopupLook::PlayButtonFeedback();
    StorePopupLook::HidePopup(*this);
}

void PurchaseFailedPopup::OnShow() {
    PlayShowPop(_card.get());
}
