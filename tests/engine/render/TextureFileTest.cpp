// A texture read from a file shares its pixels with the software renderer once drawn: it still reads and
// draws the file's pixels (directly and from prepared copies), reads them again from the file when the
// renderer goes, and keeps an edit made through its surface across a new renderer. It goes on the renderer
// ahead of its first draw when a frame has time to spare, as does a file decoded ahead, and a frame past
// its time makes one prepared copy only.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ImageDecodeQueue.h"
#include "engine/core/Time.h"
#include "engine/render/Painter.h"
#include "engine/render/PixelFixture.h"
#include "engine/render/QuadCache.h"
#include "engine/render/Texture.h"
#include "support/engine/TempDir.h"

namespace engine {
namespace {

constexpr int kBlock = 8, kColumns = 4, kRows = 3;  // blocks of one colour, so filtering changes nothing
constexpr int kWidth = kBlock * kColumns, kHeight = kBlock * kRows;

Uint32 BlockColour(int column, int row) {
    return 0xFF000000u | static_cast<Uint32>(40 + column * 50) << 16 |
           static_cast<Uint32>(30 + row * 70) << 8 | static_cast<Uint32>(200 - column * 20 - row * 30);
}

std::string WriteBlocks(const std::string& path) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] =
                BlockColour(x / kBlock, y / kBlock);
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
}

class TextureFileTest : public testing::PixelTest {
protected:
    void TearDown() override {
        QuadCache::Clear();
        ImageDecodeQueue::Clear();
        PixelTest::TearDown();
    }
    // The corners of the texture drawn at 1:1 with its bottom-left corner at canvas (left, bottom).
    struct Quad {
        PaintVertex corners[4];
        operator const PaintVertex*() const { return corners; }
    };
    static Quad Corners(float left, float bottom) {
        const float right = left + kWidth, top = bottom + kHeight;
        const Vec2 at[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
        const Vec2 uv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        Quad q;
        for (int i = 0; i < 4; ++i) {
            q.corners[i].position = at[i];
            q.corners[i].uv = uv[i];
        }
        return q;
    }
    // The texture drawn at 1:1 with its top-left corner at canvas (100, 1000 + kHeight); the colour at
    // the centre of every block, as 0xRRGGBB.
    std::vector<Uint32> Drawn(Texture* texture) {
        Draw();
        const float left = 100, bottom = 1000, top = bottom + kHeight;
        Painter::Quad(texture, Corners(left, bottom));
        std::vector<Uint32> out;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                out.push_back(At(left + column * kBlock + kBlock / 2, top - row * kBlock - kBlock / 2));
        return out;
    }
    static std::vector<Uint32> Expected() {
        std::vector<Uint32> out;
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                out.push_back(BlockColour(column, row) & 0xFFFFFFu);
        return out;
    }
    // Every pixel as the texture reads it matches the file.
    static void ExpectFilePixels(const Texture& texture, const char* when) {
        SDL_Surface* p = texture.pixels();
        ASSERT_NE(p, nullptr) << when;
        int wrong = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const Uint32 want = BlockColour(x / kBlock, y / kBlock);
                wrong += texture.PixelAt(x, y) != want;
                wrong += reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(p->pixels) +
                                                         y * p->pitch)[x] != want;
            }
        EXPECT_EQ(wrong, 0) << when;
        EXPECT_TRUE(texture.opaque()) << when;
    }
    void Reopen() {
        Display::Close();
        ExpectFilePixels(*texture, "with no renderer");
        DisplayOptions o;
        o.headless = true;
        o.windowWidth = kCanvasWidth;
        o.windowHeight = kCanvasHeight;
        std::string error;
        ASSERT_TRUE(Display::Open(o, &error)) << error;
    }
    testing_support::TempDir dir;
    std::shared_ptr<Texture> texture;
};

TEST_F(TextureFileTest, DrawsAndReadsTheFilesPixelsBeforeAndAfterTheRendererChanges) {
    texture = Texture::Load(WriteBlocks(dir / "blocks.png"));
    ASSERT_TRUE(texture);
    ExpectFilePixels(*texture, "before drawing");
    // Drawn directly first, from a prepared copy cut from the shared pixels after.
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Drawn(texture.get()), Expected()) << "frame " << frame;
    ExpectFilePixels(*texture, "once drawn");

    Reopen();
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Drawn(texture.get()), Expected()) << "on the new renderer, frame " << frame;
    ExpectFilePixels(*texture, "drawn on the new renderer");
}

