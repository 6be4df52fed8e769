#pragma once
// The only way the popups of the lobby and the game scene are shown and hidden. The popups are the
// children of the current scene's popup container, each known by the name of its object; the popup host
// hands the container over (SetContainer, then Init) whenever it starts.
//
// A request (ZPopupConfigData) names the popup, its kind, its record and whether it is kept in the
// history once hidden. A Default request waits in the queue while a popup is current; Modal and
// MenuPopup requests open at once over whatever is open. The current popup is the one shown last and is
// cleared by any hide; the first queued request is tried whenever a popup that is not Modal hides.
// Hiding all spares menu popups and drops the queue; it runs when a scene change starts and when the
// manager ends. Shown and hidden popups are reported to the tutorial.
//
// Names compare exactly. A popup object destroyed with its scene leaves the lists on its own.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "framework/core/IZLayer.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZExtensions.h"
#include "framework/core/ZManager.h"
#include "framework/ui/IZPopup.h"
#include "framework/ui/ZPopupConfigData.h"
#include "managers/popup/PopupEventArgs.h"
#include "managers/popup/PopupName.h"

class PopupManager : public framework::ZManager<> {
public:
    ~PopupManager() override;

    using PopupConfigDataPtr = std::shared_ptr<framework::ZPopupConfigData>;
    using PopupShowEvent = framework::ZEvent<PopupManager*, const PopupShowEventArgs&>;
    using PopupHideEvent = framework::ZEvent<PopupManager*, const PopupHideEventArgs&>;
    using HideAllEvent = framework::ZEvent<PopupManager*, const HideAllPopupEventArgs&>;

    static constexpr int POPUP_HISTORY_LIMIT = 5;

    PopupShowEvent ShowPopupEvent;
    PopupHideEvent HidePopupEvent;
    HideAllEvent HideAllPopupEvent;

    static PopupConfigDataPtr CreatePopupConfigData(std::string popupName, framework::PopupType popupType,
                                                    std::shared_ptr<framework::ZBehaviourData> data,
                                                    bool allowHistory);

    // True when the popup opened now; false when refused (already open), unknown or queued.
    bool Show(const PopupConfigDataPtr& popupConfigData);
    // Hides the open popup of that name; true when one was open.
    bool Hide(const std::string& popupName);
    void HideAll();
    bool IsPopupOpen(const std::string& popupName) const;
    bool IsPopupOpen() const;
    // A config object already queued is not added again (false); forceShow puts it at the front.
    bool AddPopupToQueue(const PopupConfigDataPtr& popupConfigData, bool forceShow);

    // Throws std::invalid_argument("PopupContainer is NULL!") for a missing container.
    void SetContainer(engine::Transform* container);
    // Registers the container's children that carry a popup, in child order.
    void Init();

    framework::IZPopup* CurrentPopup() const;
    // The open popups in the order they were shown.
    const std::vector<framework::IZPopup*>& PopupListOpened() const;
    int TotalPopupCount() const;
    bool WaitForHideAll() const { return _waitForHideAll; }
    const std::vector<PopupConfigDataPtr>& PopupQueueList() const { return _popupQueueList; }
    const std::vector<PopupConfigDataPtr>& PopupHistoryList() const { return _popupHistoryList; }

protected:
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { AddEvents(); }
    void OnUnRegister() override { RemoveEvents(); }
    void OnEnd() override;

    void AddEvents();
    void RemoveEvents();

private:
    struct PopupEntry {
        framework::IZPopup* popup = nullptr;
        bool guarded = false;  // a scene object: gone once its lifetime expires
        engine::LifetimeToken lifetime;
        bool Alive() const { return !guarded || !lifetime.expired(); }
    };
    static PopupEntry MakeEntry(framework::IZPopup* popup);

    framework::IZPopup* GetPopup(const std::string& popupName) const;
    void OnPopupHide(framework::IZPopup* sender, const framework::ZEventArgs& args);
    void OnPresentationStateChangeStarted(framework::IZLayer* sender, const framework::ZEventArgs& args);
    // Drops popups whose objects were destroyed.
    void Prune() const;
    void RebuildOpenedView() const;

    engine::Ref<engine::Transform> _popupContainer;
    mutable std::vector<PopupEntry> _popupList;
    mutable std::vector<PopupEntry> _popupListOpened;
    mutable std::vector<framework::IZPopup*> _popupListOpenedView;
    std::vector<PopupConfigDataPtr> _popupQueueList;
    std::vector<PopupConfigDataPtr> _popupHistoryList;
    mutable PopupEntry _currentPopup;
    bool _waitForHideAll = false;
    framework::ZEvent<framework::IZLayer*, const framework::ZEventArgs&>* _presentationEvent = nullptr;
};
