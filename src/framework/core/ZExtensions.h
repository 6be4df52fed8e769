#pragma once
// The framework's shared helpers: the one way every event of the game is raised, guarded queries over
// lists and grids, random picks on one shared generator, enumeration helpers, colour and layout setters
// for interface elements, and small time, number and text helpers.
//
// Arrays are std::vector; a two-dimensional grid is a vector of rows, the first index picking the row
// and scans running row by row.
//
// Index of this file:
//   [SECTION] Internals of the raise, the queries and the picks
//   [SECTION] Raising events
//   [SECTION] Guarded queries
//   [SECTION] Plain collection helpers
//   [SECTION] Random helpers
//   [SECTION] Enumeration helpers (enums with a ZEnumTable)
//   [SECTION] Scene helpers
//   [SECTION] Colour, alpha and layout of interface elements
//   [SECTION] Time, number and text helpers
#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "framework/core/ZEnum.h"
#include "framework/core/ZEvent.h"
#include "framework/core/ZTypeName.h"
#include "framework/log/ZLogger.h"

namespace engine {
class Image;
class Text;
class TextRenderer;
class SpriteRenderer;
class LineRenderer;
class RectTransform;
}  // namespace engine

namespace framework {

// The arguments of a plain event (one that only tells that something happened).
struct ZEventArgs {};

// [SECTION] Internals of the raise, the queries and the picks -----------------------------------------------
namespace detail {
// Logs a guarded query's failure; call only inside a catch block.
void ZQueryFailed(std::string_view operation);
// Warns that an event had nobody to hear it, on the channel of its form. The sender's text is made by
// `senderText(sender)` only when the line will be seen; a plain function, since most raises of a board
// settle have no listener and a std::function per raise costs more than the rest of the check.
void ZNoHandler(bool typed, std::string (*senderText)(const void*), const void* sender);
// Per form (plain, typed): the generation of the logger's channel list at which ZNoHandler found that
// form's channel off, so that raising without a listener costs a comparison until the list changes.
inline std::uint64_t gNoHandlerQuietAt[2] = {~std::uint64_t{0}, ~std::uint64_t{0}};
void ZSelectCountTooBig();
// A seed for a generator of its own, different on every call.
std::uint64_t ZFreshSeed();

// Callables that can be absent: function pointers and std::function.
template <class F>
inline constexpr bool kCanBeEmpty = std::is_pointer_v<F>;
template <class R, class... A>
inline constexpr bool kCanBeEmpty<std::function<R(A...)>> = true;

template <class T>
std::string ZSenderText(const T& sender) {
    if constexpr (std::is_pointer_v<T>) {
        using P = std::remove_cv_t<std::remove_pointer_t<T>>;
        if (!sender)
            return "";
        if constexpr (std::is_base_of_v<engine::Component, P>) {
            return sender->name() + " (" + ZTypeName(typeid(*sender)) + ")";
        } else if constexpr (std::is_base_of_v<engine::GameObject, P>) {
            return sender->name() + " (" + ZTypeName<engine::GameObject>() + ")";
        } else if constexpr (std::is_polymorphic_v<P>) {
            return ZTypeName(typeid(*sender));
        } else {
            return ZTypeName<P>();
        }
    } else {
        return ZTypeName<T>();
    }
}
}  // namespace detail

struct ZExtensions {
    // [SECTION] Raising events ------------------------------------------------------------------------------

    // Calls the subscribers with (sender, args); with none, warns "Handler is NULL: (Sender: …)" on
    // "DefaultLog" for plain events (ZEventArgs) and on "EventLog" for typed ones. Both channels are off
    // as shipped.
    template <class TSender, class TArgs>
    static void Raise(const ZEvent<TSender, TArgs>& handler, std::type_identity_t<TSender> sender,
                      std::type_identity_t<TArgs> args) {
        if (handler.HasSubscribers()) {
            handler.Raise(sender, args);
            return;
        }
        constexpr bool typed = !std::is_same_v<std::remove_cvref_t<TArgs>, ZEventArgs>;
        if (detail::gNoHandlerQuietAt[typed ? 1 : 0] == ZLogger::ConfigGeneration())
            return;
        using Sender = std::type_identity_t<TSender>;
        detail::ZNoHandler(
            typed, [](const void* s) { return detail::ZSenderText(*static_cast<const Sender*>(s)); },
            &sender);
    }

    // [SECTION] Guarded queries -----------------------------------------------------------------------------
    // A failure inside (a throwing predicate too) is logged and gives the fallback.

