#pragma once
// Waiting for a task from plain code. Blocks the calling thread: never wait on the main thread for a task
// whose work is posted back to the main thread.
#include <future>

namespace framework {

struct ZExtensionAsync {
    template <class T>
    static T GetResult(std::future<T>& task) {
        return task.get();
    }
    template <class T>
    static T GetResult(std::future<T>&& task) {
        return task.get();
    }
};

}  // namespace framework
