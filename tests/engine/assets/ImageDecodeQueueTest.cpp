// Images decoded ahead on worker threads: the pixels come out as a decode on the spot gives them, a file
// not asked for is left to its user, a file that cannot be read says why, and a new list lets the old go.
#include "engine/assets/ImageDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>

#include "engine/render/Texture.h"
#include "support/engine/TempDir.h"

namespace {
using engine::ImageDecodeQueue;
using testing_support::TempDir;

// A PNG of w x h pixels, every one different, with translucent ones.
std::string WritePng(const std::string& path, int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            auto* p = static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4;
            p[0] = static_cast<Uint8>(x * 3);
            p[1] = static_cast<Uint8>(y * 5);
            p[2] = static_cast<Uint8>(x + y);
            p[3] = static_cast<Uint8>(255 - (x % 4) * 60);
        }
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

bool SamePixels(SDL_Surface* a, SDL_Surface* b) {
    if (!a || !b || a->w != b->w || a->h != b->h || a->format->format != b->format->format)
        return false;
    for (int y = 0; y < a->h; ++y)
        if (std::memcmp(static_cast<Uint8*>(a->pixels) + y * a->pitch,
                        static_cast<Uint8*>(b->pixels) + y * b->pitch,
                        static_cast<std::size_t>(a->w) * 4) != 0)
            return false;
    return true;
}

class ImageDecodeQueueTest : public ::testing::Test {
protected:
    void TearDown() override { ImageDecodeQueue::Clear(); }
    TempDir dir;
};

TEST_F(ImageDecodeQueueTest, PrefetchedPixelsAreTheOnesADecodeOnTheSpotGives) {
    const std::string a = WritePng(dir / "a.png", 300, 200), b = WritePng(dir / "b.png", 17, 9);
    ImageDecodeQueue::Prefetch({a, b, a});
    EXPECT_EQ(ImageDecodeQueue::waiting(), 2u);
    for (const std::string& path : {a, b}) {
        std::string why;
        SDL_Surface* ahead = ImageDecodeQueue::Take(path, &why);
        SDL_Surface* here = ImageDecodeQueue::Decode(path, &why);
        ASSERT_TRUE(ahead) << why;
        EXPECT_EQ(ahead->format->format, SDL_PIXELFORMAT_ARGB8888);
        EXPECT_TRUE(SamePixels(ahead, here)) << path;
        SDL_FreeSurface(ahead);
        SDL_FreeSurface(here);
    }
    EXPECT_EQ(ImageDecodeQueue::waiting(), 0u);
    // Taken once: a second use decodes for itself.
    EXPECT_EQ(ImageDecodeQueue::Take(a), nullptr);

    // A texture loads the prefetched pixels.
    ImageDecodeQueue::Prefetch({b});
    auto texture = engine::Texture::Load(b);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 17);
    EXPECT_EQ(ImageDecodeQueue::waiting(), 0u);
}

TEST_F(ImageDecodeQueueTest, AFileThatCannotBeReadSaysWhyAndANewListLetsTheOldGo) {
    const std::string missing = dir / "missing.png", a = WritePng(dir / "a.png", 8, 8);
    ImageDecodeQueue::Prefetch({missing, a});
    std::string why;
    EXPECT_EQ(ImageDecodeQueue::Take(missing, &why), nullptr);
    EXPECT_NE(why.find("missing.png"), std::string::npos) << why;
    std::string loadError;
    EXPECT_FALSE(engine::Texture::Load(missing, &loadError));
    EXPECT_NE(loadError.find("missing.png"), std::string::npos) << loadError;

    // The next scene wants other files: what the last one asked for and did not take goes.
    const std::string b = WritePng(dir / "b.png", 8, 8);
    ImageDecodeQueue::Prefetch({b});
    EXPECT_EQ(ImageDecodeQueue::waiting(), 1u);
    EXPECT_EQ(ImageDecodeQueue::Take(a), nullptr);
    SDL_Surface* s = ImageDecodeQueue::Take(b);
    EXPECT_TRUE(s);
    SDL_FreeSurface(s);
}

TEST_F(ImageDecodeQueueTest, MoreFilesAskedForKeepTheEarlierOnesAndSayWhileTheyAreDecoding) {
    const std::string a = WritePng(dir / "a.png", 64, 64), b = WritePng(dir / "b.png", 32, 32);
    ImageDecodeQueue::Prefetch({a});
    ImageDecodeQueue::PrefetchMore({b, a});
    EXPECT_EQ(ImageDecodeQueue::waiting(), 2u);
    // Stepped, not slept: each check gives the workers the lock in between.
    for (int i = 0; i < 10000000 && ImageDecodeQueue::decoding() > 0; ++i)
        std::this_thread::yield();
    ASSERT_EQ(ImageDecodeQueue::decoding(), 0u);
    for (const std::string& path : {a, b}) {
        EXPECT_FALSE(ImageDecodeQueue::IsDecoding(path)) << "decoded";
        SDL_Surface* s = ImageDecodeQueue::Take(path);
        EXPECT_TRUE(s) << path << ": kept by the second request";
        SDL_FreeSurface(s);
    }
    EXPECT_FALSE(ImageDecodeQueue::IsDecoding(a)) << "taken";
    EXPECT_FALSE(ImageDecodeQueue::IsDecoding(dir / "never.png")) << "never asked for";
}

}  // namespace
