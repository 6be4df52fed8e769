#pragma once
// Strict JSON reading and writing for records (include in sources only: this pulls in the whole JSON
// library). The rules every record follows:
// - Members are found by their exact name first, then by a name that differs only in ASCII letter case.
// - An absent member leaves the field at its default (Read answers false); a member of the wrong kind
//   is an error that names the member, so a broken collection fails its load instead of being misread.
// - Integers must be JSON integers within range; floats any finite number within range; enumerations
//   a declared name or number (ByName / ByNumber choose how they are written).
// - Dictionaries are JSON objects in member order: enumeration keys by name, integer keys as decimal text.
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/data/EnumCodec.h"
#include "framework/data/ZJsonFwd.h"

namespace framework {

// JSON of the wrong shape for the record being read.
class JsonFormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ZJson {
    template <class T>
    struct IsVector : std::false_type {};
    template <class T, class A>
    struct IsVector<std::vector<T, A>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};
    template <class T>
    struct IsSharedPtr : std::false_type {};
    template <class T>
    struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

    // The member called name (exact, else ignoring ASCII case); null when absent or value is no object.
    static const Json* Find(const Json& object, std::string_view name) {
        if (!object.is_object())
            return nullptr;
        auto it = object.find(name);
        if (it != object.end())
            return &*it;
        for (auto i = object.begin(); i != object.end(); ++i)
            if (EnumCodec::EqualsIgnoreCase(i.key(), name))
                return &*i;
        return nullptr;
    }

    [[noreturn]] static void Fail(const std::string& message) { throw JsonFormatException(message); }

    static void RequireObject(const Json& value, std::string_view what) {
        if (!value.is_object())
            Fail(std::string(what) + " must be a JSON object, not " + std::string(value.type_name()));
    }

    // The value as T, strictly (see the rules above).
    template <class T>
    static T As(const Json& v) {
        if constexpr (std::is_same_v<T, Json>) {
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (!v.is_boolean())
                Fail("expected true or false, found " + Describe(v));
            return v.get<bool>();
        } else if constexpr (std::is_enum_v<T>) {
            static_assert(HasEnumTable<T>, "declare a ZEnumTable for this enumeration");
            if (v.is_string())
                return EnumCodec::ParseText<T>(v.get_ref<const std::string&>());
            if (v.is_number_integer()) {
                if (v.is_number_unsigned() &&
                    v.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<std::int64_t>::max()))
                    return EnumCodec::ParseText<T>(v.dump());
                return EnumCodec::ParseNumber<T>(v.get<std::int64_t>());
            }
            Fail("expected a " + EnumCodec::TypeName<T>() + " name or number, found " + Describe(v));
        } else if constexpr (std::is_integral_v<T>) {
            if (v.is_number_unsigned()) {
                auto u = v.get<std::uint64_t>();
                if (u > static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                    Fail("integer out of range: " + v.dump());
                return static_cast<T>(u);
            }
            if (v.is_number_integer()) {
                auto s = v.get<std::int64_t>();
                if constexpr (std::is_signed_v<T>) {
                    if (s < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
                        s > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
                        Fail("integer out of range: " + v.dump());
                } else {
                    if (s < 0 || static_cast<std::uint64_t>(s) >
                                     static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
                        Fail("integer out of range: " + v.dump());
                }
                return static_cast<T>(s);
            }
            Fail("expected an integer, found " + Describe(v));
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!v.is_number())
                Fail("expected a number, found " + Describe(v));
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
                Fail("number out of range: " + v.dump());
            return static_cast<T>(d);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!v.is_string())
                Fail("expected text, found " + Describe(v));
            return v.get<std::string>();
        } else if constexpr (IsOptional<T>::value) {
            if (v.is_null())
                return std::nullopt;
            return T(As<typename T::value_type>(v));
        } else if constexpr (IsSharedPtr<T>::value) {
            if (v.is_null())
                return nullptr;
            auto p = std::make_shared<typename T::element_type>();
            from_json(v, *p);
            return p;
        } else if constexpr (IsVector<T>::value) {
            if (!v.is_array())
                Fail("expected an array, found " + Describe(v));
            T out;
            out.reserve(v.size());
            std::size_t i = 0;
            for (const auto& item : v) {
                try {
                    out.push_back(As<typename T::value_type>(item));
                } catch (const std::exception& e) {
                    Fail("[" + std::to_string(i) + "]: " + e.what());
                }
                ++i;
            }
            return out;
        } else {
            T out{};
            from_json(v, out);
            return out;
        }
    }