    template <class T, class Pred>
    static bool Exists(const std::vector<T>& items, Pred match) {
        try {
            return std::any_of(items.begin(), items.end(),
                               [&](const T& x) { return static_cast<bool>(match(x)); });
        } catch (...) {
            detail::ZQueryFailed("Exists");
            return false;
        }
    }
    template <class T, class Pred>
    static bool Exists(const std::vector<std::vector<T>>& grid, Pred match) {
        try {
            for (const auto& row : grid)
                for (const T& x : row)
                    if (match(x))
                        return true;
            return false;
        } catch (...) {
            detail::ZQueryFailed("Exists");
            return false;
        }
    }

    template <class T, class Pred>
    static T Find(const std::vector<T>& items, Pred match) {
        try {
            for (const T& x : items)
                if (match(x))
                    return x;
            return T{};
        } catch (...) {
            detail::ZQueryFailed("Find");
            return T{};
        }
    }
    template <class T, class Pred>
    static T Find(const std::vector<std::vector<T>>& grid, Pred match) {
        try {
            for (const auto& row : grid)
                for (const T& x : row)
                    if (match(x))
                        return x;
            return T{};
        } catch (...) {
            detail::ZQueryFailed("Find");
            return T{};
        }
    }

    // No value when the query failed; an empty list when nothing matched.
    template <class T, class Pred>
    static std::optional<std::vector<T>> FindAll(const std::vector<T>& items, Pred match) {
        try {
            std::vector<T> out;
            for (const T& x : items)
                if (match(x))
                    out.push_back(x);
            return out;
        } catch (...) {
            detail::ZQueryFailed("FindAll");
            return std::nullopt;
        }
    }
    template <class T, class Pred>
    static std::optional<std::vector<T>> FindAll(const std::vector<std::vector<T>>& grid, Pred match) {
        try {
            std::vector<T> out;
            for (const auto& row : grid)
                for (const T& x : row)
                    if (match(x))
                        out.push_back(x);
            return out;
        } catch (...) {
            detail::ZQueryFailed("FindAll");
            return std::nullopt;
        }
    }

    template <class T, class Pred>
    static int FindIndex(const std::vector<T>& items, Pred match) {
        try {
            for (std::size_t i = 0; i < items.size(); ++i)
                if (match(items[i]))
                    return static_cast<int>(i);
            return -1;
        } catch (...) {
            detail::ZQueryFailed("FindIndex");
            return -1;
        }
    }

    template <class T, class Pred>
    static T FindLast(const std::vector<T>& items, Pred match) {
        try {
            for (auto it = items.rbegin(); it != items.rend(); ++it)
                if (match(*it))
                    return *it;
            return T{};
        } catch (...) {
            detail::ZQueryFailed("FindLast");
            return T{};
        }
    }

    // The position of the first element equal to the first match; -1 when nothing matches.
    template <class T, class Pred>
    static int IndexOf(const std::vector<T>& items, Pred match) {
        try {
            auto found = std::find_if(items.begin(), items.end(),
                                      [&](const T& x) { return static_cast<bool>(match(x)); });
            if (found == items.end())
                return -1;
            return static_cast<int>(std::find(items.begin(), items.end(), *found) - items.begin());
        } catch (...) {
            detail::ZQueryFailed("IndexOf");
            return -1;
        }
    }

    // [SECTION] Plain collection helpers --------------------------------------------------------------------
    // Failures of their inputs go to the caller.

    template <class T, class Action>
    static void ForEach(const std::vector<T>& array, Action action) {
        for (const T& x : array)
            action(x);
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    template <class T>
    static bool IsNotNullAndHasAny(const std::vector<T>* list) {
        return list && !list->empty();
    }
    template <class T>
    static std::vector<T>& Reverse(std::vector<T>& array) {
        std::reverse(array.begin(), array.end());
        return array;
    }

    // The element with the smallest key; the first of equal minima wins.
    template <class T, class Selector>
    static const T& MinBy(const std::vector<T>& source, Selector selector) {
        return MinBy(&source, std::move(selector), std::less<>{});
    }
    template <class T, class Selector, class Less>
    static const T& MinBy(const std::vector<T>& source, Selector selector, Less less) {
        return MinBy(&source, std::move(selector), std::move(less));
    }
    template <class T, class Selector, class Less = std::less<>>
    static const T& MinBy(const std::vector<T>* source, Selector selector, Less less = {}) {
        if (!source)
            throw std::invalid_argument("source");
        if constexpr (detail::kCanBeEmpty<Selector>) {
            if (!selector)
                throw std::invalid_argument("selector");
        }
        if (source->empty())
            throw std::invalid_argument("Sequence contains no elements");
        const T* best = &source->front();
        auto bestKey = selector(*best);
        for (std::size_t i = 1; i < source->size(); ++i) {
            auto key = selector((*source)[i]);
            if (less(key, bestKey)) {
                best = &(*source)[i];
                bestKey = std::move(key);
            }
        }
        return *best;
    }

    // [SECTION] Random helpers ------------------------------------------------------------------------------

    // The generator every pick and shuffle here shares (seeded from the clock when first used).
    static engine::RandomSource& Rng();
    static void SeedRng(std::uint64_t seed);
    // Uniform in 0..n-1 from the shared generator; 0 when n is not positive.
    static int NextIndex(int n);

    template <class T>
    static T GetRandomItem(const std::vector<T>& list) {
        if (list.empty())
            return T{};
        return list[static_cast<std::size_t>(NextIndex(static_cast<int>(list.size())))];
    }

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        int n = static_cast<int>(list.size());
        while (n > 1) {
            int k = NextIndex(n);
            --n;
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
        }
    }

