#include "engine/render/KeptFrame.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {
namespace {

enum class Kind : std::uint8_t { Clear, Fill, Geometry, Copy };

struct Call {
    Kind kind = Kind::Clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_Color color{};  // a clear's or fill's colour; a copy's alpha
    SDL_Texture* texture = nullptr;
    std::uint64_t serial = 0;  // which of the textures made at that address
    std::uint64_t revision = 0;
    bool clipped = false;
    SDL_Rect clip{};
    SDL_FRect rect{};  // a fill's rectangle, a copy's destination
    std::uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    SDL_Rect box{};  // the pixels it can touch
    // Drawn in part (clipped), it gives the pixels the whole would have there.
    bool exact = true;
    std::uint64_t hash = 0;
};

struct Frame {
    std::vector<Call> calls;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        calls.clear();
        vertices.clear();
        indices.clear();
    }
};

// The textures calls have used: a serial for each address, and the frame that last used it.
struct Mark {
    std::uint64_t serial = 0;
    std::uint64_t frame = 0;
};

struct Target {
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    SDL_Rect viewport{};
    bool operator==(const Target& o) const {
        return renderer == o.renderer && width == o.width && height == o.height &&
               std::memcmp(&viewport, &o.viewport, sizeof viewport) == 0;
    }
};

constexpr std::size_t kMostPlaces = 8;
// Calls looked ahead for the two frames to agree again after a difference.
constexpr std::size_t kLookAhead = 32;
// Past this share of the screen drawing it all costs no more than the places.
constexpr double kMostShare = 0.5;

struct State {
    bool on = false;
    bool check = false;
    Frame now, last;
    bool lastValid = false;
    // This frame's calls are drawn as they come (a texture they use went mid-frame).
    bool asItGoes = false;
    SDL_Renderer* renderer = nullptr;
    std::optional<SDL_Rect> clip;  // window pixels
    std::unordered_map<SDL_Texture*, Mark> marks;
    std::uint64_t nextSerial = 1;
    std::uint64_t frame = 1;
    Target target;
    // The window's pixels, which no call reaches past, as measured for the frame `boundFrame`.
    SDL_Rect bound{};
    std::uint64_t boundFrame = 0;
    KeptFrame::Counts counts;
};
State& S() {
    static State s;
    return s;
}

bool Empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}
// Empty (all zero) where they do not meet.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    return SDL_IntersectRect(&a, &b, &out) ? out : SDL_Rect{};
}
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect out{};
    SDL_UnionRect(&a, &b, &out);
    return out;
}
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return SDL_HasIntersection(&a, &b);
}
bool Inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
long long Area(const SDL_Rect& r) {
    return Empty(r) ? 0 : static_cast<long long>(r.w) * r.h;
}
// Whole pixels around a float rectangle, with a pixel's margin where edges are rounded; everywhere
// for a rectangle that is not a number.
SDL_Rect Around(float x0, float y0, float x1, float y1, int margin) {
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return {-1000000, -1000000, 2000000, 2000000};
    auto lo = [&](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e6f, 1e6f)) - margin; };
    auto hi = [&](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e6f, 1e6f)) + margin; };
    const int left = lo(x0), top = lo(y0);
    return {left, top, hi(x1) - left, hi(y1) - top};
}
bool Whole(float v) {
    return v == std::floor(v);
}

std::uint64_t Mix(std::uint64_t h, const void* data, std::size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        h = (h ^ p[i]) * 1099511628211ull;
    return h;
}

Target Measure(SDL_Renderer* r) {
    Target t;
    t.renderer = r;
    SDL_GetRendererOutputSize(r, &t.width, &t.height);
    SDL_RenderGetViewport(r, &t.viewport);
    return t;
}

// The serial of the texture at an address, marked as used by this frame.
std::uint64_t SerialOf(SDL_Texture* texture) {
    if (!texture)
        return 0;
    State& s = S();
    auto [it, made] = s.marks.try_emplace(texture);
    if (made)
        it->second.serial = s.nextSerial++;
    it->second.frame = s.frame;
    return it->second.serial;
}

