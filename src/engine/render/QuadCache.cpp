#include "engine/render/QuadCache.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Time.h"
#include "engine/render/Display.h"
#include "engine/render/KeptFrame.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

struct Key {
    std::uint64_t texture, revision;
    int srcX, srcY, srcW, srcH, width, height;
    std::uint32_t color;
    bool flipX, flipY, point, transpose;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& k) const {
        std::uint64_t h = k.texture * 0x9E3779B97F4A7C15ull ^ k.revision;
        for (std::uint64_t v :
             {std::uint64_t(k.srcX), std::uint64_t(k.srcY), std::uint64_t(k.srcW), std::uint64_t(k.srcH),
              std::uint64_t(k.width), std::uint64_t(k.height), std::uint64_t(k.color),
              std::uint64_t(k.flipX | (k.flipY << 1) | (k.point << 2) | (k.transpose << 3))})
            h = (h ^ v) * 0x100000001B3ull;
        return static_cast<std::size_t>(h);
    }
};

// A copy being made on the worker, from a copy of the piece's pixels (the texture may go, or the
// renderer with its pixels, while it works).
struct Job {
    QuadCache::Request request;  // the piece's place in `source`; its texture is not read
    bool point = false;
    SDL_Surface* source = nullptr;
    SDL_Surface* out = nullptr;  // the copy's pixels once done
    bool opaque = false;
    std::atomic<bool> done{false};
    ~Job() {
        SDL_FreeSurface(source);
        SDL_FreeSurface(out);
    }
};

struct Entry {
    std::shared_ptr<Job> job;
    SDL_Texture* texture = nullptr;
    std::int64_t firstSeen = 0;
    std::int64_t lastUsed = 0;
    std::size_t pixels = 0;
};

constexpr std::int64_t kIdleFrames = 120;
// Copies this large are made on a worker: scaling them takes more than a frame has to spare (a
// full-screen backdrop about 10 ms, the sky stretched along the track 30), so the frames until it is
// done draw the piece the normal way, and the frame after puts the copy on the renderer.
constexpr std::size_t kWorkerPixels = 256u * 1024u;
constexpr std::size_t kPixelBudget = 8u << 20;  // 32 MB of copies at most

struct State {
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<std::uint64_t, std::size_t> perTexture;  // entries of each texture
    std::uint64_t generation = 0;
    std::int64_t lastSweep = 0;
    std::size_t pixels = 0;
    double buildDeadline = std::numeric_limits<double>::infinity();
    std::int64_t lastBuildFrame = -1;  // the frame that made the latest copy
    bool everyCopyInItsFrame = false;
};
State& S() {
    // Kept to the end: textures held by other statics still let go of their copies on the way out.
    static State& s = *new State;
    return s;
}

void Erased(const Key& k) {
    auto it = S().perTexture.find(k.texture);
    if (it != S().perTexture.end() && --it->second == 0)
        S().perTexture.erase(it);
}

void Drop(Entry& e) {
    if (e.texture && S().generation == Display::generation() && Display::renderer()) {
        KeptFrame::TextureChanging(e.texture);
        SDL_DestroyTexture(e.texture);
    }
    S().pixels -= e.pixels;
    e.texture = nullptr;
    e.pixels = 0;
}

void Sweep(std::int64_t frame) {
    State& s = S();
    if (frame == s.lastSweep)
        return;
    s.lastSweep = frame;
    auto drop = [&](auto it) {
        Drop(it->second);
        Erased(it->first);
        return s.entries.erase(it);
    };
    for (auto it = s.entries.begin(); it != s.entries.end();)
        it = frame - it->second.lastUsed > kIdleFrames ? drop(it) : std::next(it);
    if (s.pixels <= kPixelBudget)
        return;
    // Over the budget: the copies drawn longest ago go first, so the ones the screen shows now stay
    // (dropping those would only build them again in the next frame).
    std::vector<std::pair<std::int64_t, Key>> byUse;
    for (const auto& [k, e] : s.entries)
        if (e.texture)
            byUse.emplace_back(e.lastUsed, k);
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [used, k] : byUse) {
        if (s.pixels <= kPixelBudget)
            break;
        drop(s.entries.find(k));
    }
}

// The piece of `src` at `width` x `height` texture-way round: scaled as the renderer's own scaled copy
// scales.
SDL_Surface* Scaled(SDL_Surface* src, const QuadCache::Request& q, int width, int height, bool point) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out)
        return nullptr;
    SDL_Rect sr{q.srcX, q.srcY, q.srcW, q.srcH};
    int ok;
    if (q.srcW == width && q.srcH == height) {
        SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
        ok = SDL_BlitSurface(src, &sr, out, nullptr);
    } else {
        ok = point ? SDL_SoftStretch(src, &sr, out, nullptr) : SDL_SoftStretchLinear(src, &sr, out, nullptr);
    }
    if (ok != 0) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