    // Reads a present member into out (false, out untouched, when absent). Errors name the member.
    template <class T>
    static bool Read(const Json& object, std::string_view name, T& out) {
        const Json* m = Find(object, name);
        if (!m)
            return false;
        try {
            out = As<T>(*m);
        } catch (const std::exception& e) {
            Fail("\"" + std::string(name) + "\": " + e.what());
        }
        return true;
    }

    template <class T>
    static T ReadOr(const Json& object, std::string_view name, T fallback) {
        Read(object, name, fallback);
        return fallback;
    }

    template <class T>
    static T Require(const Json& object, std::string_view name) {
        T out{};
        if (!Read(object, name, out))
            Fail("\"" + std::string(name) + "\" is missing");
        return out;
    }

    // Enumerations as the record declares them. An undeclared value is written as its number.
    template <HasEnumTable E>
    static Json ByName(E value) {
        auto name = EnumCodec::Name(value);
        if (name.empty())
            return Json(EnumCodec::Number(value));
        return Json(std::string(name));
    }
    template <HasEnumTable E>
    static Json ByNumber(E value) {
        return Json(EnumCodec::Number(value));
    }
    template <HasEnumTable E>
    static Json ByName(const std::vector<E>& values) {
        Json a = Json::array();
        for (E v : values)
            a.push_back(ByName(v));
        return a;
    }
    template <HasEnumTable E>
    static Json ByNumber(const std::vector<E>& values) {
        Json a = Json::array();
        for (E v : values)
            a.push_back(ByNumber(v));
        return a;
    }

    // Dictionary keys.
    template <class K>
    static std::string Key(const K& key) {
        if constexpr (std::is_enum_v<K>) {
            auto name = EnumCodec::Name(key);
            return name.empty() ? std::to_string(EnumCodec::Number(key)) : std::string(name);
        } else if constexpr (std::is_integral_v<K>) {
            return std::to_string(key);
        } else {
            return std::string(key);
        }
    }
    template <class K>
    static K KeyAs(std::string_view text) {
        if constexpr (std::is_enum_v<K>) {
            return EnumCodec::ParseText<K>(text);
        } else if constexpr (std::is_integral_v<K>) {
            K n{};
            auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
            if (text.empty() || ec != std::errc() || ptr != text.data() + text.size())
                Fail("\"" + std::string(text) + "\" is not an integer key");
            return n;
        } else {
            return K(text);
        }
    }

    // A JSON object as key-value pairs in member order. Two members naming the same key are an error.
    template <class K, class V>
    static std::vector<std::pair<K, V>> ReadMap(const Json& object) {
        if (!object.is_object())
            Fail("expected an object, found " + Describe(object));
        std::vector<std::pair<K, V>> out;
        for (auto it = object.begin(); it != object.end(); ++it) {
            try {
                K k = KeyAs<K>(it.key());
                for (const auto& [existing, unused] : out)
                    if (existing == k)
                        Fail("the key appears twice");
                out.emplace_back(std::move(k), As<V>(*it));
            } catch (const std::exception& e) {
                Fail("\"" + it.key() + "\": " + e.what());
            }
        }
        return out;
    }
    template <class K, class V, class WriteValue>
    static Json WriteMap(const std::vector<std::pair<K, V>>& map, WriteValue write) {
        Json o = Json::object();
        for (const auto& [k, v] : map)
            o[Key(k)] = write(v);
        return o;
    }
    template <class K, class V>
    static Json WriteMap(const std::vector<std::pair<K, V>>& map) {
        return WriteMap(map, [](const V& v) { return Json(v); });
    }

    static std::string Describe(const Json& v) {
        if (v.is_string() || v.is_number() || v.is_boolean() || v.is_null()) {
            std::string text = v.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace);
            if (text.size() > 40)
                text = text.substr(0, 40) + "...";
            return std::string(v.type_name()) + " " + text;
        }
        return v.type_name();
    }
};

}  // namespace framework