// Hands the call to SDL (its clip is the caller's); a clear limited to `place` fills it.
void Submit(SDL_Renderer* r, const Call& c, const SDL_Vertex* vertices, const int* indices,
            const SDL_Rect* place = nullptr) {
    switch (c.kind) {
        case Kind::Clear:
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            if (place) {
                SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
                SDL_RenderFillRect(r, place);
            } else {
                SDL_RenderClear(r);
            }
            break;
        case Kind::Fill:
            SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_SetRenderDrawColor(r, c.color.r, c.color.g, c.color.b, c.color.a);
            SDL_RenderFillRectF(r, &c.rect);
            break;
        case Kind::Geometry:
            if (c.texture)
                SDL_SetTextureBlendMode(c.texture, c.blend);
            else
                SDL_SetRenderDrawBlendMode(r, c.blend);
            SDL_RenderGeometry(r, c.texture, vertices, static_cast<int>(c.vertexCount),
                               c.indexCount ? indices : nullptr, static_cast<int>(c.indexCount));
            break;
        case Kind::Copy: {
            SDL_BlendMode own = SDL_BLENDMODE_BLEND;
            SDL_GetTextureBlendMode(c.texture, &own);
            SDL_SetTextureBlendMode(c.texture, c.blend);
            SDL_SetTextureAlphaMod(c.texture, c.color.a);
            SDL_RenderCopyF(r, c.texture, nullptr, &c.rect);
            SDL_SetTextureAlphaMod(c.texture, 255);
            SDL_SetTextureBlendMode(c.texture, own);
            break;
        }
    }
}

class Drawer {
public:
    explicit Drawer(SDL_Renderer* r) : _r(r) {
        SDL_RenderGetScale(r, &_sx, &_sy);
        SDL_RenderSetScale(r, 1, 1);
    }
    ~Drawer() {
        SDL_RenderSetClipRect(_r, nullptr);
        SDL_RenderSetScale(_r, _sx, _sy);
    }
    Drawer(const Drawer&) = delete;
    Drawer& operator=(const Drawer&) = delete;

    // The call, limited to `place` when given.
    void Draw(const Frame& f, const Call& c, const SDL_Rect* place) {
        SDL_Rect clip{};
        bool clipped = c.clipped;
        if (place) {
            if (c.kind != Kind::Clear && !Overlap(c.box, *place))
                return;
            clip = c.clipped ? Intersect(c.clip, *place) : *place;
            if (Empty(clip))
                return;
            clipped = true;
        } else {
            clip = c.clip;
        }
        SDL_RenderSetClipRect(_r, clipped ? &clip : nullptr);
        Submit(_r, c, f.vertices.data() + c.firstVertex, f.indices.data() + c.firstIndex, place);
    }

private:
    SDL_Renderer* _r;
    float _sx = 1, _sy = 1;
};

void DrawAll(SDL_Renderer* r, const Frame& f, const SDL_Rect* place) {
    Drawer d(r);
    for (const Call& c : f.calls)
        d.Draw(f, c, place);
}

bool Same(const Frame& fa, const Call& a, const Frame& fb, const Call& b) {
    if (a.hash != b.hash || a.kind != b.kind || a.blend != b.blend || a.texture != b.texture ||
        a.serial != b.serial || a.revision != b.revision || a.clipped != b.clipped ||
        a.vertexCount != b.vertexCount || a.indexCount != b.indexCount ||
        std::memcmp(&a.color, &b.color, sizeof a.color) != 0 ||
        std::memcmp(&a.rect, &b.rect, sizeof a.rect) != 0 || std::memcmp(&a.box, &b.box, sizeof a.box) != 0 ||
        (a.clipped && std::memcmp(&a.clip, &b.clip, sizeof a.clip) != 0))
        return false;
    return std::memcmp(fa.vertices.data() + a.firstVertex, fb.vertices.data() + b.firstVertex,
                       a.vertexCount * sizeof(SDL_Vertex)) == 0 &&
           std::memcmp(fa.indices.data() + a.firstIndex, fb.indices.data() + b.firstIndex,
                       a.indexCount * sizeof(int)) == 0;
}