// The copy's pixels, made from the piece in `src`: scaled, turned, tinted and flipped. Null on failure.
SDL_Surface* Make(SDL_Surface* src, const QuadCache::Request& q, bool point, bool* opaqueOut) {
    SDL_Surface* out = nullptr;
    if (!q.transpose) {
        out = Scaled(src, q, q.width, q.height, point);
    } else if (SDL_Surface* turned = Scaled(src, q, q.height, q.width, point)) {
        // Window (x, y) shows the scaled piece's (y, x).
        out = SDL_CreateRGBSurfaceWithFormat(0, q.width, q.height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (out)
            for (int y = 0; y < q.height; ++y) {
                auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(out->pixels) + y * out->pitch);
                for (int x = 0; x < q.width; ++x)
                    row[x] = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(turned->pixels) +
                                                             x * turned->pitch)[y];
            }
        SDL_FreeSurface(turned);
    }
    if (!out)
        return nullptr;
    bool opaque = true;
    auto* base = static_cast<Uint8*>(out->pixels);
    for (int y = 0; y < q.height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(base + y * out->pitch);
        if (q.flipX)
            for (int x = 0; x < q.width / 2; ++x)
                std::swap(row[x], row[q.width - 1 - x]);
        for (int x = 0; x < q.width; ++x) {
            Uint32 p = row[x];
            // Colour modulation as the renderer does it: each channel times the colour, over 255.
            Uint32 a = ((p >> 24) & 255) * q.a / 255, r = ((p >> 16) & 255) * q.r / 255;
            Uint32 g = ((p >> 8) & 255) * q.g / 255, b = (p & 255) * q.b / 255;
            if (a != 255)
                opaque = false;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    if (q.flipY)
        for (int y = 0; y < q.height / 2; ++y) {
            auto* top = reinterpret_cast<Uint32*>(base + y * out->pitch);
            auto* bottom = reinterpret_cast<Uint32*>(base + (q.height - 1 - y) * out->pitch);
            for (int x = 0; x < q.width; ++x)
                std::swap(top[x], bottom[x]);
        }
    *opaqueOut = opaque;
    return out;
}

// The copy on the renderer.
SDL_Texture* Upload(SDL_Renderer* renderer, SDL_Surface* out, bool opaque) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, out);
    if (!t)
        return nullptr;
    SDL_SetTextureBlendMode(t, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    return t;
}

SDL_Texture* Build(SDL_Renderer* renderer, const QuadCache::Request& q, bool point) {
    SDL_Surface* src = q.texture->pixels();
    bool opaque = false;
    SDL_Surface* out = src ? Make(src, q, point, &opaque) : nullptr;
    if (!out)
        return nullptr;
    SDL_Texture* t = Upload(renderer, out, opaque);
    SDL_FreeSurface(out);
    return t;
}

// The worker that makes the large copies, one after another, started with the first.
struct Worker {
    std::mutex mutex;
    std::condition_variable work;
    std::deque<std::shared_ptr<Job>> queue;
    bool started = false;
};
Worker& W() {
    // Kept to the end with its thread, which waits for work until the process ends.
    static Worker& w = *new Worker;
    return w;
}

void Work() {
    Worker& w = W();
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(w.mutex);
            w.work.wait(lock, [&] { return !w.queue.empty(); });
            job = std::move(w.queue.front());
            w.queue.pop_front();
        }
        // A job nothing holds any more (its piece went) is not worth making.
        if (job.use_count() > 1)
            job->out = Make(job->source, job->request, job->point, &job->opaque);
        job->done.store(true, std::memory_order_release);
    }
}

// Hands the piece to the worker, with a copy of its pixels. Null when that cannot be done (the copy
// is then made here and now).
std::shared_ptr<Job> Start(const QuadCache::Request& q, bool point) {
    SDL_Surface* pixels = q.texture->pixels();
    if (!pixels)
        return nullptr;
    auto job = std::make_shared<Job>();
    // The piece at its own size is a plain copy of it.
    job->source = Scaled(pixels, q, q.srcW, q.srcH, point);
    if (!job->source)
        return nullptr;
    job->request = q;
    job->request.texture = nullptr;
    job->request.srcX = job->request.srcY = 0;
    job->point = point;
    Worker& w = W();
    {
        std::lock_guard lock(w.mutex);
        if (!w.started) {
            std::thread(Work).detach();
            w.started = true;
        }
        w.queue.push_back(job);
    }
    w.work.notify_one();
    return job;
}

}  // namespace

