/*
 * Checks how text is broken into lines, sized, coloured and turned into quads, and how the font
 * caches the glyphs and rings those quads show. The tests make a text component in a box, read its
 * layout or mesh, and compare that with a direct layout call or with pixels read from the font's
 * pages. Expected widths are measured with the same font rather than written down as numbers.
 * Every test therefore needs the default font, and the fixture stops a test early when it is
 * absent.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIMesh.h"

namespace engine {
namespace {

class TextTest : public ::testing::Test {
protected:
    void SetUp() override {
        Application::ResetWorld();
        font = Font::Default();
        ASSERT_NE(font, nullptr) << "DejaVu Sans must be installed (fonts-dejavu-core)";
    }
    void TearDown() override { Application::ResetWorld(); }

    // Measures the natural width of a string: with wrapping off and a box a million units wide,
    // nothing can break the line except a newline in the string itself.
    float Width(const std::string& s, int size) {
        TextSettings st;
        st.font = font.get();
        st.fontSize = static_cast<float>(size);
        st.wrap = false;
        return LayoutText(s, st, {0, 0, 1e6f, 1e6f}).width;
    }
    Text* MakeText(Vec2 size, const std::string& s) {
        RectTransform* rt = RectTransform::Create("Text");
        rt->SetSizeDelta(size);
        Text* t = rt->gameObject().AddComponent<Text>();
        t->SetText(s);
        return t;
    }
    // Turns a layout back into one string a line, with a sprite written as its index in brackets.
    // Blanks at the end of a line are dropped, so the comparison does not depend on whether the
    // layout keeps the blank it broke at. Blanks at the start are kept and would show up as a
    // difference.
    static std::vector<std::string> Lines(const TextLayoutResult& r) {
        std::vector<std::string> out;
        for (const TextLine& l : r.lines) {
            std::string s;
            for (int i = 0; i < l.glyphCount; ++i) {
                const TextGlyph& g = r.glyphs[static_cast<std::size_t>(l.firstGlyph + i)];
                if (g.isSprite)
                    s += "[sprite" + std::to_string(g.sprite) + "]";
                else
                    AppendUtf8(s, g.codepoint);
            }
            while (!s.empty() && s.back() == ' ')
                s.pop_back();
            out.push_back(s);
        }
        return out;
    }
    std::shared_ptr<Font> font;
};

TEST_F(TextTest, WrapsAtBlanksAndBreaksWordsWiderThanTheBox) {
    // The extra unit keeps rounding from deciding whether the words fit.
    const float fits = Width("one two", 40) + 1;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
    // The same text and width with wrapping on and off shows that only the flag breaks the line. A
    // newline breaks even where there is room to spare. In the last case three blanks lie at the
    // break, and they must give neither an empty line nor a second line that starts with blanks.
    const Case cases[] = {
        {"one two three", fits, true, {"one two", "three"}},
        {"one two three", fits, false, {"one two three"}},
        {"one\ntwo three", 1000, true, {"one", "two three"}},
        {"one   two", Width("one", 40) + 1, true, {"one", "two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Text* t = MakeText({c.width, 500}, c.text);
        t->SetFontSize(40);
        t->enableWordWrapping = c.wrap;
        EXPECT_EQ(Lines(t->layout()), c.lines);
        GameObject::DestroyImmediate(&t->gameObject());
    }

    // A word longer than the box is cut where it stops fitting, and every line then fits.
    const float narrow = Width("abcd", 40) + 1;
    Text* t = MakeText({narrow, 500}, "abcdefghij");
    t->SetFontSize(40);
    auto lines = Lines(t->layout());
    // Four letters fit at most about once a line, so ten need at least three lines. The exact
    // count depends on the letter widths and is left open.
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(Width(l, 40), narrow);
        joined += l;
    }
    // Joining the pieces shows that no letter is lost, doubled or replaced by a hyphen at a cut.
    EXPECT_EQ(joined, "abcdefghij");
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    Text* t = MakeText({300, 120}, "Auto sized label text");
    t->enableAutoSizing = true;
    t->fontSizeMin = 10;
    t->fontSizeMax = 100;
    // Reading the size is enough to have it worked out, with no rebuild call in between. The
    // chosen size has to lie strictly between the limits, or the checks below would only show the
    // clamping.
    int chosen = static_cast<int>(t->fontSize());
    EXPECT_GT(chosen, 10);
    EXPECT_LT(chosen, 100);
    TextSettings st;
    st.font = font.get();
    Rect box = t->rectTransform()->rect();
    st.fontSize = static_cast<float>(chosen);
    EXPECT_TRUE(LayoutText(t->text(), st, box).fits);
    // One size larger must fail in the same box, which together with the check above makes the
    // chosen size the largest whole one that fits.
    st.fontSize = static_cast<float>(chosen + 1);
    EXPECT_FALSE(LayoutText(t->text(), st, box).fits);

    // A larger box gives a larger size; one nothing fits in gives the minimum.
    t->rectTransform()->SetSizeDelta({600, 240});
    EXPECT_GT(t->fontSize(), chosen);
    t->rectTransform()->SetSizeDelta({20, 5});
    EXPECT_EQ(t->fontSize(), 10);
}

// Tags that are understood leave no glyph, so the indices count only what is drawn: r, e and d are
// 0 to 2, the blank is 3 and the sprite is 4. The asset list has one sprite, so sprite 3 does not
// exist and its tag vanishes without a trace, while the bold tag stays as plain text.
TEST_F(TextTest, RichTextTagsColourAndInlineSprites) {
    Text* t = MakeText({2000, 200}, "<color=#FF000080>red</color> <sprite=0> <sprite=3><b>");
    t->SetFontSize(40);
    t->SetColor({0, 0, 1, 1});
    t->spriteAsset.push_back(Sprite::FromTexture(Texture::Solid(Color::White(), 20, 10)));
    const TextLayoutResult& r = t->layout();
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"red [sprite0] <b>"}));
    // The last two hex digits of the tag are its alpha: 80 in hex is 128 of 255.
    EXPECT_EQ(r.glyphs[0].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.glyphs[4].color.a, 1) << "the text colour's alpha comes back after </color>";
    EXPECT_EQ(r.glyphs[3].color, Color(0, 0, 1, 1));
    const TextGlyph& sprite = r.glyphs[4];
    ASSERT_TRUE(sprite.isSprite);
    // The texture is 20 by 10, so the sprite is drawn twice as wide as its height, plus a gap of a
    // twentieth of the height. A height of 40 would advance the pen by 80 + 2 = 82.
    EXPECT_NEAR(sprite.advance, 2 * sprite.height + 0.05f * sprite.height, 1e-3) << "twice as wide as tall";

    t->richText = false;
    EXPECT_EQ(Lines(t->layout())[0], "<color=#FF000080>red</color> <sprite=0> <sprite=3><b>");
}

// The box starts far too small, so the fitter has to ask for the width the text would like, not
// the width it has. A result slightly too narrow would wrap the text, which the line count
// catches. One line is as tall as ascent plus descent, with no line gap added.
TEST_F(TextTest, PreferredSizeLetsABoxFitItsText) {
    Text* t = MakeText({10, 10}, "Fits exactly");
    t->SetFontSize(50);
    auto* fitter = t->gameObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = FitMode::PreferredSize;
    fitter->verticalFit = FitMode::PreferredSize;
    LayoutRebuilder::ForceRebuildLayoutImmediate(t->rectTransform());
    EXPECT_NEAR(t->rectTransform()->rect().width, Width("Fits exactly", 50), 0.01);
    EXPECT_EQ(t->lineCount(), 1);
    Font::Metrics m = font->metrics(50);
    EXPECT_NEAR(t->rectTransform()->rect().height, m.ascent + m.descent, 0.01);
}

TEST_F(TextTest, GlyphCheckAndCache) {
    EXPECT_TRUE(font->HasGlyph(U'A'));
    EXPECT_TRUE(font->HasGlyphs("Horse 7 \u00e9"));
    EXPECT_FALSE(font->HasGlyph(U'\u4e2d')) << "no CJK in DejaVu Sans";
    // The byte ff never occurs in valid UTF-8, so a string holding it fails the check even though
    // its letters are present.
    EXPECT_FALSE(font->HasGlyphs("ok\xff"));
    // The count is compared with its earlier value because the font may already hold glyphs. Two
    // requests for the same size and letter add one entry. A size and letter already asked for
    // elsewhere would add none, so this pair must be new to the font here.
    std::size_t before = font->cachedGlyphCount();
    font->GlyphInfo(33, U'Q');
    font->GlyphInfo(33, U'Q');
    EXPECT_EQ(font->cachedGlyphCount(), before + 1);
    const Font::Glyph& g = font->RasterGlyph(33, U'Q');
    EXPECT_GE(g.page, 0);
    EXPECT_FALSE(g.pixels.empty());
    // Comparing addresses rather than contents shows that the second call returned the stored
    // glyph instead of drawing an equal one.
    EXPECT_EQ(&font->RasterGlyph(33, U'Q'), &g) << "drawn once, then reused";
}

// A ring is rebuilt here the slow way, from the glyph's own pixels, and compared with the one the
// font made.
TEST_F(TextTest, AGlyphsRingIsItsCopiesBlendedOneOverAnother) {
    // The ring's pixels against copies of the glyph laid in canvas units around the pen, each read
    // between its pixels and blended over the ones before: placed by left and top as the glyph is.
    struct Case {
        int size;
        char32_t codepoint;
        Font::Ring ring;
    };
    // The cases vary the inner half ring, the strength of each copy and a fractional width. Most
    // copies land between pixels, so the blending between pixel centres is tested as well.
    const Case cases[] = {
        {60, U'R', {5, true, 1}}, {33, U'g', {4, false, 0.4f}}, {48, U'W', {2.3f, false, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.codepoint));
        // Taken by value, so it stays usable whatever the ring calls below do to the font's store.
        const Font::Glyph plain = font->RasterGlyph(c.size, c.codepoint);
        const Font::Glyph& ring = font->RingGlyph(c.size, c.codepoint, c.ring);
        ASSERT_GE(ring.page, 0);
        EXPECT_EQ(&font->RingGlyph(c.size, c.codepoint, c.ring), &ring) << "made once";
        Texture* glyphs = font->page(plain.page);
        Texture* rings = font->page(ring.page);
        ASSERT_TRUE(glyphs && rings);
        // The glyph's alpha at a point (x right, y up from the pen), between pixel centres.
        auto pixel = [&](int i, int j) {
            if (i < 0 || j < 0 || i >= plain.pixels.width || j >= plain.pixels.height)
                return 0.0f;
            return static_cast<float>(glyphs->PixelAt(static_cast<int>(plain.pixels.x) + i,
                                                      static_cast<int>(plain.pixels.y) + j) >>
                                      24) /
                   255.0f;
        };
        // Turns a point with y up into pixel positions with y down, then weighs the four nearest
        // pixels. The half moves the origin to a pixel centre: with left at 3, an x of 3.5 reads
        // column 0 alone, while an x of 4 takes half of column 0 and half of column 1.
        auto glyphAt = [&](float x, float y) {
            const float u = x - plain.left - 0.5f, v = plain.top - y - 0.5f;
            const int i = static_cast<int>(std::floor(u)), j = static_cast<int>(std::floor(v));
            const float fu = u - static_cast<float>(i), fv = v - static_cast<float>(j);
            return (1 - fu) * (1 - fv) * pixel(i, j) + fu * (1 - fv) * pixel(i + 1, j) +
                   (1 - fu) * fv * pixel(i, j + 1) + fu * fv * pixel(i + 1, j + 1);
        };
        // Twelve copies lie 30 degrees apart on the full radius, and twelve more on half of it
        // when the half ring is on. A radius of zero adds none.
        std::vector<Vec2> offsets;
        for (float r : {c.ring.width, c.ring.halfRing ? c.ring.width / 2 : 0.0f})
            for (int k = 0; r > 0 && k < 12; ++k)
                offsets.push_back({r * std::cos(k * 3.14159265f / 6), r * std::sin(k * 3.14159265f / 6)});
        // Multiplies what each copy lets through and takes the rest as the alpha. Two copies of
        // strength 0.4 over a solid part give 1 - 0.6 * 0.6 = 0.64. The copies share one colour,
        // so their order does not matter.
        auto expected = [&](float x, float y) {
            float under = 1;
            for (Vec2 o : offsets)
                under *= 1 - c.ring.copyAlpha * glyphAt(x - o.x, y - o.y);
            return 1 - under;
        };
        int worst = 0;
        float outside = 0;
        const int w = static_cast<int>(ring.pixels.width), h = static_cast<int>(ring.pixels.height);
        // The loops run one pixel past each side of the ring, and that border goes into the
        // outside check instead of being read from the page. Anything there must round to zero, or
        // the ring would be cut off at its edge.
        for (int j = -1; j <= h; ++j)
            for (int i = -1; i <= w; ++i) {
                const float want = expected(ring.left + static_cast<float>(i) + 0.5f,
                                            ring.top - static_cast<float>(j) - 0.5f);
                if (i < 0 || j < 0 || i == w || j == h) {
                    outside = std::max(outside, want);
                    continue;
                }
                const int got = static_cast<int>(rings->PixelAt(static_cast<int>(ring.pixels.x) + i,
                                                                static_cast<int>(ring.pixels.y) + j) >>
                                                 24);
                worst = std::max(worst, std::abs(got - static_cast<int>(std::lround(want * 255))));
            }
        // One step of 255 is allowed for rounding.
        EXPECT_LE(worst, 1);
        EXPECT_LT(outside, 0.5f / 255) << "the ring fits its pixels";
    }
}

TEST_F(TextTest, AnOutlineAndAShadowAreDrawnUnderTheLettersAndFadeWithThem) {
    Text* t = MakeText({600, 200}, "AB");
    t->SetFontSize(60);
    t->SetColor(Color::FromBytes(255, 255, 255, 128));
    struct Quad {
        Texture* texture;
        Vec2 corner;
        Color color;
    };
    // Collects the first corner, colour and texture of each quad, four vertices at a time. Batches
    // are walked in mesh order, so the list also gives the drawing order.
    auto quads = [&] {
        UIMesh mesh;
        t->PopulateMesh(mesh);
        std::vector<Quad> out;
        for (std::size_t b = 0; b < mesh.batchCount(); ++b)
            for (std::size_t i = 0; i < mesh.batch(b).vertices.size(); i += 4)
                out.push_back({mesh.batch(b).texture, mesh.batch(b).vertices[i].position,
                               mesh.batch(b).vertices[i].color});
        return out;
    };
    ASSERT_EQ(quads().size(), 2u) << "plain text: one quad a letter";

    t->outlineWidth = 4;
    t->outlineColor = Color::FromBytes(20, 10, 40);
    t->shadowColor = Color::FromBytes(0, 0, 0, 100);
    t->shadowOffset = {0, -6};
    std::vector<Quad> q = quads();
    // One quad a letter each for the shadow, the outline and, last and so on top, the face.
    ASSERT_EQ(q.size(), 6u);
    EXPECT_EQ(q[4].color, t->color());
    EXPECT_EQ(q[5].color, t->color());
    // The shadow is the outline's ring moved by its offset, fainter; both take the text's alpha.
    EXPECT_NEAR(q[0].corner.x, q[2].corner.x, 1e-3f);
    EXPECT_NEAR(q[0].corner.y, q[2].corner.y - 6, 1e-3f);
    EXPECT_NEAR(q[2].color.r, 20 / 255.0f, 1e-3f);
    // The vertex alpha is the text's alone, even for the shadow. With an outline present the
    // shadow's faintness is already in its ring's pixels, and applying it here too would count it
    // twice.
    for (int i : {0, 2})
        EXPECT_NEAR(q[static_cast<std::size_t>(i)].color.a, 128 / 255.0f, 1e-3f);
    // The shadow's copies each take the share of its alpha that adds up to it about five deep.
    const float each = 1 - std::pow(1 - 100 / 255.0f, 0.2f);
    // This reference is still read after the two font calls that follow, so glyphs already stored
    // must stay where they are when more are added.
    const Font::Glyph& shadowA = font->RingGlyph(60, U'A', {4, false, each});
    const Font::Glyph& outlineA = font->RingGlyph(60, U'A', {4, true, 1});
    const float faceLeft = font->RasterGlyph(60, U'A').left;
    // The quads of one letter share a pen position, so it cancels in the difference and only the
    // distance between the two left edges remains.
    EXPECT_NEAR(q[0].corner.x - q[4].corner.x, shadowA.left - faceLeft, 1e-3f);
    EXPECT_EQ(q[0].texture, font->page(shadowA.page));
    EXPECT_NEAR(q[2].corner.x - q[4].corner.x, outlineA.left - faceLeft, 1e-3f);
    // A shadow without an outline is the letters once more.
    t->outlineWidth = 0;
    q = quads();
    ASSERT_EQ(q.size(), 4u);
    // With no ring to carry the faintness, the vertex takes both alphas: about 0.392 * 0.502 =
    // 0.197.
    EXPECT_NEAR(q[0].color.a, 100 / 255.0f * 128 / 255.0f, 1e-3f);
    // Neither changes where the letters go.
    EXPECT_EQ(t->layout().width, Width("AB", 60));
}

}  // namespace
}  // namespace engine
