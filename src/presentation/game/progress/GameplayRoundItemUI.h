#pragma once
// One round of the round list: the current round in its active look, the rounds already played and
// those still to come in two inactive colourings.
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "framework/ui/BorderedTextUIComponent.h"

class GameplayRoundItemUI : public engine::Component {
public:
    struct Parts {
        engine::Image* inactiveBackground = nullptr;
        engine::Transform* activeContainer = nullptr;
        engine::Transform* inactiveContainer = nullptr;
        framework::BorderedTextUIComponent* activeText = nullptr;
        framework::BorderedTextUIComponent* inactiveText = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& Views() const { return _parts; }

    void SetData(std::string roundId, bool isActive, bool isItemFromPreviousRound);
    const std::string& RoundId() const { return _roundId; }
    bool IsActive() const { return _isActive; }
    bool IsItemFromPreviousRound() const { return _isItemFromPreviousRound; }
    // The hex colours the inactive look has now.
    const std::string& InactiveBackgroundHex() const { return _backgroundHex; }
    const std::string& InactiveTextHex() const { return _textHex; }

    void Init();
    void Refresh();
    // Shrinks the item away and hides it at the end.
    void PlayHideAnimation();

    bool WantsUpdate() const override { return false; }

private:
    void SwitchContainers();
    void RefreshColors();
    void RefreshActiveState();

    Parts _parts;
    std::string _roundId;
    bool _isActive = false;
    bool _isItemFromPreviousRound = false;
    std::string _backgroundHex;
    std::string _textHex;
};
