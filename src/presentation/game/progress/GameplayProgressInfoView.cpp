/*
 * Keeps the parts it is handed and handles what concerns the panel as a whole: the elimination
 * line is placed at each show, and the waiting label is switched on by a call and off by a call or
 * the round's end. Parts may be null, so each method tests those it uses.
 */
#include "presentation/game/progress/GameplayProgressInfoView.h"

#include "framework/core/ZExtensions.h"

void GameplayProgressInfoView::SetParts(const Parts& parts) {
    _parts = parts;
}

// With a single round the elimination line takes the round list's place.
void GameplayProgressInfoView::OnShow() {
    if (!_model || !_model->NormalModeData() || !_parts.eliminationAlert)
        return;
    engine::RectTransform* slot = _model->NormalModeData()->RoundConfigDataList.size() < 2
                                      ? _parts.eliminationAlertSingleRoundContent
                                      : _parts.eliminationAlertContent;
    auto* alert = dynamic_cast<engine::RectTransform*>(&_parts.eliminationAlert->transform());
    if (!slot || !alert)
        return;
    // The parent is set before the stretch, which fits the line to the slot it now sits in.
    alert->SetParent(slot, false);
    framework::ZExtensions::SetStretch(*alert, *slot);
}

void GameplayProgressInfoView::ShowWaitingForRoundEnd() {
    if (_parts.waitingForRoundEnd)
        _parts.waitingForRoundEnd->gameObject().SetActive(true);
}

void GameplayProgressInfoView::HideWaitingForRoundEnd() {
    if (_parts.waitingForRoundEnd)
        _parts.waitingForRoundEnd->gameObject().SetActive(false);
}

bool GameplayProgressInfoView::IsWaitingForRoundEndShown() const {
    // Asks about the whole hierarchy, so a label that is on inside a hidden parent counts as not
    // shown.
    return _parts.waitingForRoundEnd && _parts.waitingForRoundEnd->gameObject().activeInHierarchy();
}

void GameplayProgressInfoView::OnRoundStateChanged(GameplayRoundStateData*,
                                                   const GameplayRoundStateChangedEventArgs& e) {
    if (e.State == RoundState::End)
        HideWaitingForRoundEnd();
}
