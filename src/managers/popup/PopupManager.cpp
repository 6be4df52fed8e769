/*
 * Turns show requests into open popups and follows each popup's own hide event to keep the lists
 * right. Init fills the registered list from the container; Show looks a name up there, adds an
 * entry to the open list and subscribes OnPopupHide, which undoes this and may try the next queued
 * request. Hide and HideAll call the popup's Hide and leave the open list to that event. The
 * queries call Prune first, so entries whose scene objects have died drop out before their raw
 * pointers are used.
 */
#include "managers/popup/PopupManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "framework/log/ZLogger.h"
#include "managers/core/AppManagerContainer.h"
#include "managers/core/ManagerServices.h"
#include "managers/tutorial/TutorialHelper.h"
#include "managers/tutorial/TutorialManager.h"

namespace {

constexpr const char* kTypeName = "PopupManager";

void Log(const std::string& text, framework::LogLevel level = framework::LogLevel::Log) {
    framework::ZLogger::Log(kTypeName + text, "ManagerLog", level);
}

// Null when there is no app container, so both callers test the result before they report a popup.
TutorialManager* Tutorial() {
    AppManagerContainer* container = AppManagerContainer::Instance();
    return container ? container->Tutorial() : nullptr;
}

}  // namespace

// Open popups that are still alive are left without our hide handler.
PopupManager::~PopupManager() {
    RemoveEvents();
    for (const PopupEntry& e : _popupListOpened)
        if (e.Alive())
            e.popup->HidePopupEvent().Remove(this, &PopupManager::OnPopupHide);
}

PopupManager::PopupEntry PopupManager::MakeEntry(framework::IZPopup* popup) {
    PopupEntry entry;
    entry.popup = popup;
    // The interface pointer carries no lifetime, so the cast looks for the engine object behind
    // it. A popup that is not an engine object stays unguarded and always counts as alive.
    if (auto* object = dynamic_cast<engine::Object*>(popup)) {
        entry.guarded = true;
        entry.lifetime = object->Lifetime();
    }
    return entry;
}

PopupManager::PopupConfigDataPtr PopupManager::CreatePopupConfigData(
    std::string popupName, framework::PopupType popupType, std::shared_ptr<framework::ZBehaviourData> data,
    bool allowHistory) {
    auto config = std::make_shared<framework::ZPopupConfigData>();
    config->Name = std::move(popupName);
    config->Type = popupType;
    config->Data = std::move(data);
    config->AllowHistory = allowHistory;
    return config;
}

void PopupManager::OnBuild() {
    _popupList.clear();
    _popupListOpened.clear();
    // Reserving only saves early reallocations; the open list may grow past five.
    _popupListOpened.reserve(5);
    _popupQueueList.clear();
    _popupHistoryList.clear();
    _popupHistoryList.reserve(POPUP_HISTORY_LIMIT);
}

void PopupManager::OnEnd() {
    HideAll();
    _popupList.clear();
}

void PopupManager::AddEvents() {
    // Removing first keeps a second registration from leaving the handler on the event twice.
    RemoveEvents();
    _presentationEvent = ManagerServices::Current().PresentationStateChangeStartedEvent;
    if (_presentationEvent)
        _presentationEvent->Add(this, &PopupManager::OnPresentationStateChangeStarted);
}

void PopupManager::RemoveEvents() {
    // Only while the presentation's event is still handed over (its layer may be gone).
    if (_presentationEvent &&
        _presentationEvent == ManagerServices::Current().PresentationStateChangeStartedEvent)
        _presentationEvent->Remove(this, &PopupManager::OnPresentationStateChangeStarted);
    // Cleared even when the unsubscribe was skipped, so a stale event pointer is not kept for a
    // later call.
    _presentationEvent = nullptr;
}

void PopupManager::OnPresentationStateChangeStarted(framework::IZLayer*, const framework::ZEventArgs&) {
    HideAll();
}

void PopupManager::SetContainer(engine::Transform* container) {
    // Stored before the check, so a null container replaces the previous one even though the call
    // then throws.
    _popupContainer = container;
    if (!container)
        throw std::invalid_argument("PopupContainer is NULL!");
}