TEST_F(TextureFileTest, AnEditThroughTheSurfaceIsDrawnAndOutlivesTheRenderer) {
    texture = Texture::Load(WriteBlocks(dir / "blocks.png"));
    ASSERT_TRUE(texture);
    EXPECT_EQ(Drawn(texture.get()), Expected());
    // The second block of the first row turned white.
    SDL_Surface* s = texture->surface();
    ASSERT_NE(s, nullptr);
    for (int y = 0; y < kBlock; ++y)
        for (int x = kBlock; x < 2 * kBlock; ++x)
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch)[x] = 0xFFFFFFFFu;
    texture->MarkChanged(kBlock, 0, kBlock, kBlock);
    std::vector<Uint32> edited = Expected();
    edited[1] = 0xFFFFFF;
    for (int frame = 0; frame < 3; ++frame)
        EXPECT_EQ(Drawn(texture.get()), edited) << "frame " << frame;

    Display::Close();
    EXPECT_EQ(texture->PixelAt(kBlock + 1, 1), 0xFFFFFFFFu) << "the edit is kept without a renderer";
    DisplayOptions o;
    o.headless = true;
    o.windowWidth = kCanvasWidth;
    o.windowHeight = kCanvasHeight;
    std::string error;
    ASSERT_TRUE(Display::Open(o, &error)) << error;
    EXPECT_EQ(Drawn(texture.get()), edited) << "on the new renderer";
}

TEST_F(TextureFileTest, ATextureThatGoesTakesItsPreparedCopiesAlong) {
    texture = Texture::Load(WriteBlocks(dir / "blocks.png"));
    auto other = Texture::Load(WriteBlocks(dir / "other.png"));
    ASSERT_TRUE(texture && other);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(Drawn(texture.get()), Expected()) << "frame " << frame;
        Painter::Quad(other.get(), Corners(300, 1000));
    }
    const std::size_t both = QuadCache::size();
    ASSERT_GE(both, 2u) << "each drawn the same way twice has its copy";
    texture.reset();
    EXPECT_LT(QuadCache::size(), both);
    EXPECT_GE(QuadCache::size(), 1u) << "the copy of the texture still held stays";
    other.reset();
    EXPECT_EQ(QuadCache::size(), 0u);
}

TEST_F(TextureFileTest, OverTheBudgetTheCopiesDrawnLongestAgoGoFirst) {
    // 16 pieces of 1024 x 512 fill the budget for prepared copies; 8 more drawn later push it over.
    constexpr int kWide = 1024, kHigh = 512, kOld = 16, kNew = 8;
    std::vector<std::shared_ptr<Texture>> pieces;
    for (int i = 0; i < kOld + kNew; ++i)
        pieces.push_back(
            Texture::Solid(Color::FromBytes(static_cast<std::uint8_t>(i * 10), 100, 200), kWide, kHigh));
    auto prepared = [&](int i) {
        QuadCache::Request q;
        q.texture = pieces[i].get();
        q.srcW = q.width = kWide;
        q.srcH = q.height = kHigh;
        return QuadCache::Find(Display::renderer(), q).texture != nullptr;
    };
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        for (int i = 0; i < kOld; ++i)
            prepared(i);
    }
    for (int frame = 0; frame < 2; ++frame) {
        Draw();
        for (int i = kOld; i < kOld + kNew; ++i)
            prepared(i);
    }
    Draw();
    int drawnNow = 0, drawnBefore = 0;
    for (int i = kOld; i < kOld + kNew; ++i)
        drawnNow += prepared(i);
    for (int i = 0; i < kOld; ++i)
        drawnBefore += prepared(i);
    EXPECT_EQ(drawnNow, kNew) << "the copies the screen shows stay";
    EXPECT_EQ(drawnBefore, kOld - kNew) << "as many of the older ones go as bring it back to the budget";
}

TEST_F(TextureFileTest, AFileGoesOnTheRendererAheadOnlyWhileTheFrameHasTimeLeft) {
    texture = Texture::Load(WriteBlocks(dir / "blocks.png"));
    auto dropped = Texture::Load(WriteBlocks(dir / "dropped.png"));
    ASSERT_TRUE(texture && dropped);
    EXPECT_FALSE(texture->uploaded());
    EXPECT_TRUE(Texture::UploadAhead(Time::realtimeNow() - 1)) << "no time left: both still wait";
    EXPECT_FALSE(texture->uploaded());
    dropped.reset();  // one that goes while it waits is passed over
    EXPECT_FALSE(Texture::UploadAhead(Time::realtimeNow() + 60)) << "nothing is left";
    EXPECT_TRUE(texture->uploaded());
    ExpectFilePixels(*texture, "put on the renderer ahead");
    EXPECT_EQ(Drawn(texture.get()), Expected());
}

