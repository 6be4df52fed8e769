/*
 * Measures where a scroll view's content rests for each page, then moves the content towards a
 * chosen one. Init must run before any snap, as it fills the position list that snapping, the
 * nearest-page search and the glide rely on. SnapToSelectedScreen only sets a target and a flag;
 * Update does the moving, clears the flag on arrival and reports the page.
 */
#include "framework/ui/HorizontalAutoScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/core/ZExtensions.h"
#include "framework/ui/ExtendedScrollRect.h"

namespace framework {

namespace {
constexpr float kArrivalDistance = 0.05f;

// Ignores z, so depth affects neither the arrival test nor the nearest page.
float PlanarDistance(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}
}  // namespace

void HorizontalAutoScrollSnap::Awake() {
    if (!gameObject().GetComponent<ExtendedScrollRect>())
        gameObject().AddComponent<ExtendedScrollRect>();
}

void HorizontalAutoScrollSnap::Init() {
    _scrollRect = gameObject().GetComponent<ExtendedScrollRect>();
    ExtendedScrollRect* scroll = _scrollRect.get();
    _screensContainer = scroll ? scroll->content.get() : nullptr;
    _allowMove = false;
    _screenPositionList.clear();
    engine::RectTransform* container = _screensContainer.get();
    if (!scroll || !container) {
        // Still counts as initialised: the empty position list makes every later snap request a
        // no-op.
        _screenCount = 0;
        _isInitialized = true;
        return;
    }
    _screenCount = ZExtensions::GetActiveChildCount(*container);
    // One page has no span to divide: it is recorded where it is.
    if (_screenCount < 2) {
        if (_screenCount == 1)
            _screenPositionList.push_back(container->localPosition());
        _isInitialized = true;
        return;
    }
    const float last = static_cast<float>(_screenCount - 1);
    for (int i = 0; i < _screenCount; ++i) {
        // The positions are measured by really scrolling to each page and reading the content
        // back. Three pages are read at 0, 0.5 and 1.
        scroll->SetHorizontalNormalizedPosition(static_cast<float>(i) / last);
        _screenPositionList.push_back(container->localPosition());
    }
    // Undoes the measuring, which left the view on the last page. Starting index 1 of three pages
    // scrolls to 0.5.
    scroll->SetHorizontalNormalizedPosition(static_cast<float>(_startingScreenIndex) / last);
    _isInitialized = true;
}

void HorizontalAutoScrollSnap::SnapToSelectedScreen(int screenIndex) {
    if (!_isInitialized || screenIndex < 0 || screenIndex >= static_cast<int>(_screenPositionList.size()))
        return;
    // Copies the position, so the glide does not depend on the list afterwards.
    _targetPosition = _screenPositionList[static_cast<std::size_t>(screenIndex)];
    _allowMove = true;
}

int HorizontalAutoScrollSnap::GetCurrentScreenIndex() const {
    engine::RectTransform* container = _screensContainer.get();
    if (!container || _screenPositionList.empty())
        return 0;
    const engine::Vec3 now = container->localPosition();
    int best = 0;
    float bestDistance = PlanarDistance(now, _screenPositionList[0]);
    for (std::size_t i = 1; i < _screenPositionList.size(); ++i) {
        float d = PlanarDistance(now, _screenPositionList[i]);
        if (d < bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

void HorizontalAutoScrollSnap::Update() {
    if (!_isInitialized || !_allowMove)
        return;
    engine::RectTransform* container = _screensContainer.get();
    if (!container) {
        _allowMove = false;
        return;
    }
    // The clamp stops a long frame from overshooting: at speed 7.5 a frame of 0.2 s would give
    // 1.5, and is cut to 1, which lands on the target at once.
    const float t = std::clamp(_snapSpeed * engine::Time::deltaTime(), 0.0f, 1.0f);
    const engine::Vec3 p = container->localPosition();
    container->SetLocalPosition(
        {p.x + (_targetPosition.x - p.x) * t, p.y + (_targetPosition.y - p.y) * t, 0});
    if (PlanarDistance(container->localPosition(), _targetPosition) < kArrivalDistance) {
        // Cleared before the event is raised, so a handler that snaps to another page starts a
        // glide that stays on.
        _allowMove = false;
        // Also restores the recorded z, which the steps of the glide set to 0.
        container->SetLocalPosition(_targetPosition);
        if (_snapCompletedEvent.HasSubscribers())
            _snapCompletedEvent.Raise(this, GetCurrentScreenIndex());
    }
}

}  // namespace framework