void PopupManager::Init() {
    // Emptied before the container is tested, so a missing container leaves no popup registered.
    // Open popups and the queue are not touched.
    _popupList.clear();
    engine::Transform* container = _popupContainer.get();
    if (!container)
        return;
    for (engine::Transform* child : container->children()) {
        engine::GameObject& object = child->gameObject();
        auto* popup = object.GetComponent<framework::IZPopup>();
        if (!popup) {
            Log(".Init: Popup is NULL! (Name: " + object.name() + ")", framework::LogLevel::Error);
            continue;
        }
        // Set before registering, because GetPopup, Hide and IsPopupOpen compare the popup's own
        // Name, not the object's.
        popup->SetName(object.name());
        _popupList.push_back(MakeEntry(popup));
    }
}

// Const queries call this, hence the mutable lists. The queue and history stay as they are, since
// they hold requests and not popups. If two popups are open and the current one's object is
// destroyed, the open list keeps the other, but CurrentPopup becomes null and does not fall back
// to it.
void PopupManager::Prune() const {
    auto dead = [](const PopupEntry& e) { return !e.Alive(); };
    std::erase_if(_popupList, dead);
    std::erase_if(_popupListOpened, dead);
    if (_currentPopup.popup && !_currentPopup.Alive())
        _currentPopup = {};
}

framework::IZPopup* PopupManager::CurrentPopup() const {
    Prune();
    return _currentPopup.popup;
}

const std::vector<framework::IZPopup*>& PopupManager::PopupListOpened() const {
    Prune();
    // One buffer is refilled on every call, so a reference kept from an earlier call changes with
    // the next one.
    _popupListOpenedView.clear();
    for (const PopupEntry& e : _popupListOpened)
        _popupListOpenedView.push_back(e.popup);
    return _popupListOpenedView;
}

int PopupManager::TotalPopupCount() const {
    Prune();
    return static_cast<int>(_popupList.size());
}

bool PopupManager::IsPopupOpen(const std::string& popupName) const {
    Prune();
    return std::any_of(_popupListOpened.begin(), _popupListOpened.end(),
                       [&](const PopupEntry& e) { return e.popup->Name() == popupName; });
}

bool PopupManager::IsPopupOpen() const {
    Prune();
    return !_popupListOpened.empty();
}

framework::IZPopup* PopupManager::GetPopup(const std::string& popupName) const {
    Prune();
    if (_popupList.empty())
        Log(".GetPopup: _popupList Count = 0");
    // With two children of the same name, the first in child order is found.
    for (const PopupEntry& e : _popupList)
        if (e.popup->Name() == popupName)
            return e.popup;
    return nullptr;
}

bool PopupManager::AddPopupToQueue(const PopupConfigDataPtr& popupConfigData, bool forceShow) {
    // Pointers are compared, not contents, so two separate requests for the same popup can both
    // wait.
    if (std::find(_popupQueueList.begin(), _popupQueueList.end(), popupConfigData) != _popupQueueList.end())
        return false;
    if (forceShow)
        _popupQueueList.insert(_popupQueueList.begin(), popupConfigData);
    else
        _popupQueueList.push_back(popupConfigData);
    return true;
}

