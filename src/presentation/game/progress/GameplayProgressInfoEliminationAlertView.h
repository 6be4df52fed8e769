/*
 * Draws from the simple panel model through RefreshAlert, which the base view's show step reaches
 * by way of InitContent before it plays "Init". While its events are attached, the view also
 * redraws on each standing change of the racer. The controller is the shared inner one, so hiding
 * after the "Hide" clip needs no code here.
 */
#pragma once
// The elimination line: the lowest standing that still qualifies ("3rd"), in a calm look while the
// player is inside it and an alert look while outside.
#include "engine/core/Transform.h"
#include "framework/ui/BorderedTextUIComponent.h"
#include "presentation/game/progress/GameplayProgressInfoInnerView.h"
#include "presentation/game/progress/GameplayProgressInfoSimplePanelModel.h"

class GameplayProgressInfoEliminationAlertView
    : public GameplayProgressInfoInnerView<GameplayProgressInfoSimplePanelModel,
                                           GameplayProgressInfoSimplePanelModelData> {
public:
    void SetParts(engine::Transform* safeContainer, engine::Transform* alertContainer,
                  framework::BorderedTextUIComponent* text);
    framework::BorderedTextUIComponent* Text() const { return _text.get(); }
    // Reads the container's own active flag, so the answer means something only after a refresh; a
    // missing container gives false.
    bool IsSafeShown() const { return _safe && _safe->gameObject().activeSelf(); }
    bool IsAlertShown() const { return _alert && _alert->gameObject().activeSelf(); }

    void RefreshAlert();

protected:
    void InitContent() override { RefreshAlert(); }
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    engine::Ref<engine::Transform> _safe;
    engine::Ref<engine::Transform> _alert;
    engine::Ref<framework::BorderedTextUIComponent> _text;
    // The record that _token was issued by; the two are set and cleared together.
    GameplayRacerDataPtr _subscribed;
    framework::ZEventToken _token;
};

using GameplayProgressInfoEliminationAlertController =
    GameplayProgressInfoInnerController<GameplayProgressInfoSimplePanelModel,
                                        GameplayProgressInfoSimplePanelModelData,
                                        GameplayProgressInfoEliminationAlertView>;
