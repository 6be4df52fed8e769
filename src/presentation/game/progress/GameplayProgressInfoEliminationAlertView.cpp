/*
 * Compares the qualifying count with the racer's standing to switch one of two containers on and
 * the other off, and writes the count as an ordinal. A standing change runs the same full refresh
 * as a show, so text and look come from one pass.
 */
#include "presentation/game/progress/GameplayProgressInfoEliminationAlertView.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "managers/presentation/PresentationConfig.h"

void GameplayProgressInfoEliminationAlertView::SetParts(engine::Transform* safeContainer,
                                                        engine::Transform* alertContainer,
                                                        framework::BorderedTextUIComponent* text) {
    _safe = safeContainer;
    _alert = alertContainer;
    _text = text;
}

void GameplayProgressInfoEliminationAlertView::RefreshAlert() {
    if (!_model || !_model->Data)
        return;
    const int qualified = _model->Data->QualifiedRacerCount;
    if (_text)
        _text->SetText(fmt::format("{0}{1}", qualified, PresentationConfig::GetStandingSuffix(qualified)));
    // Without a racer record the standing counts as 1, which is inside for any count of 1 or more.
    const int standing = _model->Data->RacerData ? _model->Data->RacerData->Standing : 1;
    // The bound is inclusive: with 3 qualifying, standing 3 is safe and standing 4 brings the
    // alert.
    const bool safe = qualified >= standing;
    if (_safe)
        _safe->gameObject().SetActive(safe);
    if (_alert)
        _alert->gameObject().SetActive(!safe);
}

void GameplayProgressInfoEliminationAlertView::OnAddEvents() {
    OnRemoveEvents();
    if (!_model || !_model->Data || !_model->Data->RacerData)
        return;
    _subscribed = _model->Data->RacerData;
    _token = _subscribed->RacerStandingChangedEvent.Add(
        [this](GameplayRacerData*, const framework::ZEventArgs&) { RefreshAlert(); });
}

void GameplayProgressInfoEliminationAlertView::OnRemoveEvents() {
    if (_subscribed)
        _subscribed->RacerStandingChangedEvent.Remove(_token);
    _subscribed.reset();
    _token = {};
}
