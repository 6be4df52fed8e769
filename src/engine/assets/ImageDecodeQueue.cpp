#include "engine/assets/ImageDecodeQueue.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// A scene's large images decode side by side on up to four workers (a group decodes in a fifth of the
// time one takes; more gain little, the longest image bounding it), leaving the main thread, the mixer
// and the system their cores; two on a small machine.
int Workers() {
    static const int n = std::clamp(SDL_GetCPUCount() - 2, 2, 4);
    return n;
}

struct Job {
    bool done = false;
    bool wanted = true;  // false once let go; the worker frees the pixels when it finishes
    SDL_Surface* surface = nullptr;
    ImageDecodeQueue::Made made;  // what was made of the pixels ahead (surface is null then)
    std::string error;
};

struct State {
    std::mutex mutex;
    std::condition_variable work;      // a job was queued, or the workers are to stop
    std::condition_variable finished;  // a job finished
    std::map<std::string, std::shared_ptr<Job>> jobs;
    std::deque<std::pair<std::string, std::shared_ptr<Job>>> queue;
    // SDL's own threads, so the per-thread state SDL keeps (its error text) goes with each of them.
    std::vector<SDL_Thread*> workers;
    int running = 0;
    bool stopping = false;

    ~State() {
        {
            std::lock_guard lock(mutex);
            stopping = true;
        }
        work.notify_all();
        for (SDL_Thread* w : workers)
            SDL_WaitThread(w, nullptr);
        for (auto& [path, job] : jobs)
            if (job->surface)
                SDL_FreeSurface(job->surface);
    }
};

State& S() {
    static State s;
    return s;
}

void Work() {
    State& s = S();
    std::unique_lock lock(s.mutex);
    for (;;) {
        s.work.wait(lock, [&] { return s.stopping || !s.queue.empty(); });
        if (s.stopping)
            return;
        auto [path, job] = std::move(s.queue.front());
        s.queue.pop_front();
        if (!job->wanted) {
            job->done = true;
            continue;
        }
        ++s.running;
        lock.unlock();
        std::string error;
        SDL_Surface* surface = ImageDecodeQueue::Decode(path, &error);
        lock.lock();
        --s.running;
        job->done = true;
        if (job->wanted) {
            job->surface = surface;
            job->error = std::move(error);
        } else if (surface) {
            SDL_FreeSurface(surface);
        }
        s.finished.notify_all();
    }
}

// The PNG reader gives 32-bit RGBA, which differs from ARGB only in where red and blue lie: the two
// are swapped where the pixels are, and the pixels handed on to a surface that names them ARGB. A
// conversion would allocate a second full-size copy and take several times as long. Null when the
// surface is not one this can do (the caller converts then).
SDL_Surface* SwapRedAndBlue(SDL_Surface* loaded) {
    if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888 ||
        (loaded->flags & (SDL_PREALLOC | SDL_RLEACCEL)) || loaded->locked || loaded->refcount != 1 ||
        loaded->pitch % 4 != 0)
        return nullptr;
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(loaded->pixels, loaded->w, loaded->h, 32,
                                                           loaded->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (!argb)
        return nullptr;
    for (int y = 0; y < loaded->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(loaded->pixels) + y * loaded->pitch);
        for (int x = 0; x < loaded->w; ++x) {
            const Uint32 p = row[x];
            row[x] = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        }
    }
    // The pixels change hands: the new surface frees them (as they were allocated), the old one not.
    argb->flags = (argb->flags & ~SDL_PREALLOC) | (loaded->flags & SDL_SIMD_ALIGNED);
    loaded->flags |= SDL_PREALLOC;
    SDL_FreeSurface(loaded);
    return argb;
}

}  // namespace

SDL_Surface* ImageDecodeQueue::Decode(const std::string& path, std::string* error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        if (error)
            *error = "cannot read image '" + path + "': " + IMG_GetError();
        return nullptr;
    }
    if (loaded->format->format == SDL_PIXELFORMAT_ARGB8888)
        return loaded;
    if (SDL_Surface* swapped = SwapRedAndBlue(loaded))
        return swapped;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!argb && error)
        *error = "cannot convert image '" + path + "': " + SDL_GetError();
    return argb;
}