TEST_F(TextureFileTest, AFileDecodedAheadIsMadeIntoATextureThatLoadFindsUntilTheFileIsLetGo) {
    const std::string path = WriteBlocks(dir / "blocks.png");
    auto decodedAndMade = [&](const std::vector<std::string>& paths) {
        ImageDecodeQueue::Prefetch(paths);
        for (const std::string& p : paths)
            while (ImageDecodeQueue::IsDecoding(p))
                SDL_Delay(1);
        Texture::UploadAhead(Time::realtimeNow() + 60);
    };
    decodedAndMade({path});
    texture = Texture::Load(path);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(texture->uploaded()) << "made before it was asked for";
    ExpectFilePixels(*texture, "made ahead");
    EXPECT_EQ(Drawn(texture.get()), Expected());
    EXPECT_EQ(ImageDecodeQueue::waiting(), 0u) << "taken";

    // Made again, then let go by a scene change that asks for other files: a load reads it anew.
    texture.reset();
    decodedAndMade({path});
    decodedAndMade({WriteBlocks(dir / "other.png")});
    texture = Texture::Load(path);
    ASSERT_TRUE(texture);
    EXPECT_FALSE(texture->uploaded());
    ExpectFilePixels(*texture, "read anew");
}

TEST_F(TextureFileTest, PastTheFramesDeadlineOneCopyIsMadeAndTheOthersInTheFramesAfter) {
    QuadCache::SetEveryCopyInItsFrame(false);  // as in the game
    std::vector<std::shared_ptr<Texture>> pieces;
    for (int i = 0; i < 3; ++i)
        pieces.push_back(
            Texture::Solid(Color::FromBytes(static_cast<std::uint8_t>(i * 60), 100, 200), 64, 32));
    auto prepared = [&] {
        int n = 0;
        for (auto& piece : pieces) {
            QuadCache::Request q;
            q.texture = piece.get();
            q.srcW = 64;
            q.srcH = 32;
            q.width = 128;
            q.height = 64;
            n += QuadCache::Find(Display::renderer(), q).texture != nullptr;
        }
        return n;
    };
    Draw();
    EXPECT_EQ(prepared(), 0) << "first seen";
    for (int want : {1, 2, 3}) {
        Draw();
        QuadCache::SetBuildDeadline(Time::realtimeNow() - 1);
        EXPECT_EQ(prepared(), want);
    }
    // With time left a frame makes all it can.
    QuadCache::Clear();
    Draw();
    prepared();
    Draw();
    QuadCache::SetBuildDeadline(Time::realtimeNow() + 60);
    EXPECT_EQ(prepared(), 3);
}

TEST_F(TextureFileTest, ALargeCopyMadeOnTheWorkerIsTheCopyMadeAtOnce) {
    QuadCache::SetEveryCopyInItsFrame(false);  // as in the game
    // Two textures with the same pixels, a pattern that scaling blends; one copy is made at once, the
    // other is large enough to go to the worker while the frames draw the piece the normal way.
    constexpr int kSrcW = 600, kSrcH = 400, kW = 720, kH = 480;
    std::shared_ptr<Texture> same[2];
    for (auto& t : same) {
        t = Texture::Create(kSrcW, kSrcH);
        SDL_Surface* px = t->surface();
        for (int y = 0; y < kSrcH; ++y)
            for (int x = 0; x < kSrcW; ++x)
                reinterpret_cast<Uint32*>(static_cast<Uint8*>(px->pixels) + y * px->pitch)[x] =
                    0xFF000000u | static_cast<Uint32>(x * 7 % 256) << 16 |
                    static_cast<Uint32>(y * 3 % 256) << 8 | static_cast<Uint32>((x ^ y) % 256);
        t->MarkChanged();
    }
    auto request = [&](int i) {
        QuadCache::Request q;
        q.texture = same[i].get();
        q.srcW = kSrcW;
        q.srcH = kSrcH;
        q.width = kW;
        q.height = kH;
        q.r = 250;
        return q;
    };
    SDL_Renderer* r = Display::renderer();
    const QuadCache::Prepared atOnce = QuadCache::Find(r, request(1), true);
    ASSERT_TRUE(atOnce.texture);
    Draw();
    EXPECT_FALSE(QuadCache::Find(r, request(0)).texture) << "first seen";
    Draw();
    EXPECT_FALSE(QuadCache::Find(r, request(0)).texture) << "handed to the worker";
    QuadCache::Prepared fromWorker;
    for (int frame = 0; frame < 1000 && !fromWorker.texture; ++frame) {
        Draw();
        SDL_Delay(1);
        fromWorker = QuadCache::Find(r, request(0));
    }
    ASSERT_TRUE(fromWorker.texture);
    auto shown = [&](SDL_Texture* copy) {
        SDL_RenderClear(r);
        const SDL_Rect at{0, 0, kW, kH};
        SDL_RenderCopy(r, copy, nullptr, &at);
        std::vector<Uint32> pixels(static_cast<std::size_t>(kW) * kH);
        SDL_RenderReadPixels(r, &at, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kW * 4);
        return pixels;
    };
    EXPECT_TRUE(shown(fromWorker.texture) == shown(atOnce.texture));
}

}  // namespace
}  // namespace engine
