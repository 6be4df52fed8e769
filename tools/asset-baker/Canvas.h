#pragma once
// A small vector painter for baking sprites: shapes are signed-distance functions (pixels, negative
// inside) filled with solid colours or gradients, anti-aliased over one pixel, composited in
// premultiplied floating point. Text comes from SDL_ttf glyphs used as masks.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

struct SDL_Surface;

namespace bake {

struct V2 {
    float x = 0, y = 0;
    constexpr V2() = default;
    constexpr V2(float x_, float y_) : x(x_), y(y_) {}
    constexpr V2 operator+(V2 o) const { return {x + o.x, y + o.y}; }
    constexpr V2 operator-(V2 o) const { return {x - o.x, y - o.y}; }
    constexpr V2 operator*(float s) const { return {x * s, y * s}; }
    constexpr V2 operator/(float s) const { return {x / s, y / s}; }
};
inline float Dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Len(V2 a) {
    return std::sqrt(Dot(a, a));
}
inline V2 Rotate(V2 p, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
};
Color Hex(const char* text, float alpha = 1);
inline Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// k > 0 towards white, k < 0 towards black.
inline Color Shade(Color c, float k) {
    Color t = k > 0 ? Color{1, 1, 1, c.a} : Color{0, 0, 0, c.a};
    return Mix(c, t, std::fabs(k));
}
inline Color Alpha(Color c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}

// Colour stops at positions 0..1.
struct Stops {
    std::vector<std::pair<float, Color>> s;
    Stops(std::initializer_list<std::pair<float, Color>> l) : s(l) {}
    Color At(float t) const {
        if (t <= s.front().first)
            return s.front().second;
        for (std::size_t i = 1; i < s.size(); ++i)
            if (t <= s[i].first) {
                float span = s[i].first - s[i - 1].first;
                return Mix(s[i - 1].second, s[i].second, span > 0 ? (t - s[i - 1].first) / span : 1);
            }
        return s.back().second;
    }
};

struct Solid {
    Color c;
    Color operator()(V2) const { return c; }
};
struct Linear {
    V2 a, b;
    Stops stops;
    Color operator()(V2 p) const {
        V2 d = b - a;
        float t = Dot(p - a, d) / std::max(1e-6f, Dot(d, d));
        return stops.At(t);
    }
};
struct Radial {
    V2 c;
    float r;
    Stops stops;
    Color operator()(V2 p) const { return stops.At(Len(p - c) / std::max(1e-6f, r)); }
};

// Signed distances.
namespace sdf {
inline float Circle(V2 p, V2 c, float r) {
    return Len(p - c) - r;
}
inline float Box(V2 p, V2 c, V2 half, float radius = 0) {
    radius = std::min({radius, half.x, half.y});
    V2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
    V2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return Len(outside) + std::min(std::max(q.x, q.y), 0.0f) - radius;
}
inline float Ellipse(V2 p, V2 c, V2 r) {
    V2 q{(p.x - c.x) / r.x, (p.y - c.y) / r.y};
    float k = Len(q);
    return (k - 1) * std::min(r.x, r.y);
}
inline float Segment(V2 p, V2 a, V2 b, float r) {
    V2 pa = p - a, ba = b - a;
    float h = std::clamp(Dot(pa, ba) / std::max(1e-6f, Dot(ba, ba)), 0.0f, 1.0f);
    return Len(pa - ba * h) - r;
}
float Polygon(V2 p, const std::vector<V2>& v);
inline float Union(float a, float b) {
    return std::min(a, b);
}
inline float Intersect(float a, float b) {
    return std::max(a, b);
}
inline float Subtract(float a, float b) {
    return std::max(a, -b);
}
// Smooth union, for blobby organic shapes.
inline float SmoothUnion(float a, float b, float k) {
    float h = std::clamp(0.5f + 0.5f * (b - a) / k, 0.0f, 1.0f);
    return b + (a - b) * h - k * h * (1 - h);
}
}  // namespace sdf

std::vector<V2> StarPoints(V2 c, float outer, float inner, int points, float rotation = -1.5707963f);
std::vector<V2> RegularPolygon(V2 c, float r, int sides, float rotation = -1.5707963f);

struct Box {
    float x0, y0, x1, y1;
};

struct TextStyle {
    std::string font = "DejaVuSans-Bold.ttf";
    int size = 32;
    Color top = Hex("#FFFFFF");
    Color bottom = Hex("#FFFFFF");
    Color outline = Hex("#000000", 0);
    int outlinePx = 0;
    V2 shadow{0, 0};
    Color shadowColor = Hex("#000000", 0.35f);
    float maxWidth = 0;  // shrink to fit when > 0
};

class Canvas {
public:
    Canvas(int w, int h) : _w(w), _h(h), _px(static_cast<std::size_t>(w) * h * 4, 0.0f) {}
    int w() const { return _w; }
    int h() const { return _h; }
    Box bounds() const { return {0, 0, static_cast<float>(_w), static_cast<float>(_h)}; }

