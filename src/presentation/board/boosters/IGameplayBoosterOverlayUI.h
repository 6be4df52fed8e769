#pragma once
// What the booster overlay host sees of the one overlay it holds, whatever the booster.
#include <memory>

#include "presentation/board/boosters/GameplayBoosterOverlayUIData.h"

class IGameplayBoosterOverlayUI {
public:
    virtual ~IGameplayBoosterOverlayUI() = default;
    // A record of another overlay's kind clears the stored one.
    virtual void SetData(std::shared_ptr<GameplayBoosterOverlayUIData> data) = 0;
    virtual void Show() = 0;
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    virtual void PlayBoosterAnimation() = 0;
    virtual bool Visible() const = 0;
};