// The places to draw again, few and apart: a box that meets one grows it, and past the most places
// the two that make the smallest union become one.
void AddPlace(std::vector<SDL_Rect>& places, SDL_Rect box) {
    if (Empty(box))
        return;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < places.size(); ++i)
            if (Overlap(places[i], box)) {
                box = Union(places[i], box);
                places.erase(places.begin() + static_cast<std::ptrdiff_t>(i));
                merged = true;
                break;
            }
    }
    places.push_back(box);
    while (places.size() > kMostPlaces) {
        std::size_t bi = 0, bj = 1;
        long long best = -1;
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j) {
                const long long grown = Area(Union(places[i], places[j])) - Area(places[i]) - Area(places[j]);
                if (best < 0 || grown < best) {
                    best = grown;
                    bi = i;
                    bj = j;
                }
            }
        const SDL_Rect joined = Union(places[bi], places[bj]);
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(bj));
        places.erase(places.begin() + static_cast<std::ptrdiff_t>(bi));
        AddPlace(places, joined);
    }
}

// The places where the frames differ: the boxes of the calls that are not in both, in order.
std::vector<SDL_Rect> Differences(const Frame& was, const Frame& is) {
    std::vector<SDL_Rect> places;
    const std::size_t n = was.calls.size(), m = is.calls.size();
    std::size_t i = 0, j = 0;
    auto same = [&](std::size_t a, std::size_t b) { return Same(was, was.calls[a], is, is.calls[b]); };
    while (i < n && j < m) {
        if (same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        bool found = false;
        for (std::size_t d = 1; d <= kLookAhead && !found; ++d) {
            if (j + d < m && same(i, j + d)) {
                for (std::size_t k = j; k < j + d; ++k)
                    AddPlace(places, is.calls[k].box);
                j += d;
                found = true;
            } else if (i + d < n && same(i + d, j)) {
                for (std::size_t k = i; k < i + d; ++k)
                    AddPlace(places, was.calls[k].box);
                i += d;
                found = true;
            }
        }
        if (!found) {
            AddPlace(places, was.calls[i++].box);
            AddPlace(places, is.calls[j++].box);
        }
    }
    for (; i < n; ++i)
        AddPlace(places, was.calls[i].box);
    for (; j < m; ++j)
        AddPlace(places, is.calls[j].box);
    return places;
}

// Grows the places over every call that must be drawn whole and meets one only in part. False when
// that does not settle.
bool TakeWholeCalls(const Frame& f, std::vector<SDL_Rect>& places) {
    for (int round = 0; round < 8; ++round) {
        bool grown = false;
        for (const Call& c : f.calls) {
            if (c.exact)
                continue;
            for (const SDL_Rect& p : places)
                if (Overlap(c.box, p) && !Inside(c.box, p)) {
                    AddPlace(places, c.box);
                    grown = true;
                    break;
                }
        }
        if (!grown)
            return true;
    }
    return false;
}

// The canvas's pixels (the viewport, which is never larger than the window).
std::vector<Uint32> ReadBack(SDL_Renderer* r, const Target& t) {
    std::vector<Uint32> pixels(static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height));
    SDL_RenderFlush(r);
    SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), t.width * 4);
    return pixels;
}

