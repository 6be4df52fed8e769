#pragma once
// The names and measures of the interface kit's sprites, in the group "Local_Common". The asset baker
// draws exactly these and the kit's builders (presentation/common/KitFactory, the curtain) ask for
// exactly these, so all of them read them here.
//
// Buttons come in five roles, each in three states: green for go and play, blue for neutral choices,
// orange for buying, red for leaving and closing, grey for a plain secondary choice. The pressed face is
// one step darker and kButtonPressDrop pixels lower; the disabled face is greyed and flat.
#include <array>
#include <string>
#include <utility>

namespace app {

enum class KitButtonRole { Go, Neutral, Buy, Leave, Grey };
enum class KitButtonState { Normal, Pressed, Disabled };

struct KitSprites {
    static constexpr const char* Group = "Local_Common";

    // Nine-sliced frames.
    static constexpr const char* Panel = "Image_Kit_Panel";              // dark blue-violet panel
    static constexpr const char* Popup = "Image_Kit_Popup";              // blue-framed cream popup
    static constexpr const char* Inset = "Image_Kit_Inset";              // a sunken well inside a panel
    static constexpr const char* Ribbon = "Image_Kit_Ribbon";            // red title ribbon with tails
    static constexpr const char* HeaderPlate = "Image_Kit_HeaderPlate";  // gold plate on a panel's top
    static constexpr const char* Counter = "Image_Kit_Counter";          // the pill behind a number
    static constexpr const char* BarTrack = "Image_Kit_Bar_Track";
    // A full-screen backdrop of the night sky, drawn small and stretched (it is all soft gradients).
    static constexpr const char* Backdrop = "Image_Kit_Backdrop";

    // Icons, kIconSize pixels square.
    static constexpr int kIconSize = 128;
    static constexpr const char* IconCoin = "Image_Kit_Icon_Coin";
    static constexpr const char* IconEnergy = "Image_Kit_Icon_Energy";
    static constexpr const char* IconTrophy = "Image_Kit_Icon_Trophy";
    static constexpr const char* IconStar = "Image_Kit_Icon_Star";
    static constexpr const char* IconHeart = "Image_Kit_Icon_Heart";
    static constexpr const char* IconGem = "Image_Kit_Icon_Gem";
    static constexpr std::array<const char*, 6> kIcons{IconCoin, IconEnergy, IconTrophy,
                                                       IconStar, IconHeart,  IconGem};

    // The button sprite: kButtonWidth x kButtonHeight, sliced kButtonSlice on every side. The face runs
    // from kButtonFaceTop below the top to kButtonFaceBottom above the bottom (both kButtonPressDrop
    // lower when pressed); the darker lip under it ends kButtonLipBottom above the bottom.
    static constexpr int kButtonWidth = 300;
    static constexpr int kButtonHeight = 144;
    static constexpr int kButtonSlice = 66;
    static constexpr int kButtonFaceTop = 10;
    static constexpr int kButtonFaceBottom = 30;
    static constexpr int kButtonLipBottom = 16;
    static constexpr int kButtonPressDrop = 3;
    static constexpr std::array<KitButtonRole, 5> kRoles{KitButtonRole::Go, KitButtonRole::Neutral,
                                                         KitButtonRole::Buy, KitButtonRole::Leave,
                                                         KitButtonRole::Grey};
    static constexpr std::array<KitButtonState, 3> kStates{KitButtonState::Normal, KitButtonState::Pressed,
                                                           KitButtonState::Disabled};

    static constexpr const char* RoleName(KitButtonRole role) {
        switch (role) {
            case KitButtonRole::Go:
                return "Green";
            case KitButtonRole::Neutral:
                return "Blue";
            case KitButtonRole::Buy:
                return "Orange";
            case KitButtonRole::Leave:
                return "Red";
            case KitButtonRole::Grey:
                return "Grey";
        }
        return "Grey";
    }
    static constexpr const char* RoleColour(KitButtonRole role) {
        switch (role) {
            case KitButtonRole::Go:
                return "#36C324";
            case KitButtonRole::Neutral:
                return "#2C8CF0";
            case KitButtonRole::Buy:
                return "#FF8A00";
            case KitButtonRole::Leave:
                return "#E52533";
            case KitButtonRole::Grey:
                return "#9AA3B5";
        }
        return "#9AA3B5";
    }
    // "Image_Kit_Button_Green", "..._Pressed", "..._Disabled".
    static std::string Button(KitButtonRole role, KitButtonState state) {
        std::string name = std::string("Image_Kit_Button_") + RoleName(role);
        if (state == KitButtonState::Pressed)
            name += "_Pressed";
        else if (state == KitButtonState::Disabled)
            name += "_Disabled";
        return name;
    }

    // Bar fills, by colour name.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kBarColours{{{"Green", "#4CE03A"},
                                                                                     {"Gold", "#FFD23F"},
                                                                                     {"Blue", "#3FA9FF"},
                                                                                     {"Orange", "#FF9A1F"},
                                                                                     {"Red", "#FF3B4A"}}};
    static std::string BarFill(const std::string& colour) { return "Image_Kit_Bar_Fill_" + colour; }
    // How far the fill sits inside the track, on every side.
    static constexpr float kBarInset = 8;
};

}  // namespace app