QuadCache::Prepared QuadCache::Find(SDL_Renderer* renderer, const Request& q, bool now) {
    if (!renderer || !q.texture || q.width <= 0 || q.height <= 0 || q.srcW <= 0 || q.srcH <= 0)
        return {};
    State& s = S();
    if (s.generation != Display::generation()) {
        // A new renderer: the copies of the old one went with it.
        for (auto& [k, e] : s.entries)
            e.texture = nullptr;
        s.entries.clear();
        s.perTexture.clear();
        s.pixels = 0;
        s.generation = Display::generation();
    }
    std::int64_t frame = Time::frameCount();
    Sweep(frame);
    bool point = q.texture->filterMode() == FilterMode::Point;
    Key key{q.texture->id(),
            q.texture->revision(),
            q.srcX,
            q.srcY,
            q.srcW,
            q.srcH,
            q.width,
            q.height,
            (std::uint32_t(q.r) << 24) | (std::uint32_t(q.g) << 16) | (std::uint32_t(q.b) << 8) | q.a,
            q.flipX,
            q.flipY,
            point,
            q.transpose};
    auto account = [&](Entry& e, const Request& request) {
        if (e.texture) {
            e.pixels = static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height);
            s.pixels += e.pixels;
        }
    };
    auto build = [&](Entry& e, const Request& request) {
        s.lastBuildFrame = frame;
        e.job.reset();
        e.texture = Build(renderer, request, point);
        account(e, request);
    };
    auto mayBuild = [&] {
        return s.everyCopyInItsFrame || s.lastBuildFrame != frame || Time::realtimeNow() <= s.buildDeadline;
    };
    // The copy of a piece that is due one, as far as this frame goes: made now, or for a large piece
    // handed to the worker and put on the renderer in a frame after it is done. None until then.
    auto prepare = [&](Entry& e, const Request& request) {
        if ((e.job && !e.job->done.load(std::memory_order_acquire)) || !mayBuild())
            return;
        if (e.job) {
            s.lastBuildFrame = frame;
            if (e.job->out)
                e.texture = Upload(renderer, e.job->out, e.job->opaque);
            e.job.reset();
            account(e, request);
        } else if (!s.everyCopyInItsFrame &&
                   static_cast<std::size_t>(request.width) * static_cast<std::size_t>(request.height) >=
                       kWorkerPixels &&
                   (e.job = Start(request, point))) {
            s.lastBuildFrame = frame;
        } else {
            build(e, request);
        }
    };
    auto [it, fresh] = s.entries.try_emplace(key);
    Entry& e = it->second;
    if (fresh) {
        ++s.perTexture[key.texture];
        e.firstSeen = frame;
    }
    e.lastUsed = frame;
    if (now) {
        if (!e.texture)
            build(e, q);
        return {e.texture, 255};
    }
    if (!fresh) {
        if (e.texture)
            return {e.texture, 255};
        // Only what stays the same from one frame to the next is worth a copy (not a piece mid-tween).
        if (frame != e.firstSeen) {
            prepare(e, q);
            return {e.texture, 255};
        }
    }
    if (q.a == 255)
        return {};
    // A translucent piece not drawn at this alpha in the last frame: fading, unless its place or size
    // changed too. Its copy at full alpha serves every alpha once the piece has stood still a frame.
    Request opaque = q;
    opaque.a = 255;
    key.color |= 255;
    auto [fit, fadeFresh] = s.entries.try_emplace(key);
    Entry& f = fit->second;
    f.lastUsed = frame;
    if (fadeFresh) {
        ++s.perTexture[key.texture];
        f.firstSeen = frame;
        return {};
    }
    if (!f.texture && frame != f.firstSeen)
        prepare(f, opaque);
    return {f.texture, f.texture ? q.a : std::uint8_t{255}};
}

void QuadCache::SetBuildDeadline(double deadline) {
    S().buildDeadline = deadline;
}

void QuadCache::SetEveryCopyInItsFrame(bool on) {
    S().everyCopyInItsFrame = on;
}

void QuadCache::Clear() {
    for (auto& [k, e] : S().entries)
        Drop(e);
    S().entries.clear();
    S().perTexture.clear();
    S().pixels = 0;
    S().buildDeadline = std::numeric_limits<double>::infinity();
}

void QuadCache::Forget(std::uint64_t texture) {
    State& s = S();
    if (!s.perTexture.count(texture))
        return;
    for (auto it = s.entries.begin(); it != s.entries.end();) {
        if (it->first.texture == texture) {
            Drop(it->second);
            it = s.entries.erase(it);
        } else {
            ++it;
        }
    }
    s.perTexture.erase(texture);
}

std::size_t QuadCache::size() {
    return S().entries.size();
}

}  // namespace engine