bool PopupManager::Show(const PopupConfigDataPtr& config) {
    if (!config)
        return false;
    // Refused before SetData, so a popup already on screen keeps the record it was opened with.
    if (IsPopupOpen(config->Name))
        return false;
    framework::IZPopup* popup = GetPopup(config->Name);
    if (!popup) {
        Log(".GetCurrentPopup: GetPopup: " + config->Name + " Popup is null");
        return false;
    }

    // The popup takes the request even when it has to wait for its turn.
    popup->SetData(config->Data);
    if (config->AllowHistory && static_cast<int>(_popupHistoryList.size()) >= POPUP_HISTORY_LIMIT)
        _popupHistoryList.erase(_popupHistoryList.begin());
    popup->SetPopupConfigData(config);

    // This asks for the current popup, not for an empty open list. After a Modal popup hides over
    // a Default one, nothing is current, so a new Default request opens although the first is
    // still up.
    if (CurrentPopup() && config->Type == framework::PopupType::Default) {
        AddPopupToQueue(config, false);
        return false;
    }

    // Recorded as current and open before the popup's Show runs, so code called from there or from
    // the event already finds it open.
    _currentPopup = MakeEntry(popup);
    _popupListOpened.push_back(_currentPopup);
    // Remove before Add keeps the handler attached once.
    popup->HidePopupEvent().Remove(this, &PopupManager::OnPopupHide);
    popup->HidePopupEvent().Add(this, &PopupManager::OnPopupHide);
    popup->Show();
    framework::ZExtensions::Raise(ShowPopupEvent, this, PopupShowEventArgs{popup});
    std::erase(_popupQueueList, config);
    Log(".Show: PopupName: " + config->Name);

    // The part action goes first, so a part this popup starts can complete its first step with it.
    if (TutorialManager* tutorial = Tutorial())
        tutorial->InvokePartAndStepAction(std::make_shared<TutorialActionDataPopupShow>(config->Name, 0, 1));
    return true;
}

void PopupManager::OnPopupHide(framework::IZPopup* sender, const framework::ZEventArgs&) {
    if (!sender)
        return;
    sender->HidePopupEvent().Remove(this, &PopupManager::OnPopupHide);
    // Holds its own share of the request, since a listener called below could show this popup
    // again with another one.
    const PopupConfigDataPtr config = sender->PopupConfigData();
    if (config && config->AllowHistory)
        _popupHistoryList.push_back(config);
    // The open list and current popup are settled before the event is raised, so a listener can
    // call Show without the closing popup standing in the way.
    std::erase_if(_popupListOpened, [&](const PopupEntry& e) { return e.popup == sender; });
    _currentPopup = {};
    framework::ZExtensions::Raise(HidePopupEvent, this, PopupHideEventArgs{sender});

    // Reported only while a tutorial is active, unlike the report in Show, which may also start a
    // part.
    if (TutorialManager* tutorial = Tutorial(); tutorial && TutorialHelper::IsTutorialActive())
        tutorial->InvokeStepAction(std::make_shared<TutorialActionDataPopupHide>(sender->Name(), 0, 1));

    // A popup without a request counts as not Modal, so its hide moves the queue on. When a Modal
    // popup hides, queued requests go on waiting for a later hide.
    const bool modal = config && config->Type == framework::PopupType::Modal;
    if (!modal && !_popupQueueList.empty())
        Show(_popupQueueList.front());
}

bool PopupManager::Hide(const std::string& popupName) {
    Prune();
    for (const PopupEntry& e : _popupListOpened)
        if (e.popup->Name() == popupName) {
            // Hiding takes the popup out of the open list.
            framework::IZPopup* popup = e.popup;
            popup->Hide();
            return true;
        }
    return false;
}

void PopupManager::HideAll() {
    _waitForHideAll = true;
    // Dropped before anything hides; otherwise OnPopupHide would open the next queued request in
    // the middle of the sweep.
    _popupQueueList.clear();
    Prune();
    // A separate list is needed because each Hide removes an entry from _popupListOpened through
    // OnPopupHide, which would invalidate a walk over it.
    std::vector<PopupEntry> toHide;
    for (const PopupEntry& e : _popupListOpened) {
        const PopupConfigDataPtr& config = e.popup->PopupConfigData();
        if (!config || config->Type != framework::PopupType::MenuPopup)
            toHide.push_back(e);
    }
    // Hiding one popup may destroy the object of another, so each is tested again just before its
    // turn.
    for (const PopupEntry& e : toHide)
        if (e.Alive())
            e.popup->Hide();
    _waitForHideAll = false;
    // Raised even when nothing was open, and after the flag is cleared, so listeners read
    // WaitForHideAll as false.
    framework::ZExtensions::Raise(HideAllPopupEvent, this, HideAllPopupEventArgs{});
}
