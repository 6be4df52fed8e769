// The special-tile blasts' pictures (group "Game"): glows, beams and sparks in each tile colour, the
// bomb's burst, cloud, ring and square glow, the thunder's electric glow and crackle, and the bolt's
// strand, which repeats along the bolt and so is a picture of its own rather than a piece of an atlas.
// Every piece is light: a white-hot core fading through the colour into nothing, so that stacked pieces
// read as glowing light over the board.
#include <cmath>

#include "Art.h"
#include "Kit.h"

namespace bake {

namespace {

constexpr float kTau = 6.2831853f;

float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Fills every pixel from f(u, v), u and v from -1 to 1 across the canvas (v downwards); f gives straight
// colour and alpha.
template <class F>
void Field(Canvas& c, F&& f) {
    for (int y = 0; y < c.h(); ++y)
        for (int x = 0; x < c.w(); ++x) {
            const float u = (x + 0.5f) / c.w() * 2 - 1, v = (y + 0.5f) / c.h() * 2 - 1;
            Color col = f(u, v);
            col.a = std::clamp(col.a, 0.0f, 1.0f);
            float* d = c.pixel(x, y);
            d[0] = col.r * col.a;
            d[1] = col.g * col.a;
            d[2] = col.b * col.a;
            d[3] = col.a;
        }
}

// Light of a colour at a strength from 0 (none) to 1 (white-hot): the core whitens, the edge is the colour.
Color Light(Color color, float strength, float whiten = 0.55f) {
    const float s = std::clamp(strength, 0.0f, 1.0f);
    Color c = Mix(color, Hex("#FFFFFF"), Smooth(whiten, 1.0f, s));
    c.a = s;
    return c;
}

// A cheap repeatable wobble for clouds and strands.
float Wobble(float a, float b) {
    return 0.5f + 0.25f * std::sin(a * 3.1f + b * 1.7f) + 0.25f * std::sin(a * 5.3f - b * 4.1f + 1.3f);
}

BakedSprite Glow(const std::string& name, Color color, int px, float falloff = 2.2f) {
    Canvas c(px, px);
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        return Light(color, std::pow(std::max(0.0f, 1 - r), falloff) * 1.1f);
    });
    return {name, std::move(c)};
}

// Long and thin, bright along its middle, soft at its two ends.
BakedSprite Beam(const std::string& color) {
    Canvas c(256, 64);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float ends = 1 - Smooth(0.8f, 1.0f, std::fabs(u));
        // A coloured body around a white-hot core.
        Color body = Light(col, std::exp(-v * v * 1.6f) * 0.9f, 0.95f);
        const float core = std::exp(-v * v * 22);
        body = Mix(body, Hex("#FFFFFF"), core);
        body.a = std::max(body.a, core) * ends;
        return body;
    });
    return {"Image_VFX_SpecialTile_Beam_" + color, std::move(c)};
}

BakedSprite BeamGlow(const std::string& color) {
    Canvas c(256, 128);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u * 0.8f + v * v);
        return Light(col, std::pow(std::max(0.0f, 1 - r), 1.8f) * 0.55f, 0.9f);
    });
    return {"Image_VFX_SpecialTile_BeamGlow_" + color, std::move(c)};
}

// A streak with a bright head to the right and its tail to the left.
BakedSprite Spark(const std::string& color) {
    Canvas c(128, 48);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float head = 0.6f;
        const float along = u > head ? 1 - Smooth(head, 1.0f, u) : Smooth(-1.0f, head, u);
        const float width = 0.15f + 0.55f * along;
        const float across = std::exp(-(v * v) / (width * width) * 2.2f);
        return Light(col, along * across * 1.2f, 0.45f);
    });
    return {"Image_VFX_SpecialTile_Spark_" + color, std::move(c)};
}

// The bomb's flash: a round glow with eight rays.
BakedSprite Burst(const std::string& color) {
    Canvas c(256, 256);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        const float rays = std::pow(std::fabs(std::cos(a * 4)), 12.0f) * std::max(0.0f, 1 - r) * 0.9f;
        const float core = std::pow(std::max(0.0f, 1 - r * 1.4f), 1.6f);
        return Light(col, core + rays, 0.4f);
    });
    return {"Image_VFX_SpecialTile_Burst_" + color, std::move(c)};
}

// The glow over the bomb's cells: a rounded square, even inside, with a soft edge.
BakedSprite SquareGlow(const std::string& color) {
    Canvas c(280, 280);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float d = sdf::Box({u, v}, {0, 0}, {0.78f, 0.78f}, 0.25f);
        const float inside = 1 - Smooth(-0.25f, 0.2f, d);
        const float rim = std::exp(-(d + 0.04f) * (d + 0.04f) * 300) * 0.5f;
        return Light(col, inside * 0.5f + rim, 0.8f);
    });
    return {"Image_VFX_SpecialTile_SquareGlow_" + color, std::move(c)};
}

// A lumpy cloud of lighter colour.
BakedSprite Dust(const std::string& color) {
    Canvas c(192, 192);
    const Color col = Mix(TileColor(color), Hex("#FFFFFF"), 0.35f);
    Field(c, [&](float u, float v) {
        const float a = std::atan2(v, u);
        const float r = std::sqrt(u * u + v * v) / (0.75f + 0.22f * Wobble(std::cos(a) * 2, std::sin(a) * 2));
        const float puff = std::pow(std::max(0.0f, 1 - r), 1.3f) * (0.55f + 0.45f * Wobble(u * 4, v * 4));
        return Light(col, puff * 1.1f, 0.9f);
    });
    return {"Image_VFX_SpecialTile_Dust_" + color, std::move(c)};
}

