// A canvas that may cover the screen (a curtain): while one of its images is an opaque picture over the
// whole screen, what lies under it is not drawn but made ready (textures up, prepared copies made).
// That must never change a pixel: the screen is the same with the rule as without it, and whatever
// is not quite a cover (translucent, a pixel short, a see-through pixel in the picture, masked) does
// not count as one.
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/PixelFixture.h"
#include "engine/render/QuadCache.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// An atlas page: a picture with colours that change across it (so scaling mixes neighbours) in the
// middle, see-through around it; `hole` puts one see-through pixel inside the picture.
std::shared_ptr<Texture> Atlas(bool hole) {
    auto texture = Texture::Create(300, 260);
    SDL_Surface* s = texture->surface();
    for (int y = 0; y < 260; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 300; ++x) {
            const bool inside = x >= 20 && x < 280 && y >= 30 && y < 230;
            const Uint32 a = inside ? 255u : 0u;
            row[x] = (a << 24) | (static_cast<Uint32>(x * 7 + y) & 255) << 16 |
                     (static_cast<Uint32>(y * 3) & 255) << 8 | (static_cast<Uint32>(x ^ y) & 255);
        }
    }
    if (hole)
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + 100 * s->pitch)[150] = 0x00FFFFFFu;
    texture->MarkChanged();
    return texture;
}

std::vector<Uint32> Screenshot() {
    std::vector<Uint32> pixels(static_cast<std::size_t>(kCanvasWidth * kCanvasHeight));
    EXPECT_EQ(SDL_RenderReadPixels(Display::renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   kCanvasWidth * 4),
              0);
    return pixels;
}

class CoverTest : public testing::PixelTest {
protected:
    RectTransform* Box(Transform* parent, const char* name, Vec2 size, Vec2 at = {0, 0}) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    // The scene under the curtain: pictures and lettering all over the screen.
    void BuildScene() {
        scene = GameObject::Create("Scene")->AddComponent<Canvas>();
        scenePicture = Texture::Create(64, 48);
        SDL_Surface* s = scenePicture->surface();
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                    0xFF000000u | static_cast<Uint32>(x * 4) << 16 | static_cast<Uint32>(y * 5) << 8 | 90u;
        scenePicture->MarkChanged();
        for (int i = 0; i < 6; ++i) {
            auto* image =
                Box(&scene->transform(), "Picture", {700, 500},
                    {-200.0f + 80.0f * static_cast<float>(i), -700.0f + 280.0f * static_cast<float>(i)})
                    ->gameObject()
                    .AddComponent<Image>();
            image->SetSprite(Sprite::FromTexture(scenePicture));
        }
        auto* text =
            Box(&scene->transform(), "Title", {900, 200}, {0, 300})->gameObject().AddComponent<Text>();
        text->SetText("UNDER THE CURTAIN");
        text->SetFontSize(70);
        text->outlineWidth = 4;
        text->SetColor(Color::FromBytes(250, 220, 60));
    }
    // The curtain: the middle of an atlas page stretched over the screen (or as asked), lettering on it.
    Image* BuildCurtain(const std::shared_ptr<Texture>& atlas, Vec2 size) {
        curtain = GameObject::Create("Curtain")->AddComponent<Canvas>();
        curtain->SetSortingOrder(10);
        curtain->mayCoverScreen = true;
        auto* picture = Box(&curtain->transform(), "Backdrop", size)->gameObject().AddComponent<Image>();
        picture->SetSprite(Sprite::Create(atlas, Rect{20, 30, 260, 200}, {0.5f, 0.5f}, 100));
        auto* word =
            Box(&curtain->transform(), "Loading", {600, 120}, {0, -700})->gameObject().AddComponent<Text>();
        word->SetText("Loading...");
        word->SetFontSize(50);
        return picture;
    }
    bool Covers() {
        const RenderContext overlay = RenderContext::For(nullptr);
        return curtain->CoversScreen(overlay);
    }
    // Three frames (the pieces seen still get their prepared copies) with the rule on, then the same with
    // it off: the screens must match.
    void ExpectSameScreenEitherWay(const char* what) {
        curtain->mayCoverScreen = true;
        Draw();
        Draw();
        Draw();
        const std::vector<Uint32> withRule = Screenshot();
        curtain->mayCoverScreen = false;
        Draw();
        Draw();
        Draw();
        const std::vector<Uint32> without = Screenshot();
        curtain->mayCoverScreen = true;
        std::size_t differing = 0;
        for (std::size_t i = 0; i < withRule.size(); ++i)
            differing += withRule[i] != without[i];
        EXPECT_EQ(differing, 0u) << what;
    }
    Canvas* scene = nullptr;
    Canvas* curtain = nullptr;
    std::shared_ptr<Texture> scenePicture;
};