    // Paints paint(p) (straight alpha) where sdf(p) < 0, inside the box.
    template <class Sdf, class Paint>
    void Fill(const Box& box, Sdf&& shape, Paint&& paint) {
        int x0 = std::max(0, static_cast<int>(std::floor(box.x0)) - 1);
        int y0 = std::max(0, static_cast<int>(std::floor(box.y0)) - 1);
        int x1 = std::min(_w, static_cast<int>(std::ceil(box.x1)) + 1);
        int y1 = std::min(_h, static_cast<int>(std::ceil(box.y1)) + 1);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                V2 p{x + 0.5f, y + 0.5f};
                float d = shape(p);
                float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
                if (cover <= 0)
                    continue;
                Blend(x, y, paint(p), cover);
            }
    }
    template <class Sdf>
    void Fill(const Box& box, Sdf&& shape, Color c) {
        Fill(box, std::forward<Sdf>(shape), Solid{c});
    }
    // A band of the given width along the shape's edge (centred on it).
    template <class Sdf, class Paint>
    void Stroke(const Box& box, Sdf&& shape, float width, Paint&& paint) {
        Box grown{box.x0 - width, box.y0 - width, box.x1 + width, box.y1 + width};
        Fill(
            grown, [&](V2 p) { return std::fabs(shape(p)) - width * 0.5f; }, std::forward<Paint>(paint));
    }
    template <class Sdf>
    void Stroke(const Box& box, Sdf&& shape, float width, Color c) {
        Stroke(box, std::forward<Sdf>(shape), width, Solid{c});
    }
    // Outline outside the shape only (a cartoon border that does not eat into the fill).
    template <class Sdf>
    void Outline(const Box& box, Sdf&& shape, float width, Color c) {
        Box grown{box.x0 - width, box.y0 - width, box.x1 + width, box.y1 + width};
        Fill(
            grown, [&](V2 p) { return shape(p) - width; }, Solid{c});
    }

    void Blend(int x, int y, Color c, float cover) {
        float a = c.a * cover;
        if (a <= 0)
            return;
        float* d = &_px[(static_cast<std::size_t>(y) * _w + x) * 4];
        float k = 1 - a;
        d[0] = c.r * a + d[0] * k;
        d[1] = c.g * a + d[1] * k;
        d[2] = c.b * a + d[2] * k;
        d[3] = a + d[3] * k;
    }
    // Draws another canvas over this one at (x, y), optionally tinted and faded.
    void Draw(const Canvas& src, int x, int y, float alpha = 1);
    // The alpha of this canvas blurred and filled with one colour (drop shadows and glows).
    Canvas Silhouette(Color c, float blurRadius) const;
    void Blur(float radius);
    // Multiplies colour by a factor (keeps alpha).
    void Tint(Color c);

    // Text centred on (cx, cy); returns its drawn width.
    float Text(const std::string& text, float cx, float cy, const TextStyle& style);

    float* pixel(int x, int y) { return &_px[(static_cast<std::size_t>(y) * _w + x) * 4]; }
    const float* pixel(int x, int y) const { return &_px[(static_cast<std::size_t>(y) * _w + x) * 4]; }
    // Straight-alpha RGBA bytes.
    std::vector<unsigned char> Bytes() const;
    SDL_Surface* ToSurface() const;

private:
    int _w, _h;
    std::vector<float> _px;  // premultiplied RGBA
};

// Fonts are looked up in the DejaVu folder.
void SetFontDir(const std::string& dir);
void CloseFonts();

}  // namespace bake
