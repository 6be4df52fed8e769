// A clipped board window: the renderers under the clipped object draw inside its rectangle (as the
// camera maps it), the clip of the frame comes back after each of them, and renderers elsewhere, or under
// a clip that is switched off, draw unclipped.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldClip.h"

namespace engine {
namespace {

// Records the clip it is drawn under.
class ClipProbe : public Renderer {
public:
    std::vector<std::optional<Rect>> seen;

protected:
    void Render(const RenderContext&) override { seen.push_back(Painter::clip()); }
};

class WorldClipTest : public ::testing::Test {
protected:
    void SetUp() override { Application::ResetWorld(); }
    void TearDown() override {
        Painter::SetClip(std::nullopt);
        Application::ResetWorld();
    }
};

TEST_F(WorldClipTest, RenderersUnderTheClipDrawInsideItsWindowAndTheFramesClipComesBack) {
    // The screen overlay's mapping: world units are screen pixels.
    const RenderContext overlay = RenderContext::For(nullptr);
    GameObject* board = GameObject::Create("Board");
    board->transform().SetPosition({100, 100, 0});
    board->transform().SetLocalScale({2, 2, 1});
    auto* clip = board->AddComponent<WorldClip>();
    clip->SetLocalRect({-10, -10, 20, 20});
    GameObject* tiles = GameObject::Create("Tiles", &board->transform());
    auto* tile = GameObject::Create("Tile", &tiles->transform())->AddComponent<ClipProbe>();
    auto* trail = GameObject::Create("Trail")->AddComponent<ClipProbe>();

    const Rect frame{0, 0, 110, 500};
    Painter::SetClip(frame);
    tile->Draw(overlay);
    trail->Draw(overlay);
    ASSERT_EQ(tile->seen.size(), 1u);
    EXPECT_EQ(tile->seen[0], Rect::MinMax(80, 80, 110, 120)) << "the window (80..120) within the frame";
    EXPECT_EQ(trail->seen[0], frame) << "outside the clipped object nothing changes";
    EXPECT_EQ(Painter::clip(), frame) << "the frame's clip is back after the clipped draw";

    clip->SetEnabled(false);
    tile->Draw(overlay);
    EXPECT_EQ(tile->seen[1], frame) << "a switched-off clip clips nothing";
}

}  // namespace
}  // namespace engine
