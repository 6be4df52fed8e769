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
    const float fits = Width("one two", 40) + 1;
    struct Case {
        const char* text;
        float width;
        bool wrap;
        std::vector<std::string> lines;
    };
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
    ASSERT_GE(lines.size(), 3u);
    std::string joined;
    for (auto& l : lines) {
        EXPECT_LE(Width(l, 40), narrow);
        joined += l;
    }
    EXPECT_EQ(joined, "abcdefghij");
}

TEST_F(TextTest, AutoSizeTakesTheLargestSizeThatFits) {
    Text* t = MakeText({300, 120}, "Auto sized label text");
    t->enableAutoSizing = true;
    t->fontSizeMin = 10;
    t->fontSizeMax = 100;
    int chosen = static_cast<int>(t->fontSize());
    EXPECT_GT(chosen, 10);
    EXPECT_LT(chosen, 100);
    TextSettings st;
    st.font = font.get();
    Rect box = t->rectTransform()->rect();
    st.fontSize = static_cast<float>(chosen);
    EXPECT_TRUE(LayoutText(t->text(), st, box).fits);
    st.fontSize = static_cast<float>(chosen + 1);
    EXPECT_FALSE(LayoutText(t->text(), st, box).fits);

    // A larger box gives a larger size; one nothing fits in gives the minimum.
    t->rectTransform()->SetSizeDelta({600, 240});
    EXPECT_GT(t->fontSize(), chosen);
    t->rectTransform()->SetSizeDelta({20, 5});
    EXPECT_EQ(t->fontSize(), 10);
}

TEST_F(TextTest, RichTextTagsColourAndInlineSprites) {
    Text* t = MakeText({2000, 200}, "<color=#FF000080>red</color> <sprite=0> <sprite=3><b>");
    t->SetFontSize(40);
    t->SetColor({0, 0, 1, 1});
    t->spriteAsset.push_back(Sprite::FromTexture(Texture::Solid(Color::White(), 20, 10)));
    const TextLayoutResult& r = t->layout();
    EXPECT_EQ(Lines(r), (std::vector<std::string>{"red [sprite0] <b>"}));
    EXPECT_EQ(r.glyphs[0].color, Color(1, 0, 0, 128 / 255.0f));
    EXPECT_EQ(r.glyphs[4].color.a, 1) << "the text colour's alpha comes back after </color>";
    EXPECT_EQ(r.glyphs[3].color, Color(0, 0, 1, 1));
    const TextGlyph& sprite = r.glyphs[4];
    ASSERT_TRUE(sprite.isSprite);
    EXPECT_NEAR(sprite.advance, 2 * sprite.height + 0.05f * sprite.height, 1e-3) << "twice as wide as tall";

    t->richText = false;
    EXPECT_EQ(Lines(t->layout())[0], "<color=#FF000080>red</color> <sprite=0> <sprite=3><b>");
}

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
    EXPECT_FALSE(font->HasGlyphs("ok\xff"));
    std::size_t before = font->cachedGlyphCount();
    font->GlyphInfo(33, U'Q');
    font->GlyphInfo(33, U'Q');
    EXPECT_EQ(font->cachedGlyphCount(), before + 1);
    const Font::Glyph& g = font->RasterGlyph(33, U'Q');
    EXPECT_GE(g.page, 0);
    EXPECT_FALSE(g.pixels.empty());
    EXPECT_EQ(&font->RasterGlyph(33, U'Q'), &g) << "drawn once, then reused";
}

TEST_F(TextTest, AnOutlineAndAShadowAreDrawnUnderTheLettersAndFadeWithThem) {
    Text* t = MakeText({600, 200}, "AB");
    t->SetFontSize(60);
    t->SetColor(Color::FromBytes(255, 255, 255, 128));
    auto quads = [&](std::vector<Color>* colours) {
        UIMesh mesh;
        t->PopulateMesh(mesh);
        std::size_t n = 0;
        for (std::size_t b = 0; b < mesh.batchCount(); ++b)
            for (std::size_t i = 0; i < mesh.batch(b).vertices.size(); i += 4, ++n)
                if (colours)
                    colours->push_back(mesh.batch(b).vertices[i].color);
        return n;
    };
    ASSERT_EQ(quads(nullptr), 2u) << "plain text: one quad a letter";

    t->outlineWidth = 4;
    t->outlineColor = Color::FromBytes(20, 10, 40);
    t->shadowColor = Color::FromBytes(0, 0, 0, 100);
    t->shadowOffset = {0, -6};
    std::vector<Color> colours;
    const std::size_t n = quads(&colours);
    // A ring of twelve for the shadow, twelve and twelve more for the outline, then the face.
    ASSERT_EQ(n, 2u * (12 + 12 + 12 + 1));
    // The face comes last, so it lies on top, in its own colour.
    EXPECT_EQ(colours[n - 1], t->color());
    EXPECT_EQ(colours[n - 2], t->color());
    // The outline takes the text's alpha; the shadow's copies add up to about its own alpha.
    const Color outline = colours[n - 3];
    EXPECT_NEAR(outline.r, 20 / 255.0f, 1e-3f);
    EXPECT_NEAR(outline.a, 128 / 255.0f, 1e-3f);
    const float each = colours.front().a / (128 / 255.0f);
    EXPECT_NEAR(1 - std::pow(1 - each, 5.0f), 100 / 255.0f, 1e-3f);
    // Neither changes where the letters go.
    EXPECT_EQ(t->layout().width, Width("AB", 60));
}

}  // namespace
}  // namespace engine
