// The praise title: none under four blasted tiles, one title per length up to eight, the last for more,
// each with its sound; a new title hides the one showing.
#include <gtest/gtest.h>

#include <optional>

#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class BlastTitle_ : public GameSceneWorld {};

TEST_F(BlastTitle_, EachBlastLengthShowsItsTitleAndSound) {
    DerbyOf(3);
    ShowRoot();
    GameplayBlastTitleAnimationView* title = GameplayScreen()->Views().blastTitle;
    struct Case {
        int length;
        std::optional<BlastTitle> title;
        const char* sound;
    };
    for (const Case& c : {Case{0, std::nullopt, nullptr}, Case{3, std::nullopt, nullptr},
                          Case{4, BlastTitle::Amazing, "Game_BlastTitle_Amazing_SFXAudioData"},
                          Case{5, BlastTitle::Incredible, "Game_BlastTitle_Incredible_SFXAudioData"},
                          Case{6, BlastTitle::Fantastic, "Game_BlastTitle_Fantastic_SFXAudioData"},
                          Case{7, BlastTitle::Masterful, "Game_BlastTitle_Masterful_SFXAudioData"},
                          Case{8, BlastTitle::Unbelievable, "Game_BlastTitle_Unbelievable_SFXAudioData"},
                          Case{12, BlastTitle::Unbelievable, "Game_BlastTitle_Unbelievable_SFXAudioData"}}) {
        context.sounds.clear();
        // A title showing from the case before goes first.
        title->PlayTitleAnimation(c.length);
        EXPECT_EQ(title->ShownTitle(), c.title) << c.length;
        if (c.sound)
            EXPECT_EQ(context.sounds, std::vector<std::string>{std::string("play ") + c.sound});
        else
            EXPECT_TRUE(context.sounds.empty());
    }
}

}  // namespace
}  // namespace gamescenetest
