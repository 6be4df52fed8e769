#pragma once
// The base every booster overlay derives from: a small component with a data record of its own kind,
// shown, hidden and played by the host through IGameplayBoosterOverlayUI. Showing prepares the play
// (the overlay's OnShow), PlayBoosterAnimation starts it (OnPlayBoosterAnimation), hiding drops the
// record.
//
// An overlay that finds its record unfit to play (no effect on the board, or not the kind of effect it
// draws) skips its animation: RaiseAtOnce reports the moments the overlay would have reported, in
// order, in this frame's tween pass, so the board still resolves exactly once.
#include <memory>

#include "engine/anim/Tween.h"
#include "engine/anim/Tweens.h"
#include "framework/core/ZBehaviour.h"
#include "presentation/board/boosters/IGameplayBoosterOverlayUI.h"

template <class TData>
class GameplayBoosterOverlayUI : public framework::ZBehaviour<TData>, public IGameplayBoosterOverlayUI {
    static_assert(std::is_base_of_v<GameplayBoosterOverlayUIData, TData>);

public:
    using framework::ZBehaviour<TData>::SetData;
    void SetData(std::shared_ptr<GameplayBoosterOverlayUIData> data) override {
        framework::ZBehaviour<TData>::SetData(std::dynamic_pointer_cast<TData>(std::move(data)));
    }
    // A new play takes over from anything an earlier one still has running.
    void Show() override {
        engine::Tweens::Kill(this);
        framework::ZBehaviour<TData>::Show();
    }
    void Refresh() override { framework::ZBehaviour<TData>::Refresh(); }
    void Hide() override { framework::ZBehaviour<TData>::Hide(); }
    bool Visible() const override { return framework::ZBehaviour<TData>::Visible(); }
    void PlayBoosterAnimation() override { OnPlayBoosterAnimation(); }

protected:
    virtual void OnPlayBoosterAnimation() = 0;

    // Initiated (when given) then Completed, both from one callback of this frame's tween pass. The
    // callbacks are copied now: the record may be dropped before they run.
    void RaiseAtOnce(BoosterEffectType effect, BoosterType booster, BoosterAnimationCallback initiated,
                     BoosterAnimationCallback completed) {
        engine::Sequence::Create()
            .InsertCallback(
                0,
                [effect, booster, initiated = std::move(initiated), completed = std::move(completed)] {
                    if (initiated)
                        initiated(effect, booster);
                    if (completed)
                        completed(effect, booster);
                })
            .SetTarget(this);
    }
    bool WantsUpdate() const override { return false; }
};