// The pixels a call can touch, and whether drawing part of it gives the whole's pixels there.
void Place(Call& c, const SDL_Vertex* vertices) {
    switch (c.kind) {
        case Kind::Clear:
            c.box = S().bound;
            break;
        case Kind::Fill:
            c.box = Around(c.rect.x, c.rect.y, c.rect.x + c.rect.w, c.rect.y + c.rect.h, 1);
            break;
        case Kind::Geometry: {
            float x0 = vertices[0].position.x, x1 = x0, y0 = vertices[0].position.y, y1 = y0;
            for (std::uint32_t i = 1; i < c.vertexCount; ++i) {
                x0 = std::min(x0, vertices[i].position.x);
                x1 = std::max(x1, vertices[i].position.x);
                y0 = std::min(y0, vertices[i].position.y);
                y1 = std::max(y1, vertices[i].position.y);
            }
            c.box = Around(x0, y0, x1, y1, 1);
            break;
        }
        case Kind::Copy: {
            // Unscaled: SDL copies it pixel for pixel, clipped or not; scaled, where its source pixels
            // land depends on where the clip cuts it.
            const SDL_FRect& d = c.rect;
            int w = 0, h = 0;
            SDL_QueryTexture(c.texture, nullptr, nullptr, &w, &h);
            c.exact =
                Whole(d.x) && Whole(d.y) && d.w == static_cast<float>(w) && d.h == static_cast<float>(h);
            c.box = Around(d.x, d.y, d.x + d.w, d.y + d.h, c.exact ? 0 : 1);
            break;
        }
    }
}

// A call of this frame: drawn at once while frames are not kept, else gathered with the pixels it can
// touch (a call that can touch none is dropped).
void Take(SDL_Renderer* r, Call c, const SDL_Vertex* vertices = nullptr, const int* indices = nullptr) {
    State& s = S();
    if (!s.on) {
        Submit(r, c, vertices, indices);
        return;
    }
    s.renderer = r;
    if (s.boundFrame != s.frame) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(r, &w, &h);
        s.bound = {0, 0, w, h};
        s.boundFrame = s.frame;
    }
    if (s.clip && c.kind != Kind::Clear) {
        c.clipped = true;
        c.clip = *s.clip;
    }
    c.serial = SerialOf(c.texture);
    Place(c, vertices);
    if (c.clipped)
        c.box = Intersect(c.box, c.clip);
    c.box = Intersect(c.box, s.bound);
    if (Empty(c.box) && c.kind != Kind::Clear)
        return;
    c.firstVertex = static_cast<std::uint32_t>(s.now.vertices.size());
    c.firstIndex = static_cast<std::uint32_t>(s.now.indices.size());
    if (c.vertexCount)
        s.now.vertices.insert(s.now.vertices.end(), vertices, vertices + c.vertexCount);
    if (c.indexCount)
        s.now.indices.insert(s.now.indices.end(), indices, indices + c.indexCount);
    std::uint64_t h = 1469598103934665603ull;
    h = Mix(h, &c.kind, sizeof c.kind);
    h = Mix(h, &c.serial, sizeof c.serial);
    h = Mix(h, &c.revision, sizeof c.revision);
    h = Mix(h, &c.box, sizeof c.box);
    h = Mix(h, &c.color, sizeof c.color);
    h = Mix(h, vertices, c.vertexCount * sizeof(SDL_Vertex));
    c.hash = h;
    const Call& kept = s.now.calls.emplace_back(c);
    if (s.asItGoes) {
        Drawer d(s.renderer);
        d.Draw(s.now, kept, nullptr);
    }
}
}  // namespace

void KeptFrame::SetOn(bool on) {
    State& s = S();
    s.on = on;
    s.now.Clear();
    s.last.Clear();
    s.lastValid = false;
    s.asItGoes = false;
    s.clip.reset();
    s.marks.clear();
}

bool KeptFrame::on() {
    return S().on;
}

void KeptFrame::SetClip(SDL_Renderer* r, const SDL_Rect* logical) {
    State& s = S();
    if (!s.on) {
        SDL_RenderSetClipRect(r, logical);
        return;
    }
    if (!logical || logical->w < 0 || logical->h < 0) {
        s.clip.reset();
        return;
    }
    // As SDL takes it: scaled, then cut to whole pixels.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(r, &sx, &sy);
    s.clip = SDL_Rect{static_cast<int>(std::floor(static_cast<double>(logical->x) * sx)),
                      static_cast<int>(std::floor(static_cast<double>(logical->y) * sy)),
                      static_cast<int>(std::floor(static_cast<double>(logical->w) * sx)),
                      static_cast<int>(std::floor(static_cast<double>(logical->h) * sy))};
}

