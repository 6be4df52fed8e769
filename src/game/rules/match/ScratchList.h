#pragma once
// Lists the match checker fills and empties many times per check. Each lease takes the next list of a
// per-thread stack and gives it back when it ends, so nested blasts (chains) each get their own list and
// the lists keep their capacity from check to check instead of allocating anew.
#include <cstddef>
#include <deque>
#include <vector>

template <class T>
class ScratchList {
public:
    ScratchList() {
        auto& pool = Pool();
        if (Depth() == pool.size())
            pool.emplace_back();
        _list = &pool[Depth()++];
        _list->clear();
    }
    ~ScratchList() { --Depth(); }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return *_list; }
    std::vector<T>* operator->() { return _list; }

private:
    // A deque keeps the lists in place while the stack grows.
    static std::deque<std::vector<T>>& Pool() {
        thread_local std::deque<std::vector<T>> pool;
        return pool;
    }
    static std::size_t& Depth() {
        thread_local std::size_t depth = 0;
        return depth;
    }

    std::vector<T>* _list;
};
