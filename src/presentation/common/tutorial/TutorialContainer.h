#pragma once
// The tutorial's layer of a play scene, over everything the scene shows. For every step that starts it
// puts up what the step asks for: the dim at the step's alpha, the blockers over the interface and over
// the board, the tutorial button over the button the step waits for (or over the whole screen) and the
// tap-to-continue area; the step's completion takes all of it away again. The pointing hand and the
// scene's info bubble follow the steps by themselves.
//
// A tap on the tutorial button reaches the real button under it as if tapped directly (its press
// animation, its own report to the tutorial), or, where the step waits for a full-screen tap, is reported
// to the tutorial as one. A tap to continue ends a waiting step at once, or else shows the bubble's whole
// text.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "framework/core/ZEventSubscription.h"
#include "presentation/common/tutorial/TutorialHand.h"
#include "presentation/common/tutorial/TutorialInfoController.h"
#include "presentation/common/tutorial/TutorialOverlayContainer.h"

namespace engine {
class Button;
class Canvas;
class GameObject;
class RectTransform;
}  // namespace engine
class ITutorialPartProcessor;
class TutorialActionDataButtonClick;
class TutorialActionDataWaitDuration;
class TutorialClickBlockerData;
class TutorialUIData;
struct TutorialStepCompleteEventArgs;
struct TutorialStepStartEventArgs;

class TutorialContainer : public engine::Component {
public:
    static constexpr int OverlaySortingOrder = 0;
    static constexpr int UIClickBlockerSortingOrder = 16382;
    static constexpr int CanvasSortingOrder = 16383;

    struct Parts {
        engine::Canvas* overlayCanvas = nullptr;
        engine::Canvas* clickBlockerUICanvas = nullptr;
        std::vector<engine::Canvas*> canvasList;
        TutorialOverlayContainer* overlayContainer = nullptr;
        engine::GameObject* uiClickBlocker = nullptr;
        engine::GameObject* clickBlocker2D = nullptr;
        engine::Button* tapToContinue = nullptr;
        engine::Button* tutorialButton = nullptr;
        TutorialInfoView* infoView = nullptr;
        TutorialHandView* handView = nullptr;
    };
    void SetParts(const Parts& parts);

    // Builds the layer's pieces on `layer` (a root canvas of the scene); the scene's own bubble view is
    // made by `buildInfoView` under the parent it is given.
    static TutorialContainer* Build(
        engine::GameObject& layer, const std::function<TutorialInfoView*(engine::Transform*)>& buildInfoView);

    void Init();
    void DeInit();

    // The steps of a step start, each usable alone.
    void ActivateTutorialButton(const TutorialActionDataButtonClick& action);
    static bool AllowActivateTapToContinueButton(const TutorialActionDataWaitDuration* action);
    static bool AllowActivateTapToContinueButton(const TutorialUIData* uiData);
    void ActivateTapToContinueButton();
    void ActivateClickBlockers(const TutorialClickBlockerData& data);
    void DeactivateClickBlockers();
    // The active scene object the step's button names; none (and a warning) when there is none.
    static engine::GameObject* GetTutorialButtonActionObject(const TutorialActionDataButtonClick& action);

    void OnTutorialStepStart(ITutorialPartProcessor* sender, const TutorialStepStartEventArgs& e);
    void OnTutorialStepComplete(ITutorialPartProcessor* sender, const TutorialStepCompleteEventArgs& e);
    void OnTapToContinueButtonClicked();
    void OnTutorialButtonClicked();

    // What a look at the layer needs.
    TutorialOverlayContainer* OverlayContainer() const { return _tutorialOverlayContainer.get(); }
    engine::GameObject* UIClickBlocker() const { return _goUIClickBlocker.get(); }
    engine::GameObject* ClickBlocker2D() const { return _go2DClickBlocker.get(); }
    engine::Button* TapToContinueButton() const { return _btnTapToContinue.get(); }
    engine::Button* TutorialButton() const { return _btnTutorial.get(); }
    // The engine button a tap on the tutorial button is handed to; none for a full-screen tutorial tap.
    engine::Button* ActionButton() const { return _actionZButton.get(); }
    TutorialInfoView* InfoView() const { return _tutorialInfoView.get(); }
    TutorialHandView* HandView() const { return _tutorialHandView.get(); }
    TutorialInfoController* InfoController() const { return _tutorialInfoController.get(); }
    TutorialHandController* HandController() const { return _tutorialHandController.get(); }

protected:
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    static bool PlaceOverOnScreen(engine::RectTransform& button, const engine::GameObject& target);
    void SetUpCanvases();
    void CoverScreen(engine::Button& button);
    void RemoveButtonListeners();

    engine::Ref<engine::Canvas> _tutorialOverlayCanvas;
    engine::Ref<engine::Canvas> _tutorialClickBlockerUICanvas;
    std::vector<engine::Ref<engine::Canvas>> _tutorialCanvasList;
    engine::Ref<TutorialOverlayContainer> _tutorialOverlayContainer;
    engine::Ref<engine::GameObject> _goUIClickBlocker;
    engine::Ref<engine::GameObject> _go2DClickBlocker;
    engine::Ref<engine::Button> _btnTapToContinue;
    engine::Ref<engine::Button> _btnTutorial;
    engine::Ref<TutorialInfoView> _tutorialInfoView;
    engine::Ref<TutorialHandView> _tutorialHandView;
    std::unique_ptr<TutorialInfoController> _tutorialInfoController;
    std::unique_ptr<TutorialHandController> _tutorialHandController;
    engine::Ref<engine::Button> _actionZButton;

    std::uint64_t _tapToContinueListener = 0;
    std::uint64_t _tutorialButtonListener = 0;
    framework::ZEventSubscription _stepStarted;
    framework::ZEventSubscription _stepCompleted;
};