    // Reservoir sampling on a generator of its own, so the shared sequence is left alone. A count above
    // the length warns and gives every element in order; a count below 1 gives none.
    template <class T>
    static std::vector<T> SelectRandomElementsFromArray(const std::vector<T>& items, int count) {
        if (count > static_cast<int>(items.size())) {
            detail::ZSelectCountTooBig();
            return items;
        }
        if (count < 1)
            return {};
        engine::RandomSource own(detail::ZFreshSeed());
        std::vector<T> result(items.begin(), items.begin() + count);
        for (int j = count; j < static_cast<int>(items.size()); ++j) {
            int r = own.Range(0, j + 1);
            if (r < count)
                result[static_cast<std::size_t>(r)] = items[static_cast<std::size_t>(j)];
        }
        return result;
    }

    // [SECTION] Enumeration helpers (enums with a ZEnumTable) -----------------------------------------------

    template <class E>
    static int ToInt(E value) {
        return static_cast<int>(value);
    }

    template <ZEnumWithTable E>
    static std::string GetDescriptionFromEnum(E value) {
        for (const auto& e : ZEnumTable<E>::entries)
            if (e.value == value)
                return std::string(e.description.empty() ? e.name : e.description);
        return std::to_string(static_cast<long long>(value));
    }

    // Every declared value, in ascending order of its number.
    template <ZEnumWithTable E>
    static std::vector<E> GetEnumArray() {
        std::vector<E> values;
        for (const auto& e : ZEnumTable<E>::entries)
            values.push_back(e.value);
        std::stable_sort(values.begin(), values.end(),
                         [](E a, E b) { return static_cast<long long>(a) < static_cast<long long>(b); });
        return values;
    }

    // The next declared value; the last gives itself, an undeclared value the first.
    template <ZEnumWithTable E>
    static E Next(E value) {
        auto values = GetEnumArray<E>();
        auto it = std::find(values.begin(), values.end(), value);
        if (it == values.end())
            return values.front();
        return std::next(it) == values.end() ? *it : *std::next(it);
    }

    // The declared value before; the first, and an undeclared value, give the first.
    template <ZEnumWithTable E>
    static E Previous(E value) {
        auto values = GetEnumArray<E>();
        auto it = std::find(values.begin(), values.end(), value);
        if (it == values.end() || it == values.begin())
            return values.front();
        return *std::prev(it);
    }

    // The value named exactly by the text; throws std::invalid_argument for any other text.
    template <ZEnumWithTable E>
    static E ToEnum(std::string_view text) {
        for (const auto& e : ZEnumTable<E>::entries)
            if (e.name == text)
                return e.value;
        throw std::invalid_argument("Requested value '" + std::string(text) + "' was not found in " +
                                    ZTypeName<E>() + ".");
    }

