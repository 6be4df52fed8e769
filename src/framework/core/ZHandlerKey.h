#pragma once
// Who a handler is, so it can be found again for removal: an object and one of its member functions
// (a derived and a base pointer to one object name the same handler), or the token a plain function
// was given when it subscribed.
#include <array>
#include <cstdint>
#include <cstring>
#include <typeinfo>

namespace framework {

namespace detail {
template <class M>
struct MemberClass;
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...)> {
    using type = C;
};
template <class R, class C, class... A>
struct MemberClass<R (C::*)(A...) const> {
    using type = C;
};
}  // namespace detail

class ZHandlerKey {
public:
    template <class T, class M>
    static ZHandlerKey Member(T* owner, M method) {
        using C = typename detail::MemberClass<M>::type;
        static_assert(sizeof(M) <= kMethodBytes);
        ZHandlerKey k;
        k._owner = static_cast<const void*>(static_cast<const C*>(owner));
        k._methodType = &typeid(M);
        std::memcpy(k._method.data(), &method, sizeof(M));
        k._same = [](const unsigned char* a, const unsigned char* b) {
            M ma, mb;
            std::memcpy(&ma, a, sizeof(M));
            std::memcpy(&mb, b, sizeof(M));
            return ma == mb;
        };
        return k;
    }
    static ZHandlerKey Token(std::uint64_t token) {
        ZHandlerKey k;
        k._token = token;
        return k;
    }

    std::uint64_t token() const { return _token; }

    bool operator==(const ZHandlerKey& o) const {
        if (_token || o._token)
            return _token == o._token;
        return _owner == o._owner && _methodType && o._methodType && *_methodType == *o._methodType &&
               _same(_method.data(), o._method.data());
    }

private:
    static constexpr std::size_t kMethodBytes = 4 * sizeof(void*);
    const void* _owner = nullptr;
    const std::type_info* _methodType = nullptr;
    std::array<unsigned char, kMethodBytes> _method{};
    bool (*_same)(const unsigned char*, const unsigned char*) = nullptr;
    std::uint64_t _token = 0;
};

}  // namespace framework
