#pragma once
// Scratch lists for per-frame work, so the hot paths allocate no lists: one shared pool per element
// type for the whole process. A released list comes back empty (its capacity kept).
#include <vector>

#include "framework/ui/ObjectPool.h"

namespace framework {

template <class T>
struct ListPool {
    static std::vector<T>* Get() { return Pool().Get(); }
    static void Release(std::vector<T>* list) { Pool().Release(list); }

private:
    static ObjectPool<std::vector<T>>& Pool() {
        static ObjectPool<std::vector<T>> pool({}, [](std::vector<T>& list) { list.clear(); });
        return pool;
    }
};

}  // namespace framework
