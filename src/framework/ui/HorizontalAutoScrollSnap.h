#pragma once
// Turns a horizontal scroll view into a pager that glides to a page chosen by code. Init records where
// the content sits for each active page (at horizontal normalised positions i / (count - 1)) and shows
// the starting page. A glide covers _snapSpeed times the frame time of the remaining distance each
// frame (12.5 % at 60 frames a second with the default 7.5), lands exactly on the page once within
// 0.05 of it and then raises SnapCompletedEvent with the index of the page it is on. A new snap while
// gliding retargets the glide.
//
// Pages added or shown after Init are not seen until Init runs again. With a single page there is one
// recorded position (where the content is); with none, nothing to glide to.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "framework/core/ZEvent.h"

namespace engine {
class RectTransform;
}  // namespace engine

namespace framework {

class ExtendedScrollRect;

class HorizontalAutoScrollSnap : public engine::Component {
public:
    using ZSnapCompletedEvent = ZEvent<engine::Component*, int>;

    // Template set-up.
    void SetSnapSpeed(float speed) { _snapSpeed = speed; }
    float SnapSpeed() const { return _snapSpeed; }

    void Init();
    void SetStartingScreenIndex(int index) { _startingScreenIndex = index; }
    // Ignored before Init and for an index that is not a recorded page.
    void SnapToSelectedScreen(int screenIndex);
    // The recorded page nearest to where the content is (ties to the lower index); 0 with none.
    int GetCurrentScreenIndex() const;
    // Initialised and gliding.
    bool AllowMove() const { return _isInitialized && _allowMove; }

    ZSnapCompletedEvent& SnapCompletedEvent() { return _snapCompletedEvent; }
    int ScreenCount() const { return _screenCount; }
    const std::vector<engine::Vec3>& ScreenPositions() const { return _screenPositionList; }

protected:
    void Awake() override;
    void Update() override;

private:
    int _startingScreenIndex = 0;
    float _snapSpeed = 7.5f;

    bool _isInitialized = false;
    engine::Ref<ExtendedScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _screensContainer;
    int _screenCount = 1;
    std::vector<engine::Vec3> _screenPositionList;
    engine::Vec3 _targetPosition{0, 0, 0};
    bool _allowMove = false;
    ZSnapCompletedEvent _snapCompletedEvent;
};

}  // namespace framework