void KeptFrame::Clear(SDL_Renderer* r, SDL_Color color) {
    Take(r, Call{.kind = Kind::Clear, .color = color});
}

void KeptFrame::Fill(SDL_Renderer* r, SDL_BlendMode blend, SDL_Color color, const SDL_FRect& rect) {
    Take(r, Call{.kind = Kind::Fill, .blend = blend, .color = color, .rect = rect});
}

void KeptFrame::Geometry(SDL_Renderer* r, SDL_Texture* texture, std::uint64_t revision, SDL_BlendMode blend,
                         const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                         bool plain) {
    if (vertexCount <= 0)
        return;
    Call c{.kind = Kind::Geometry, .blend = blend, .texture = texture, .revision = revision, .exact = plain};
    c.vertexCount = static_cast<std::uint32_t>(vertexCount);
    c.indexCount = indices ? static_cast<std::uint32_t>(std::max(0, indexCount)) : 0;
    Take(r, c, vertices, indices);
}

void KeptFrame::Copy(SDL_Renderer* r, SDL_Texture* texture, SDL_BlendMode blend, Uint8 alpha,
                     const SDL_FRect& dst) {
    Take(
        r,
        Call{.kind = Kind::Copy, .blend = blend, .color = {0, 0, 0, alpha}, .texture = texture, .rect = dst});
}

void KeptFrame::Finish(SDL_Renderer* r) {
    State& s = S();
    if (!s.on)
        return;
    ++s.frame;
    if (s.now.calls.empty()) {
        s.asItGoes = false;
        return;
    }
    const Target target = Measure(r);
    if (target != s.target) {
        // A new renderer or window: its textures and pixels are new too.
        s.lastValid = false;
        if (target.renderer != s.target.renderer)
            s.marks.clear();
    }
    s.target = target;
    bool full = std::exchange(s.asItGoes, false);
    std::vector<SDL_Rect> places;
    if (!full) {
        full = !s.lastValid || s.now.calls.front().kind != Kind::Clear || s.last.calls.empty() ||
               !Same(s.last, s.last.calls.front(), s.now, s.now.calls.front());
        if (!full) {
            places = Differences(s.last, s.now);
            full = !TakeWholeCalls(s.now, places);
            long long area = 0;
            for (const SDL_Rect& p : places)
                area += Area(p);
            full = full || static_cast<double>(area) > kMostShare * static_cast<double>(target.width) *
                                                           static_cast<double>(target.height);
        }
        if (full) {
            DrawAll(r, s.now, nullptr);
            ++s.counts.full;
        } else if (places.empty()) {
            ++s.counts.unchanged;
        } else {
            for (const SDL_Rect& p : places)
                DrawAll(r, s.now, &p);
            ++s.counts.partial;
        }
        if (s.check && !full) {
            const std::vector<Uint32> kept = ReadBack(r, target);
            DrawAll(r, s.now, nullptr);
            const std::vector<Uint32> drawn = ReadBack(r, target);
            for (std::size_t i = 0; i < kept.size(); ++i)
                s.counts.mismatched += kept[i] != drawn[i];
        }
    } else {
        ++s.counts.full;
    }
    std::swap(s.now, s.last);
    s.now.Clear();
    s.lastValid = true;
}

void KeptFrame::TextureChanging(SDL_Texture* texture) {
    State& s = S();
    if (!s.on || !texture)
        return;
    auto it = s.marks.find(texture);
    if (it == s.marks.end())
        return;
    const bool usedNow = it->second.frame == s.frame;
    s.marks.erase(it);
    if (usedNow && !s.asItGoes && !s.now.calls.empty() && s.renderer) {
        // What was gathered is drawn as it stands, and the rest of the frame as it comes.
        DrawAll(s.renderer, s.now, nullptr);
        s.asItGoes = true;
    }
}

void KeptFrame::Forget() {
    S().lastValid = false;
}

void KeptFrame::SetCheck(bool on) {
    S().check = on;
}

KeptFrame::Counts KeptFrame::counts() {
    return S().counts;
}

void KeptFrame::ResetCounts() {
    S().counts = {};
}

}  // namespace engine