BakedSprite Ring(const std::string& color) {
    Canvas c(256, 256);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float band = std::exp(-(r - 0.8f) * (r - 0.8f) * 500) * 0.9f +
                           std::exp(-(r - 0.72f) * (r - 0.72f) * 80) * 0.35f;
        return Light(col, band, 0.7f);
    });
    return {"Image_VFX_SpecialTile_Ring_" + color, std::move(c)};
}

// A four-pointed white star with a faint glow.
BakedSprite Star() {
    Canvas c(96, 96);
    Field(c, [&](float u, float v) {
        const float cross = std::exp(-std::fabs(u) * 14) * std::exp(-std::fabs(v) * 2.2f) +
                            std::exp(-std::fabs(v) * 14) * std::exp(-std::fabs(u) * 2.2f);
        const float r = std::sqrt(u * u + v * v);
        return Light(Hex("#FFF6C8"), cross * 1.2f + std::pow(std::max(0.0f, 1 - r), 3.0f) * 0.6f, 0.3f);
    });
    return {"Image_VFX_SpecialTile_Star", std::move(c)};
}

const Color kElectric = Hex("#7FD8FF");

BakedSprite ThunderCircle() {
    Canvas c(192, 192);
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        // A bright disc whose rim flickers in and out.
        const float rim = std::exp(-(r - 0.62f) * (r - 0.62f) * 160) * (0.6f + 0.4f * std::sin(a * 11));
        const float disc = std::pow(std::max(0.0f, 1 - r / 0.62f), 0.8f) * 0.7f;
        return Light(kElectric, disc + rim, 0.5f);
    });
    return {"Image_VFX_SpecialTile_ThunderCircle", std::move(c)};
}

// Jagged branches out from the middle, with a glow around them.
BakedSprite Electric() {
    Canvas c(160, 160);
    const int branches = 7;
    Field(c, [&](float u, float v) {
        const float r = std::sqrt(u * u + v * v);
        const float a = std::atan2(v, u);
        float best = 1e9f;
        for (int i = 0; i < branches; ++i) {
            const float base = kTau * static_cast<float>(i) / branches + 0.3f * std::sin(i * 2.7f);
            // The branch's angle wanders with the distance from the middle.
            const float wander = base + 0.35f * std::sin(r * 13 + i * 1.9f) * r;
            float d = std::remainder(a - wander, kTau);
            d = std::fabs(d) * r;
            const float reach = 0.7f + 0.25f * std::sin(i * 4.1f);
            if (r > reach)
                d += (r - reach) * 3;
            best = std::min(best, d);
        }
        const float line = std::exp(-best * best * 2200) + std::exp(-best * best * 120) * 0.45f;
        const float core = std::pow(std::max(0.0f, 1 - r * 2.2f), 2.0f);
        return Light(kElectric, (line + core) * (1 - Smooth(0.75f, 1.0f, r)), 0.45f);
    });
    return {"Image_VFX_SpecialTile_Electric", std::move(c)};
}

// A crackling strand along u that wraps round at its ends, so it repeats without a seam.
BakedSprite BoltLine(const std::string& color) {
    Canvas c(128, 48);
    const Color col = TileColor(color);
    Field(c, [&](float u, float v) {
        const float t = (u + 1) * 0.5f;  // 0..1 along
        const float path = 0.32f * std::sin(t * kTau * 2 + 0.6f) + 0.18f * std::sin(t * kTau * 5 + 2.1f) +
                           0.08f * std::sin(t * kTau * 11);
        const float d = v - path;
        const float strand = std::exp(-d * d * 260) * 1.1f + std::exp(-d * d * 18) * 0.5f;
        const float halo = std::exp(-v * v * 3) * 0.25f;
        return Light(col, strand + halo, 0.5f);
    });
    return {"Image_VFX_SpecialTile_BoltLine_" + color, std::move(c)};
}

}  // namespace

Jobs BoardSpecialJobs() {
    Jobs jobs;
    for (const std::string& color : kTileColors) {
        jobs.push_back(
            [color] { return Glow("Image_VFX_SpecialTile_Glow_" + color, TileColor(color), 192); });
        jobs.push_back([color] { return Beam(color); });
        jobs.push_back([color] { return BeamGlow(color); });
        jobs.push_back([color] { return Spark(color); });
        jobs.push_back([color] { return Burst(color); });
        jobs.push_back([color] { return SquareGlow(color); });
        jobs.push_back([color] { return Dust(color); });
        jobs.push_back([color] { return Ring(color); });
    }
    jobs.push_back(Star);
    jobs.push_back([] { return Glow("Image_VFX_SpecialTile_ThunderGlow", kElectric, 192, 1.8f); });
    jobs.push_back(ThunderCircle);
    jobs.push_back(Electric);
    return jobs;
}

Jobs BoardSpecialLineJobs() {
    Jobs jobs;
    for (const std::string& color : kTileColors)
        jobs.push_back([color] { return BoltLine(color); });
    return jobs;
}

}  // namespace bake
