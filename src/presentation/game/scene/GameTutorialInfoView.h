#pragma once
// The game scene's tutorial bubbles: seven fixed places over the race, the board and the results, each
// a speech bubble whose text types itself out, and one bubble beside the booster panel that says its
// own words. A step names its place; the bubble there pops in (when it is already up it stays and only
// retypes), any other shrinks away first, and a step without a bubble or the end of a part puts every
// bubble away. A tap to continue shows the whole text at once.
#include <array>
#include <string>

#include "data/config/tutorial/TutorialInfoData.h"
#include "engine/core/Object.h"
#include "presentation/common/tutorial/TutorialInfoView.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine
class TypewriterText;

struct TutorialInfoUIPositionId {
    static constexpr const char* Core_Gameplay_Top = "id_tutorial_info_position_core_gameplay_top";
    static constexpr const char* Core_Gameplay_TopRight = "id_tutorial_info_position_core_gameplay_top_right";
    static constexpr const char* Core_Gameplay_Middle = "id_tutorial_info_position_core_gameplay_middle";
    static constexpr const char* Core_Gameplay_Bottom = "id_tutorial_info_position_core_gameplay_bottom";
    static constexpr const char* Core_GameEnd_Top = "id_tutorial_info_position_core_game_end_top";
    static constexpr const char* Core_GameEnd_Bottom = "id_tutorial_info_position_core_game_end_bottom";
    static constexpr const char* Multiplier_Part = "id_tutorial_info_position_multiplier_part";
};

class GameTutorialInfoView : public TutorialInfoView {
public:
    // The places named by a position id, in this order; the booster bubble comes after them.
    static constexpr int TextPlaceCount = 7;
    static constexpr int PlaceCount = TextPlaceCount + 1;
    static constexpr int BoosterPlace = TextPlaceCount;
    static constexpr int MultiplierPlace = 6;
    static constexpr std::array<const char*, TextPlaceCount> PositionIds{
        TutorialInfoUIPositionId::Core_Gameplay_Top,    TutorialInfoUIPositionId::Core_Gameplay_TopRight,
        TutorialInfoUIPositionId::Core_Gameplay_Middle, TutorialInfoUIPositionId::Core_Gameplay_Bottom,
        TutorialInfoUIPositionId::Core_GameEnd_Top,     TutorialInfoUIPositionId::Core_GameEnd_Bottom,
        TutorialInfoUIPositionId::Multiplier_Part};

    struct Place {
        engine::Transform* Container = nullptr;
        engine::Text* Text = nullptr;
        TypewriterText* Typewriter = nullptr;
    };
    void SetPlaces(const std::array<Place, PlaceCount>& places);

    // Builds the eight bubbles under `parent` (the template's builder).
    static GameTutorialInfoView* Build(engine::Transform* parent);

    // The place of a position id among the seven; -1 for any other id.
    static int PlaceIndexOf(const std::string& positionId);
    engine::Transform* GetContainer(TutorialInfoType infoType, const std::string& positionId) const;
    engine::Text* GetTxtAnimator(const std::string& positionId) const;
    TypewriterText* GetTypewriterCore(const std::string& positionId) const;
    engine::Transform* ContainerAt(int index) const;
    bool IsShown(int index) const;

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;
    void OnSkipTextAnimation() override;
    void OnDestroy() override;
    bool WantsUpdate() const override { return false; }

private:
    struct PlaceRefs {
        engine::Ref<engine::Transform> Container;
        engine::Ref<engine::Text> Text;
        engine::Ref<TypewriterText> Typewriter;
    };

    void Init();
    void RefreshContent() override;
    void CompleteAllTweens();
    void PlayShowContentAnimation(TutorialInfoType infoType, const std::string& positionId);
    void PlayHideContentAnimation();
    void PlayHideContentAnimation(int index);
    void RefreshInfoText(const TutorialDefaultInfoData& info);

    std::array<PlaceRefs, PlaceCount> _places;
};