    // A declared value drawn from the engine's random source (not the shared generator).
    template <ZEnumWithTable E>
    static E RandomEnumValue() {
        auto values = GetEnumArray<E>();
        return values[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(values.size())))];
    }

    // [SECTION] Scene helpers -------------------------------------------------------------------------------

    // Destroys every direct child's object (at the end of the frame).
    static engine::Transform& Clear(engine::Transform& transform);
    // Direct children whose own active flag is set.
    static int GetActiveChildCount(const engine::Transform& transform);
    template <class T>
    static void RemoveComponentIfExists(engine::GameObject& object) {
        if (T* c = object.GetComponent<T>())
            engine::GameObject::Destroy(c);
    }
    template <class T>
    static void RemoveComponentsIfExists(engine::GameObject& object) {
        for (T* c : object.GetComponents<T>())
            engine::GameObject::Destroy(c);
    }

    // [SECTION] Colour, alpha and layout of interface elements ----------------------------------------------
    //
    // The painted targets are the interface image, the interface text, the world text and the sprite.
    // engine::Text is both our plain interface text and our screen-space text with colour tags and
    // sprites, so its one overload serves both kinds.

    // Sets the alpha; red, green and blue stay.
    static void SetAlpha(engine::Image& image, float alpha);
    static void SetAlpha(engine::Text& text, float alpha);
    static void SetAlpha(engine::TextRenderer& text, float alpha);
    static void SetAlpha(engine::SpriteRenderer& sprite, float alpha);

    // Red, green and blue from "#RRGGBB" or "#RRGGBBAA" (the text's own alpha is ignored); the target
    // keeps its alpha. A text that does not parse paints black.
    static void SetColor(engine::Image& image, std::string_view colorHexString);
    static void SetColor(engine::Text& text, std::string_view colorHexString);
    static void SetColor(engine::TextRenderer& text, std::string_view colorHexString);
    static void SetColor(engine::SpriteRenderer& sprite, std::string_view colorHexString);

    // Replaces the line's gradient with a new one of a single colour, fully opaque along the whole line
    // (black when the text does not parse).
    static void SetFixedGradientColor(engine::LineRenderer& lineRenderer, std::string_view colorHexString);

    // Fills the parent: anchors at its corners, no offsets, pivot at the centre.
    static void SetFullStretch(engine::RectTransform& rect);
    // Moves the rect under parentRect, keeping its world placement (scale included), then fills it. The
    // pivot stays as it was.
    static void SetStretch(engine::RectTransform& rect, engine::RectTransform& parentRect);
    // Turns the offsets into anchors over parentRect's size, so the rect stays where it is but stretches
    // with the parent from now on; the pivot goes to the centre. Along an axis where parentRect has no
    // size there is nothing to divide by: that axis keeps its anchors and offsets.
    static void SetAnchor(engine::RectTransform& rect, const engine::RectTransform& parentRect);

    // How the player's display compares with the 1080x1920 portrait the screens are designed for: the
    // design's aspect over the display's, the display's height over 1920 and its width over 1080.
    static float GetUIRatio();
    static float GetVerticalUIRatio();
    static float GetHorizontalUIRatio();

    // [SECTION] Time, number and text helpers ---------------------------------------------------------------

    // Whole seconds since 1970-01-01 00:00:00 UTC, truncated toward zero.
    static std::int64_t TotalSeconds(engine::SysMicros date);
    // Seconds, with fraction, from the start of year 1 to the local time now.
    static double GetTotalSecondsForNow();
    // Seconds from the date to now (and from now to the date), rounded up.
    static int GetPassedSecondsUTC(engine::SysMicros date);
    static int GetRemainingSecondsUTC(engine::SysMicros date);

    // The remainder of angle / 360 (sign of the angle), less 360 when above 180.
    static float WrapAngle(float angle);
    // Angle in radians.
    static engine::Vec3 CreateCircleSegmentAroundYAxis(engine::Vec3 center, int radius, float angle);

    // Trapezoid rule in single precision over `steps` equal parts; the curve is anything callable with a
    // time, or with an Evaluate(time). No parts (steps below 1) gives 0.
    template <class Curve>
    static float IntegrateCurve(const Curve& curve, float startTime, float endTime, int steps) {
        return Integrate(curve, startTime, endTime, steps);
    }
    template <class Curve>
    static float Integrate(const Curve& curve, float startTime, float endTime, int steps) {
        if (steps < 1)
            return 0;
        auto f = [&curve](float t) -> float {
            if constexpr (requires { curve.Evaluate(t); }) {
                return curve.Evaluate(t);
            } else {
                return curve(t);
            }
        };
        const float h = (endTime - startTime) / static_cast<float>(steps);
        float sum = (f(startTime) + f(endTime)) * 0.5f;
        for (int i = 1; i < steps; ++i)
            sum += f(startTime + static_cast<float>(i) * h);
        return h * sum;
    }

    static std::string NumberToWords(int number);
    static std::string AddOrdinal(int num);
    static std::string ToTitleCase(std::string_view text);
    // The first `count` characters (whole UTF-8 characters), or the whole text.
    static std::string TakeFromLeft(std::string_view text, int count);
    // Removes the space character only; other white space stays.
    static std::string RemoveWhiteSpaces(std::string_view text);
    static std::string RemoveSuffix(std::string_view text, std::string_view suffix);
    // The most times any one character occurs in the text (case-sensitive).
    static int GetMaxRepeatingLetterCount(std::string_view text);
};

}  // namespace framework
