/*
 * Joins the overlay view to whoever listens to this controller. OnInit has the view build the
 * overlay for the model's booster type, and the two handlers pass the view's events on with sender
 * and arguments unchanged. The static queries tell a listener which of the two events to act on.
 */
#include "presentation/board/boosters/GameplayBoosterOverlayController.h"

bool GameplayBoosterOverlayController::ResolvesBoardOnInitiated(BoosterType boosterType) {
    return GameplayBoosterOverlayView::RaisesInitiated(boosterType);
}

bool GameplayBoosterOverlayController::ResolvesBoardOnCompleted(BoosterType boosterType) {
    // The exact opposite of ResolvesBoardOnInitiated, from the same source, so for any type one of
    // the two is true and the board cannot resolve twice or not at all.
    return !GameplayBoosterOverlayView::RaisesInitiated(boosterType);
}

void GameplayBoosterOverlayController::OnInit() {
    GameplayBoosterOverlayView* view = View();
    if (!view || !_model || !_model->BoosterData())
        return;
    view->InitializeBoosterOverlayUI(_model->BoosterData()->GetBoosterType());
}

void GameplayBoosterOverlayController::OnAddEvents() {
    // Removing first keeps a repeated call from subscribing twice, which would raise each event
    // twice per play.
    OnRemoveEvents();
    if (GameplayBoosterOverlayView* view = View()) {
        view->BoosterAnimationInitiatedEvent.Add(
            this, &GameplayBoosterOverlayController::OnViewBoosterAnimationInitiated);
        view->BoosterAnimationCompletedEvent.Add(
            this, &GameplayBoosterOverlayController::OnViewBoosterAnimationCompleted);
    }
}

void GameplayBoosterOverlayController::OnRemoveEvents() {
    if (GameplayBoosterOverlayView* view = View()) {
        view->BoosterAnimationInitiatedEvent.Remove(
            this, &GameplayBoosterOverlayController::OnViewBoosterAnimationInitiated);
        view->BoosterAnimationCompletedEvent.Remove(
            this, &GameplayBoosterOverlayController::OnViewBoosterAnimationCompleted);
    }
}

void GameplayBoosterOverlayController::OnViewBoosterAnimationInitiated(
    GameplayBoosterOverlayView* sender, const BoosterAnimationInitiatedEventArgs& args) {
    framework::ZExtensions::Raise(BoosterAnimationInitiatedEvent, sender, args);
}

void GameplayBoosterOverlayController::OnViewBoosterAnimationCompleted(
    GameplayBoosterOverlayView* sender, const BoosterAnimationCompletedEventArgs& args) {
    framework::ZExtensions::Raise(BoosterAnimationCompletedEvent, sender, args);
}
