/*
 * Runs the jobs on the calling thread plus threads - 1 helpers; each worker claims the next index
 * from a shared atomic counter and fills that slot, so results keep job order whichever job
 * finishes first.
 */
#include <atomic>
#include <optional>
#include <thread>

#include "Art.h"

namespace bake {

std::vector<BakedSprite> RunJobs(const Jobs& jobs, int threads) {
    std::vector<std::optional<BakedSprite>> out(jobs.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            out[i].emplace(jobs[i]());
    };
    std::vector<std::thread> pool;
    for (int t = 1; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    work();
    for (auto& t : pool)
        t.join();
    std::vector<BakedSprite> result;
    result.reserve(out.size());
    for (auto& s : out)
        result.push_back(std::move(*s));
    return result;
}

}  // namespace bake
