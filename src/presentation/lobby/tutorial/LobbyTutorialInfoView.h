#pragma once
// The lobby's tutorial bubbles: six fixed places over the lobby, each a speech bubble whose text types
// itself out. The view follows the tutorial's steps by itself: a step names its place and text, the
// bubble there pops in (or, when it is already up, only retypes), the others shrink away, and a step
// without a lobby bubble or the end of a part puts every bubble away. A tap on a bubble shows its whole
// text at once, as the tutorial's tap to continue does.
#include <array>
#include <string>

#include "engine/core/Object.h"
#include "presentation/common/tutorial/TutorialInfoView.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class TypewriterText;

class LobbyTutorialInfoView : public TutorialInfoView {
public:
    static constexpr int PlaceCount = 6;
    static constexpr std::array<const char*, PlaceCount> PositionIds{
        "id_tutorial_info_position_lobby_top",          "id_tutorial_info_position_lobby_middle",
        "id_tutorial_info_position_lobby_middle_right", "id_tutorial_info_position_lobby_middle_bottom",
        "id_tutorial_info_position_lobby_bottom",       "id_tutorial_info_position_multiplier_part"};

    struct Place {
        engine::Transform* Container = nullptr;
        engine::Text* Text = nullptr;
        TypewriterText* Typewriter = nullptr;
        // Where a tap skips the typing.
        engine::Button* Tap = nullptr;
    };
    void SetPlaces(const std::array<Place, PlaceCount>& places);

    // Builds the six bubbles under `parent` (the template's builder).
    static LobbyTutorialInfoView* Build(engine::Transform* parent);

    // The place of a position id; -1 for any other id.
    static int PlaceIndexOf(const std::string& positionId);
    engine::Transform* Container(const std::string& positionId) const;
    engine::Text* Text(const std::string& positionId) const;
    TypewriterText* Typewriter(const std::string& positionId) const;
    engine::Button* TapArea(int index) const;
    bool IsShown(int index) const;

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshContent(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnSkipTextAnimation() override;
    bool WantsUpdate() const override { return false; }

private:
    struct PlaceRefs {
        engine::Ref<engine::Transform> Container;
        engine::Ref<engine::Text> Text;
        engine::Ref<TypewriterText> Typewriter;
        engine::Ref<engine::Button> Tap;
    };

    void RefreshContent() override;
    void ShowPlace(int index);
    void HideAll();
    void RefreshText(const std::string& positionId, const std::string& info);

    std::array<PlaceRefs, PlaceCount> _places;
};
