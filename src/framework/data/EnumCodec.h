#pragma once
// Strict names and numbers of enumerations, for JSON, dictionary keys and log lines. The packaged
// macro of the JSON library maps an unknown name or number to the first value without a word; here an
// unknown name or number is an error, so a broken collection fails its load instead of being misread.
//
// The names come from the enumeration's ZEnumTable (framework/core/ZEnum.h), declared once per
// enumeration in namespace framework:
//
//     template <> struct framework::ZEnumTable<DerbyMode> {
//         static constexpr ZEnumEntry<DerbyMode> entries[] = {
//             {DerbyMode::Sprint, "Sprint"}, {DerbyMode::GrandPrix, "GrandPrix"},
//             {DerbyMode::Stake, "Stake"}, {DerbyMode::Furlong, "Furlong"}};
//     };
//
// JSON reading and writing by name or by number: framework::ZJson (ZJson.h).
#include <charconv>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/ZEnum.h"
#include "framework/core/ZTypeName.h"

namespace framework {

template <class E>
concept HasEnumTable = ZEnumWithTable<E>;

// An enumeration name or number that is not declared.
class EnumFormatException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

struct EnumCodec {
    template <HasEnumTable E>
    static const auto& Entries() {
        return ZEnumTable<E>::entries;
    }
    // The enumeration's name in messages ("DerbyMode").
    template <HasEnumTable E>
    static std::string TypeName() {
        std::string name = ZTypeName<E>();
        auto cut = name.rfind("::");
        return cut == std::string::npos ? name : name.substr(cut + 2);
    }

    template <HasEnumTable E>
    static auto Number(E value) {
        return static_cast<std::underlying_type_t<E>>(value);
    }

    // The declared name; empty for a value the enumeration does not declare.
    template <HasEnumTable E>
    static std::string_view Name(E value) {
        for (const auto& e : Entries<E>())
            if (e.value == value)
                return e.name;
        return {};
    }

    // The name, or the number for a value without one (log lines).
    template <HasEnumTable E>
    static std::string NameOrNumber(E value) {
        auto name = Name(value);
        return name.empty() ? std::to_string(Number(value)) : std::string(name);
    }

    template <HasEnumTable E>
    static bool IsDeclared(E value) {
        return !Name(value).empty();
    }

    // The exact name first; failing that, a name that differs only in ASCII letter case.
    template <HasEnumTable E>
    static std::optional<E> FromName(std::string_view name) {
        const auto& entries = Entries<E>();
        for (const auto& e : entries)
            if (e.name == name)
                return e.value;
        for (const auto& e : entries)
            if (EqualsIgnoreCase(e.name, name))
                return e.value;
        return std::nullopt;
    }

    // Only declared numbers.
    template <HasEnumTable E>
    static std::optional<E> FromNumber(std::int64_t number) {
        for (const auto& e : Entries<E>())
            if (static_cast<std::int64_t>(Number(e.value)) == number)
                return e.value;
        return std::nullopt;
    }

    // A declared name, or the decimal text of a declared number ("2", "-1").
    template <HasEnumTable E>
    static std::optional<E> FromText(std::string_view text) {
        if (auto byName = FromName<E>(text))
            return byName;
        std::int64_t n = 0;
        const char* first = text.data();
        const char* last = text.data() + text.size();
        if (text.empty() || (text[0] != '-' && (text[0] < '0' || text[0] > '9')))
            return std::nullopt;
        auto [ptr, ec] = std::from_chars(first, last, n);
        if (ec != std::errc() || ptr != last)
            return std::nullopt;
        return FromNumber<E>(n);
    }

    // As FromText, throwing EnumFormatException that names the enumeration and the text.
    template <HasEnumTable E>
    static E ParseText(std::string_view text) {
        if (auto v = FromText<E>(text))
            return *v;
        throw EnumFormatException("\"" + std::string(text) + "\" is not a " + TypeName<E>());
    }

    template <HasEnumTable E>
    static E ParseNumber(std::int64_t number) {
        if (auto v = FromNumber<E>(number))
            return *v;
        throw EnumFormatException(std::to_string(number) + " is not a " + TypeName<E>());
    }

    static bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            char x = a[i], y = b[i];
            if (x >= 'A' && x <= 'Z')
                x = static_cast<char>(x - 'A' + 'a');
            if (y >= 'A' && y <= 'Z')
                y = static_cast<char>(y - 'A' + 'a');
            if (x != y)
                return false;
        }
        return true;
    }
};

}  // namespace framework
