#pragma once
// A stack of reusable objects. Get hands out a released object when there is one, else a new T; Release
// takes one back. The pool owns every object it made, for as long as it lives, and hands out pointers.
//
// Releasing an object that is already in the pool is refused with the console error "Internal error.
// Trying to destroy object that is already released to pool.", wherever in the stack it lies, so no
// object is ever handed out twice. An object this pool did not make is refused too.
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Console.h"

namespace framework {

template <class T>
class ObjectPool {
    static_assert(std::is_default_constructible_v<T>);

public:
    using Action = std::function<void(T&)>;

    explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}
    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int countAll() const { return static_cast<int>(_owned.size()); }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    T* Get() {
        T* element;
        if (!m_Stack.empty()) {
            element = m_Stack.back();
            m_Stack.pop_back();
            _released[element] = false;
        } else {
            _owned.push_back(std::make_unique<T>());
            element = _owned.back().get();
            _released.emplace(element, false);
        }
        if (m_ActionOnGet)
            m_ActionOnGet(*element);
        return element;
    }

    void Release(T* element) {
        auto found = _released.find(element);
        if (found == _released.end()) {
            engine::Console::Error(
                "Internal error. Trying to release an object that this pool did not create.");
            return;
        }
        if (found->second) {
            engine::Console::Error(
                "Internal error. Trying to destroy object that is already released to pool.");
            return;
        }
        if (m_ActionOnRelease)
            m_ActionOnRelease(*element);
        found->second = true;
        m_Stack.push_back(element);
    }

private:
    std::vector<T*> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    std::vector<std::unique_ptr<T>> _owned;
    std::unordered_map<const T*, bool> _released;  // every object made here: is it in the stack?
};

}  // namespace framework
