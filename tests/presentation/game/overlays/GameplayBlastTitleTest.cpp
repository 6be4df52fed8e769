// The praise title: none under four blasted tiles, one title per length up to eight, the last for more,
// each with its sound; a new title hides the one showing; every title pops in, stays to be read and leaves
// by itself.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/game/overlays/GameplayBlastTitleAnimationView.h"
#include "presentation/support/GameSceneTestSupport.h"

namespace gamescenetest {
namespace {

class BlastTitle_ : public GameSceneWorld {
protected:
    // What the player sees of the title: the container's look, read off the template's own objects.
    engine::GameObject& Container(GameplayBlastTitleAnimationView& title) {
        engine::Transform* container = title.transform().Find("Container");
        EXPECT_NE(container, nullptr);
        return container->gameObject();
    }
    float Alpha(GameplayBlastTitleAnimationView& title) {
        return engine::CanvasGroup::AlphaAt(Container(title));
    }
};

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

TEST_F(BlastTitle_, EveryTitlePopsInStaysToBeReadAndLeavesByItselfInUnderTwoSeconds) {
    DerbyOf(3);
    ShowRoot();
    GameplayBlastTitleAnimationView* title = GameplayScreen()->Views().blastTitle;
    for (int length : {4, 5, 6, 7, 8, 12}) {
        SCOPED_TRACE(length);
        title->PlayTitleAnimation(length);
        const std::optional<BlastTitle> earned = title->ShownTitle();
        ASSERT_TRUE(earned);
        // Popping in: smaller than its size, fully seen.
        EXPECT_LT(Container(*title).transform().localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(Alpha(*title), 1);
        RunFor(1.0f);
        EXPECT_EQ(title->ShownTitle(), earned);
        EXPECT_FLOAT_EQ(Container(*title).transform().localScale().x, 1);
        EXPECT_FLOAT_EQ(Alpha(*title), 1);
        // Fading out as it grows a little.
        RunFor(0.45f);
        EXPECT_EQ(title->ShownTitle(), earned);
        EXPECT_GT(Container(*title).transform().localScale().x, 1.0f);
        EXPECT_GT(Alpha(*title), 0);
        EXPECT_LT(Alpha(*title), 0.7f);
        RunFor(0.2f);
        EXPECT_FALSE(title->ShownTitle());
        EXPECT_FALSE(Container(*title).activeInHierarchy());
    }
}

TEST_F(BlastTitle_, ATitleThatComesWhileOneFadesStartsItsShowAfresh) {
    DerbyOf(3);
    ShowRoot();
    GameplayBlastTitleAnimationView* title = GameplayScreen()->Views().blastTitle;
    title->PlayTitleAnimation(4);
    RunFor(1.4f);
    ASSERT_LT(Alpha(*title), 1.0f);
    title->PlayTitleAnimation(8);
    EXPECT_EQ(title->ShownTitle(), BlastTitle::Unbelievable);
    EXPECT_FLOAT_EQ(Alpha(*title), 1);
    // The first title's end does not take the second one away.
    RunFor(1.0f);
    EXPECT_EQ(title->ShownTitle(), BlastTitle::Unbelievable);
    RunFor(0.7f);
    EXPECT_FALSE(title->ShownTitle());
}

}  // namespace
}  // namespace gamescenetest