namespace {

void Queue(const std::vector<std::string>& paths, bool letOthersGo) {
    State& s = S();
    // The image library sets itself up on first use; on this thread, before any worker reads it.
    IMG_Init(IMG_INIT_PNG);
    std::vector<ImageDecodeQueue::Made> lettingGo;  // released after the lock
    {
        std::lock_guard lock(s.mutex);
        for (auto it = s.jobs.begin(); letOthersGo && it != s.jobs.end();) {
            if (std::find(paths.begin(), paths.end(), it->first) != paths.end()) {
                ++it;
                continue;
            }
            it->second->wanted = false;
            if (it->second->surface)
                SDL_FreeSurface(it->second->surface);
            it->second->surface = nullptr;
            lettingGo.push_back(std::move(it->second->made));
            it = s.jobs.erase(it);
        }
        for (const std::string& path : paths) {
            if (s.jobs.count(path))
                continue;
            auto job = std::make_shared<Job>();
            s.jobs.emplace(path, job);
            s.queue.emplace_back(path, job);
        }
        while (!s.queue.empty() && static_cast<int>(s.workers.size()) < Workers())
            if (SDL_Thread* t = SDL_CreateThread(
                    [](void*) {
                        Work();
                        return 0;
                    },
                    "image-decode", nullptr))
                s.workers.push_back(t);
            else
                break;
        // Without a worker nothing would ever decode: the images then load on the main thread as before.
        if (s.workers.empty()) {
            s.queue.clear();
            s.jobs.clear();
        }
    }
    s.work.notify_all();
}

}  // namespace

void ImageDecodeQueue::Prefetch(const std::vector<std::string>& paths) {
    Queue(paths, true);
}

void ImageDecodeQueue::PrefetchMore(const std::vector<std::string>& paths) {
    Queue(paths, false);
}

bool ImageDecodeQueue::IsDecoding(const std::string& path) {
    std::lock_guard lock(S().mutex);
    auto it = S().jobs.find(path);
    return it != S().jobs.end() && !it->second->done;
}

SDL_Surface* ImageDecodeQueue::Take(const std::string& path, std::string* error) {
    State& s = S();
    std::unique_lock lock(s.mutex);
    auto it = s.jobs.find(path);
    if (it == s.jobs.end())
        return nullptr;
    std::shared_ptr<Job> job = it->second;
    // Wanted now: a file still in the line goes first, ahead of the ones wanted later.
    auto queued =
        std::find_if(s.queue.begin(), s.queue.end(), [&](const auto& q) { return q.second == job; });
    if (queued != s.queue.end() && queued != s.queue.begin())
        std::rotate(s.queue.begin(), queued, std::next(queued));
    s.finished.wait(lock, [&] { return job->done; });
    s.jobs.erase(path);
    SDL_Surface* surface = std::exchange(job->surface, nullptr);
    if (!surface && error)
        *error = job->error;
    return surface;
}

std::size_t ImageDecodeQueue::waiting() {
    std::lock_guard lock(S().mutex);
    return S().jobs.size();
}

std::size_t ImageDecodeQueue::decoding() {
    std::lock_guard lock(S().mutex);
    std::size_t n = 0;
    for (auto& [path, job] : S().jobs)
        n += !job->done;
    return n;
}

bool ImageDecodeQueue::MakeNext(const std::function<Made(const std::string&, SDL_Surface*)>& make) {
    State& s = S();
    std::string path;
    std::shared_ptr<Job> job;
    {
        std::lock_guard lock(s.mutex);
        auto it = std::find_if(s.jobs.begin(), s.jobs.end(),
                               [](const auto& j) { return j.second->done && j.second->surface; });
        if (it == s.jobs.end())
            return false;
        path = it->first;
        job = it->second;
    }
    // Only the thread that asks for files takes their pixels or lets them go (the workers are done with
    // this one), so the job stays as it is while they are made.
    Made made = make(path, std::exchange(job->surface, nullptr));
    std::lock_guard lock(s.mutex);
    job->made = std::move(made);
    return true;
}

ImageDecodeQueue::Made ImageDecodeQueue::TakeMade(const std::string& path) {
    std::lock_guard lock(S().mutex);
    auto it = S().jobs.find(path);
    if (it == S().jobs.end() || !it->second->made)
        return nullptr;
    Made made = std::move(it->second->made);
    S().jobs.erase(it);
    return made;
}

void ImageDecodeQueue::Clear() {
    State& s = S();
    std::vector<Made> made;
    {
        std::unique_lock lock(s.mutex);
        for (auto& [path, job] : s.jobs)
            job->wanted = false;
        s.finished.wait(lock, [&] { return s.running == 0; });
        for (auto& [path, job] : s.jobs) {
            if (job->surface)
                SDL_FreeSurface(job->surface);
            made.push_back(std::move(job->made));
        }
        s.jobs.clear();
        s.queue.clear();
    }
}

}  // namespace engine