TEST_F(CoverTest, OnlyAnOpaquePictureOverTheWholeScreenCoversAndTheScreenIsTheSameEitherWay) {
    struct Case {
        const char* what;
        bool hole;
        Vec2 size;
        float groupAlpha;
        Color tint;
        bool covers;
    };
    const Color white = Color::White();
    const Case cases[] = {
        {"an atlas picture stretched over the screen", false, {1300, 2100}, 1, white, true},
        {"exactly the screen", false, {1080, 1920}, 1, white, true},
        {"a pixel short at the top", false, {1080, 1918}, 1, white, false},
        {"a see-through pixel inside", true, {1300, 2100}, 1, white, false},
        {"the curtain's group fading", false, {1300, 2100}, 0.99f, white, false},
        {"a translucent tint", false, {1300, 2100}, 1, Color{1, 1, 1, 0.98f}, false},
        {"a dark tint, still opaque", false, {1300, 2100}, 1, Color{0.3f, 0.3f, 0.4f, 1}, true},
    };
    for (const Case& c : cases) {
        Application::ResetWorld();
        QuadCache::Clear();
        BuildScene();
        Image* backdrop = BuildCurtain(Atlas(c.hole), c.size);
        backdrop->SetColor(c.tint);
        curtain->gameObject().AddComponent<CanvasGroup>()->alpha = c.groupAlpha;
        Draw();
        EXPECT_EQ(Covers(), c.covers) << c.what;
        ExpectSameScreenEitherWay(c.what);
    }
}

TEST_F(CoverTest, WhatACoverHidesIsMadeReadyWithoutBeingDrawnAndShowsAsDrawnWhenUncovered) {
    BuildScene();
    Draw();
    Draw();
    Draw();
    const std::vector<Uint32> sceneAlone = Screenshot();

    Application::ResetWorld();
    QuadCache::Clear();
    BuildCurtain(Atlas(false), {1300, 2100});
    Draw();
    Draw();
    const std::vector<Uint32> curtainAlone = Screenshot();
    const std::size_t copiesOfTheCurtain = QuadCache::size();

    // A new scene built under the closed curtain: not a pixel of it shows, and the pieces it will
    // show are prepared in the first frames after it was built.
    BuildScene();
    const std::int64_t builtAt = RenderSystem::passesRun();
    for (int i = 0; i < 10 && RenderSystem::coveredReadyPass() <= builtAt; ++i) {
        Draw();
        EXPECT_EQ(Screenshot(), curtainAlone) << "frame " << i + 1 << " under the curtain";
    }
    ASSERT_GT(RenderSystem::coveredReadyPass(), builtAt) << "made ready within ten frames";
    EXPECT_GT(QuadCache::size(), copiesOfTheCurtain) << "the scene's pieces are prepared before it shows";

    // Uncovered, its very first frame is the scene as it is drawn when it has stood a while.
    curtain->gameObject().SetActive(false);
    Draw();
    EXPECT_EQ(Screenshot(), sceneAlone);
    EXPECT_EQ(RenderSystem::coveredReadyPass(), RenderSystem::passesRun()) << "nothing covered is ready";
}

}  // namespace
}  // namespace engine
