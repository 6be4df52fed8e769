#pragma once
// Lists the match checker fills and empties many times per check. Each lease takes the next list of a
// per-thread stack and gives it back when it ends, so nested blasts (chains) each get their own list and
// the lists keep their capacity from check to check instead of allocating anew.
#include <cstddef>
#include <memory>
#include <vector>

template <class T>
class ScratchList {
public:
    ScratchList() : _stack(Lists()) {
        if (_stack.depth == _stack.lists.size())
            _stack.lists.push_back(std::make_unique<std::vector<T>>());
        _list = _stack.lists[_stack.depth++].get();
        _list->clear();
    }
    ~ScratchList() { --_stack.depth; }
    ScratchList(const ScratchList&) = delete;
    ScratchList& operator=(const ScratchList&) = delete;

    std::vector<T>& operator*() { return *_list; }
    std::vector<T>* operator->() { return _list; }

private:
    // Each list lives on its own, so leased lists stay in place while the stack grows.
    struct Stack {
        std::vector<std::unique_ptr<std::vector<T>>> lists;
        std::size_t depth = 0;
    };
    static Stack& Lists() {
        thread_local Stack stack;
        return stack;
    }

    Stack& _stack;
    std::vector<T>* _list;
};
