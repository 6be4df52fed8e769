#pragma once
// Readable type names for log lines: the namespace-qualified C++ name ("game::RegenerateBoardGameplayEvent"),
// the same text for a type on every run and in every build of the game.
#include <string>
#include <typeinfo>

namespace framework {

std::string ZTypeName(const std::type_info& type);

template <class T>
std::string ZTypeName() {
    return ZTypeName(typeid(T));
}

}  // namespace framework
