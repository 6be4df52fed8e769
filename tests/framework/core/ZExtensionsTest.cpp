/*
 * Checks the ZExtensions helpers, reached through the alias X: raising events, queries over arrays
 * and grids, random picks, enum tables, number and text formatting, time and scene objects. The
 * fixture resets the shared logger and switches on two channels, so tests can compare the exact
 * lines a helper writes, or show that it wrote none. Many cases are tables of input and expected
 * result. Random generators, clock and scene world are shared too, so tests seed, fix or reset
 * them before relying on them.
 */
#include "framework/core/ZExtensions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Console.h"
#include "engine/core/GameObject.h"
#include "framework/log/LoggerFactory.h"
#include "framework/log/ZLogger.h"

namespace ext_test {

// The numbers jump from 3 to 11, so stepping to a neighbour cannot be done by adding one: the
// value after Bomb is Kraken.
enum class Booster { Firecrackers = 0, Duck = 1, ColorHaze = 2, Bomb = 3, Kraken = 11 };

// These types sit in a named namespace because the warning lines print the qualified type name,
// and the tests compare that text exactly.
struct HorseCardView : engine::Component {};
struct CurrencyRepository {
    virtual ~CurrencyRepository() = default;
};
struct CurrencyUpdatedEventArgs {
    int value = 0;
};

}  // namespace ext_test

// Declared out of number order on purpose: helpers must order by number.
template <>
struct framework::ZEnumTable<ext_test::Booster> {
    using B = ext_test::Booster;
    // The third field is an optional description. Where it is missing the name serves instead:
    // Duck has only its name, while ColorHaze is described as "Color Haze".
    static constexpr ZEnumEntry<B> entries[] = {
        {B::Kraken, "Kraken"},
        {B::Firecrackers, "Firecrackers"},
        {B::Duck, "Duck"},
        {B::ColorHaze, "ColorHaze", "Color Haze"},
        {B::Bomb, "Bomb", "Mr. Explosion"},
    };
};

namespace framework {
namespace {

using ext_test::Booster;
using X = ZExtensions;

// Logger with every channel the helpers write on switched on, so their lines can be read.
class ZExtensionsTest : public ::testing::Test {
protected:
    // Channel settings and kept lines belong to the logger as a whole and not to one instance, so
    // the settings made through this local object outlast it. The reset comes first to drop
    // whatever an earlier test left.
    void SetUp() override {
        ZLogger::ResetForTests();
        ZLogger logger;
        logger.RegisterLogConfig({"DefaultLog", ZLogState::Enable, {}});
        logger.RegisterLogConfig({"EventLog", ZLogState::Enable, {}});
    }
    void TearDown() override { ZLogger::ResetForTests(); }

    engine::ConsoleCapture quiet;  // keeps the enabled channels' lines off the test output

    // The texts of the kept lines, without their colour tag and prefix.
    static std::vector<std::string> Logged() {
        std::vector<std::string> out;
        // The 8 is the length of "</color>", so the copy starts right behind the tag that closes
        // the prefix.
        for (const auto& line : ZLogger::KeptLines())
            out.push_back(line.substr(line.find("</color>") + 8));
        return out;
    }
};

TEST_F(ZExtensionsTest, RaiseCallsSubscribersOrWarnsOnTheChannelOfTheEventsForm) {
    ext_test::CurrencyRepository repository;
    // The argument type picks the channel: an event with its own argument type warns on EventLog,
    // one with plain ZEventArgs on DefaultLog.
    ZEvent<ext_test::CurrencyRepository*, const ext_test::CurrencyUpdatedEventArgs&> typed;
    ZEvent<ext_test::CurrencyRepository*, const ZEventArgs&> plain;

    int heard = 0;
    auto token =
        typed.Add([&](ext_test::CurrencyRepository* sender, const ext_test::CurrencyUpdatedEventArgs& e) {
            EXPECT_EQ(sender, &repository);
            heard = e.value;
        });
    X::Raise(typed, &repository, ext_test::CurrencyUpdatedEventArgs{42});
    EXPECT_EQ(heard, 42);
    // With a subscriber present nothing is logged; the warning is only for a raise that nobody
    // hears.
    EXPECT_TRUE(ZLogger::KeptLines().empty());

    typed.Remove(token);
    X::Raise(typed, &repository, ext_test::CurrencyUpdatedEventArgs{1});
    X::Raise(plain, &repository, ZEventArgs{});
    ASSERT_EQ(ZLogger::KeptLines().size(), 2u);
    EXPECT_NE(ZLogger::KeptLines()[0].find("-EventLog: </color>"), std::string::npos);
    EXPECT_NE(ZLogger::KeptLines()[1].find("-DefaultLog: </color>"), std::string::npos);
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Handler is NULL: (Sender: ext_test::CurrencyRepository)",
                                        "Handler is NULL: (Sender: ext_test::CurrencyRepository)"}));

    engine::Application::ResetWorld();
    auto* card = engine::GameObject::Create("HorseCard")->AddComponent<ext_test::HorseCardView>();
    ZEvent<engine::Component*, const ZEventArgs&> shown;
    X::Raise(shown, card, ZEventArgs{});
    // For a component the sender text is the name of its game object followed by the type in
    // brackets; other senders give the type alone.
    EXPECT_EQ(Logged().back(), "Handler is NULL: (Sender: HorseCard (ext_test::HorseCardView))");
    engine::Application::ResetWorld();

    // As shipped both channels are off: no line, no console output.
    ZLogger::ResetForTests();
    engine::GameObject::Create("Logger")->AddComponent<LoggerFactory>();
    // A capture of its own starts empty, whereas the fixture's one may already hold lines from the
    // raises above.
    engine::ConsoleCapture console;
    X::Raise(typed, &repository, ext_test::CurrencyUpdatedEventArgs{1});
    // A null sender has to be accepted as well.
    X::Raise(plain, nullptr, ZEventArgs{});
    EXPECT_TRUE(ZLogger::KeptLines().empty());
    EXPECT_TRUE(console.Lines().empty());
    engine::Application::ResetWorld();

    // A channel switched on again after raises found it off is heard at once.
    ZLogger::ResetForTests();
    ZLogger logger;
    // The raises above found this channel off. If the helper remembered that answer, the typed
    // raise below would stay silent. DefaultLog is registered as disabled, so exactly one line is
    // expected.
    logger.RegisterLogConfig({"EventLog", ZLogState::Enable, {}});
    logger.RegisterLogConfig({"DefaultLog", ZLogState::Disable, {}});
    X::Raise(typed, &repository, ext_test::CurrencyUpdatedEventArgs{1});
    X::Raise(plain, &repository, ZEventArgs{});
    EXPECT_EQ(Logged(),
              (std::vector<std::string>{"Handler is NULL: (Sender: ext_test::CurrencyRepository)"}));
    EXPECT_NE(ZLogger::KeptLines()[0].find("-EventLog: </color>"), std::string::npos);
}

TEST_F(ZExtensionsTest, GridQueriesScanRowByRow) {
    const std::vector<std::vector<int>> grid = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    EXPECT_TRUE(X::Exists(grid, [](int v) { return v == 9; }));  // only in the last row
    EXPECT_FALSE(X::Exists(grid, [](int v) { return v > 9; }));
    EXPECT_EQ(X::Find(grid, [](int v) { return v % 2 == 0 && v > 2; }), 4);
    // No match gives a value-initialised element, so a result of 0 cannot be told from a stored 0;
    // Exists answers that question.
    EXPECT_EQ(X::Find(grid, [](int v) { return v > 9; }), 0);
    EXPECT_EQ(X::FindAll(grid, [](int v) { return v % 3 == 0; }), (std::vector<int>{3, 6, 9}));
    // No match gives a present but empty list. A missing optional is kept for a predicate that
    // failed, as GuardedQueriesLogAFailureAndGiveTheirFallback shows.
    auto none = X::FindAll(grid, [](int v) { return v > 9; });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
    const std::vector<std::vector<int>> noRows;
    EXPECT_FALSE(X::Exists(noRows, [](int) { return true; }));
    EXPECT_TRUE(X::FindAll(noRows, [](int) { return true; })->empty());
    EXPECT_TRUE(ZLogger::KeptLines().empty());
}

TEST_F(ZExtensionsTest, ArrayQueries) {
    struct Tile {
        int id;
        bool special;
        bool operator==(const Tile& o) const { return id == o.id; }  // tiles are equal by id
    };
    // Places 0 and 2 share id 1, but only place 2 is special. IndexOf first finds the special tile
    // at 2, then looks for the first element equal to it, and so gives 0.
    const std::vector<Tile> tiles = {{1, false}, {2, true}, {1, true}, {3, true}};
    auto special = [](const Tile& t) { return t.special; };
    EXPECT_TRUE(X::Exists(tiles, special));
    EXPECT_EQ(X::Find(tiles, special).id, 2);
    EXPECT_EQ(X::FindLast(tiles, special).id, 3);
    EXPECT_EQ(X::FindIndex(tiles, [](const Tile& t) { return t.id == 3; }), 3);
    EXPECT_EQ(X::FindIndex(tiles, [](const Tile& t) { return t.id == 9; }), -1);
    EXPECT_EQ(X::FindAll(tiles, special)->size(), 3u);
    // The first element equal to the first match, which for equal-by-id tiles lies before it.
    EXPECT_EQ(X::IndexOf(tiles, [](const Tile& t) { return t.id == 1 && t.special; }), 0);
    EXPECT_EQ(X::IndexOf(tiles, [](const Tile& t) { return t.id == 9; }), -1);
}

TEST_F(ZExtensionsTest, GuardedQueriesLogAFailureAndGiveTheirFallback) {
    const std::vector<int> items = {1, 2, 3};
    const std::vector<std::vector<int>> grid = {{1, 2}, {3, 4}};
    // Throws only for 2, which lies in the middle: a scan from either end passes one harmless
    // element and then fails. The grid has its 2 in the first row.
    auto broken = [](int v) -> bool {
        if (v == 2)
            throw std::runtime_error("tile 2 is broken");
        return false;
    };
    EXPECT_FALSE(X::Exists(items, broken));
    EXPECT_FALSE(X::Exists(grid, broken));
    EXPECT_EQ(X::Find(items, broken), 0);
    EXPECT_EQ(X::Find(grid, broken), 0);
    // A failure gives no list at all, which a caller can tell from a search that found nothing.
    EXPECT_FALSE(X::FindAll(items, broken).has_value());
    EXPECT_FALSE(X::FindAll(grid, broken).has_value());
    EXPECT_EQ(X::FindIndex(items, broken), -1);
    EXPECT_EQ(X::FindLast(items, broken), 0);
    EXPECT_EQ(X::IndexOf(items, broken), -1);
    // An int is not a std::exception and has no message; it must still be caught, and is logged as
    // "unknown exception".
    EXPECT_EQ(X::Find(items, [](int) -> bool { throw 7; }), 0);
    // One line for each failing call, in call order. The array and grid forms of a query log the
    // same text.
    EXPECT_EQ(Logged(), (std::vector<std::string>{
                            "ZExtensions: Exists: Exception: tile 2 is broken",
                            "ZExtensions: Exists: Exception: tile 2 is broken",
                            "ZExtensions: Find: Exception: tile 2 is broken",
                            "ZExtensions: Find: Exception: tile 2 is broken",
                            "ZExtensions: FindAll: Exception: tile 2 is broken",
                            "ZExtensions: FindAll: Exception: tile 2 is broken",
                            "ZExtensions: FindIndex: Exception: tile 2 is broken",
                            "ZExtensions: FindLast: Exception: tile 2 is broken",
                            "ZExtensions: IndexOf: Exception: tile 2 is broken",
                            "ZExtensions: Find: Exception: unknown exception",
                        }));
}

TEST_F(ZExtensionsTest, CollectionHelpers) {
    std::vector<int> v = {1, 2, 3};
    // Comparing addresses shows that the vector is reversed in place and returned itself, not as a
    // copy.
    EXPECT_EQ(&X::Reverse(v), &v);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
    std::vector<int> empty;
    // The element type is spelled out because it cannot be deduced from nullptr.
    EXPECT_TRUE(X::IsNullOrEmpty<int>(nullptr));
    EXPECT_TRUE(X::IsNullOrEmpty(&empty));
    EXPECT_FALSE(X::IsNullOrEmpty(&v));
    EXPECT_FALSE(X::IsNotNullAndHasAny<int>(nullptr));
    EXPECT_TRUE(X::IsNotNullAndHasAny(&v));

    struct Racer {
        const char* name;
        int time;
    };
    // Comet and Dash tie at 3, so the expected "Comet" shows that the first of equal elements
    // wins.
    const std::vector<Racer> racers = {{"Blaze", 7}, {"Comet", 3}, {"Dash", 3}, {"Echo", 5}};
    EXPECT_STREQ(X::MinBy(racers, [](const Racer& r) { return r.time; }).name, "Comet");
    // With the order turned round the same scan yields the largest key, 7.
    EXPECT_STREQ(X::MinBy(
                     racers, [](const Racer& r) { return r.time; }, std::greater<>{})
                     .name,
                 "Blaze");
    // Requires std::invalid_argument with exactly this message. A call that returns is reported as
    // a failure, and an exception of another type leaves the helper and fails the test.
    auto expectInvalid = [](auto call, const char* what) {
        try {
            call();
            ADD_FAILURE() << "no failure for " << what;
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), what);
        }
    };
    expectInvalid([&] { X::MinBy(std::vector<Racer>{}, [](const Racer& r) { return r.time; }); },
                  "Sequence contains no elements");
    expectInvalid([&] { X::MinBy<Racer>(nullptr, [](const Racer& r) { return r.time; }); }, "source");
    // An empty std::function would throw std::bad_function_call once called, so it has to be
    // checked beforehand to give this message.
    expectInvalid([&] { X::MinBy(racers, std::function<int(const Racer&)>{}); }, "selector");
}

TEST_F(ZExtensionsTest, RandomHelpersShareOneGenerator) {
    X::SeedRng(99);
    std::vector<int> deck = {0, 1, 2, 3, 4, 5};
    X::Shuffle(deck);
    // The same draws by hand: k in 0..n-1, then swap k with the last unshuffled place.
    engine::RandomSource replay(99);
    std::vector<int> expected = {0, 1, 2, 3, 4, 5};
    // For six cards: draw k from 0..5 and swap it with place 5, then from 0..4 with place 4, down
    // to two cards. That is five draws, each taken before n is lowered; another order would give
    // another deck for the same seed.
    for (int n = 6; n > 1;) {
        int k = replay.Range(0, n);
        --n;
        std::swap(expected[k], expected[n]);
    }
    EXPECT_EQ(deck, expected);

    // A single element is left alone and costs no draw.
    X::SeedRng(5);
    std::vector<int> one = {42};
    X::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{42});
    // Equals the first draw of a fresh generator with seed 5. Had the one-element shuffle used a
    // draw, this would be the second one.
    EXPECT_EQ(X::NextIndex(1000), engine::RandomSource(5).Range(0, 1000));

    // An empty list gives a value-initialised item, here an empty string, instead of failing.
    EXPECT_EQ(X::GetRandomItem(std::vector<std::string>{}), "");
    EXPECT_EQ(X::GetRandomItem(std::vector<int>{8}), 8);
    // The 0 returned for a count of 0 is not a valid index into an empty list, so a caller has to
    // check for emptiness itself.
    EXPECT_EQ(X::NextIndex(0), 0);
}

TEST_F(ZExtensionsTest, SelectRandomElementsFromArray) {
    const std::vector<int> items = {10, 20, 30, 40, 50};
    // Asking for exactly as many as there are returns all of them in their order, without a
    // warning; asking for more does the same but logs a line.
    EXPECT_EQ(X::SelectRandomElementsFromArray(items, 5), items);
    EXPECT_TRUE(ZLogger::KeptLines().empty());
    EXPECT_EQ(X::SelectRandomElementsFromArray(items, 6), items);
    EXPECT_EQ(Logged(),
              std::vector<std::string>{
                  "SelectRandomElementsFromArray: Given count is bigger than given array's length!"});
    EXPECT_TRUE(X::SelectRandomElementsFromArray(items, 0).empty());

    X::SeedRng(3);
    // Remembers what seed 3 yields first; the same seed is then set again. If the picks below used
    // this generator, the last draw would differ, and the wide range makes a chance match very
    // unlikely.
    const int before = X::NextIndex(1 << 30);
    X::SeedRng(3);
    for (int round = 0; round < 20; ++round) {
        auto picked = X::SelectRandomElementsFromArray(items, 3);
        ASSERT_EQ(picked.size(), 3u);
        // The items are all different, so three distinct values mean that no place was picked
        // twice.
        std::set<int> distinct(picked.begin(), picked.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (int p : picked)
            EXPECT_NE(std::find(items.begin(), items.end(), p), items.end());
    }
    EXPECT_EQ(X::NextIndex(1 << 30), before);  // the shared generator was not used
}

TEST_F(ZExtensionsTest, EnumerationHelpers) {
    // The table declares Kraken first, yet the array must come out in number order.
    EXPECT_EQ(X::GetEnumArray<Booster>(),
              (std::vector<Booster>{Booster::Firecrackers, Booster::Duck, Booster::ColorHaze, Booster::Bomb,
                                    Booster::Kraken}));
    struct Case {
        Booster value;
        Booster next, previous;
        const char* description;
    };
    // Falls into the gap between Bomb and Kraken and has no table entry. Next and Previous both
    // fall back to the lowest value, and the description is the bare number "7".
    const Booster undeclared = static_cast<Booster>(7);
    // Both ends hold instead of wrapping round: Previous of Firecrackers and Next of Kraken return
    // the value itself.
    const Case cases[] = {
        {Booster::Firecrackers, Booster::Duck, Booster::Firecrackers, "Firecrackers"},
        {Booster::ColorHaze, Booster::Bomb, Booster::Duck, "Color Haze"},
        {Booster::Bomb, Booster::Kraken, Booster::ColorHaze, "Mr. Explosion"},
        {Booster::Kraken, Booster::Kraken, Booster::Bomb, "Kraken"},
        {undeclared, Booster::Firecrackers, Booster::Firecrackers, "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(X::ToInt(c.value));
        EXPECT_EQ(X::Next(c.value), c.next);
        EXPECT_EQ(X::Previous(c.value), c.previous);
        EXPECT_EQ(X::GetDescriptionFromEnum(c.value), c.description);
    }
    EXPECT_EQ(X::ToInt(Booster::Kraken), 11);
    EXPECT_EQ(X::ToEnum<Booster>("ColorHaze"), Booster::ColorHaze);
    // Names match exactly, including case, and the description is no substitute for the name, as
    // the next check shows.
    EXPECT_THROW(X::ToEnum<Booster>("colorhaze"), std::invalid_argument);
    EXPECT_THROW(X::ToEnum<Booster>("Color Haze"), std::invalid_argument);

    // The enum draw is seeded through engine::Random, not through X::SeedRng as the shuffle is.
    engine::Random::InitState(11);
    std::set<Booster> drawn;
    // With five equally likely values the chance of missing a given one in 200 draws is 0.8 to the
    // power 200, practically zero.
    for (int i = 0; i < 200; ++i)
        drawn.insert(X::RandomEnumValue<Booster>());
    EXPECT_EQ(drawn.size(), 5u);
    EXPECT_EQ(drawn.count(undeclared), 0u);
}

TEST_F(ZExtensionsTest, NumberAndOrdinalTables) {
    // "and" stands only before a last part below one hundred, and round hundreds and millions keep
    // a trailing blank: 105 ends in "and five", but 100 gives "one hundred " with the blank.
    // INT_MIN is listed because its positive counterpart does not fit an int, so plain negation
    // would overflow.
    const std::pair<int, const char*> words[] = {
        {0, "zero"},
        {15, "fifteen"},
        {40, "forty"},
        {42, "forty-two"},
        {100, "one hundred "},
        {105, "one hundred and five"},
        {1000000, "one million "},
        {2000021, "two million and twenty-one"},
        {1234, "one thousand two hundred and thirty-four"},
        {-5, "minus five"},
        {INT_MIN,
         "minus two thousand one hundred and forty-seven million four hundred and eighty-three thousand six "
         "hundred and forty-eight"},
    };
    for (const auto& [n, text] : words)
        EXPECT_EQ(X::NumberToWords(n), text) << n;

    // The last two digits decide before the last one does: 111 and 112 take "th" like 11 and 12,
    // while 102 takes "nd". Zero and negative numbers get no suffix.
    const std::pair<int, const char*> ordinals[] = {
        {1, "1st"},     {2, "2nd"},   {3, "3rd"},   {4, "4th"},     {11, "11th"},
        {12, "12th"},   {13, "13th"}, {21, "21st"}, {102, "102nd"}, {111, "111th"},
        {112, "112th"}, {0, "0"},     {-5, "-5"},
    };
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(X::AddOrdinal(n), text) << n;
}

TEST_F(ZExtensionsTest, AngleAndCurveTables) {
    // Whole turns are dropped and what then lies above 180 goes down by 360: 540 becomes 180 and
    // stays, 181 becomes -179. Negative angles are not raised, so -270 stays and results are not
    // confined to -180..180.
    const std::pair<float, float> angles[] = {{270, -90}, {-270, -270}, {180, 180},     {181, -179},
                                              {540, 180}, {720, 0},     {45.5f, 45.5f}, {-90, -90}};
    for (const auto& [in, out] : angles)
        EXPECT_FLOAT_EQ(X::WrapAngle(in), out) << in;

    // A quarter turn at radius 2 puts the whole offset on y, 2 + 2 = 4, while x and z keep the
    // centre's values. z gets a tolerance because kPi / 2 is only approximately a right angle.
    engine::Vec3 p = X::CreateCircleSegmentAroundYAxis({1, 2, 3}, 2, engine::kPi / 2);
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 4);
    EXPECT_NEAR(p.z, 3, 1e-6);

    // Offers Evaluate instead of a call operator; the helpers accept this form as well as the
    // plain lambda above.
    struct Curve {
        float Evaluate(float t) const { return t * t; }
    };
    auto linear = [](float t) { return t; };
    struct Case {
        const char* name;
        float result, expected;
    };
    // The sums are trapezoids. The square over 0..1 in two parts gives 0.5 * (0 + 0.25) / 2 + 0.5
    // * (0.25 + 1) / 2 = 0.375, above the true third because the curve bends upward. Zero parts
    // must give 0 and not divide by zero.
    const Case cases[] = {
        {"linear, 4 parts", X::IntegrateCurve(linear, 0, 1, 4), 0.5f},
        {"square, 2 parts", X::IntegrateCurve(Curve{}, 0, 1, 2), 0.375f},
        {"square, 1 part", X::Integrate(Curve{}, 0, 1, 1), 0.5f},
        {"square over 1..3, 4 parts", X::IntegrateCurve(Curve{}, 1, 3, 4), 8.75f},
        {"no parts", X::IntegrateCurve(linear, 0, 1, 0), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.result, c.expected) << c.name;
}

TEST_F(ZExtensionsTest, TextHelpers) {
    EXPECT_EQ(X::RemoveSuffix("Horse_Data", "_Data"), "Horse");
    // Case matters. A suffix that simply does not match returns the text without a log line; only
    // one longer than the text, like "_Data" against "Data", is reported.
    EXPECT_EQ(X::RemoveSuffix("Horse_Data", "_data"), "Horse_Data");
    EXPECT_TRUE(ZLogger::KeptLines().empty());
    engine::ConsoleCapture console;
    EXPECT_EQ(X::RemoveSuffix("Data", "_Data"), "Data");
    EXPECT_EQ(
        Logged(),
        std::vector<std::string>{
            "ZExtensions-RemoveSuffix: Given suffix is longer than given string, returns string as it is!"});
    ASSERT_EQ(console.Lines().size(), 1u);
    // The report is an ordinary log entry, not a warning or an error.
    EXPECT_EQ(console.Lines()[0].level, engine::ConsoleLevel::Log);

    // Counts how often a letter occurs anywhere, not runs of it: the three a's of "banana" never
    // touch. Upper and lower case differ, so "aAa" gives 2, and é counts as one letter although
    // UTF-8 stores it in two bytes.
    const std::pair<const char*, int> repeats[] = {
        {"banana", 3}, {"", 0}, {"aAa", 2}, {"été", 2}, {"xyz", 1}};
    for (const auto& [text, n] : repeats)
        EXPECT_EQ(X::GetMaxRepeatingLetterCount(text), n) << text;

    EXPECT_EQ(X::TakeFromLeft("Stridemix", 6), "Stride");
    EXPECT_EQ(X::TakeFromLeft("Stridemix", 9), "Stridemix");
    EXPECT_EQ(X::TakeFromLeft("Stridemix", 50), "Stridemix");
    EXPECT_EQ(X::TakeFromLeft("Clémence", 3), "Clé");  // whole characters, never half of one
    EXPECT_EQ(X::TakeFromLeft("Stridemix", 0), "");

    // Only the blank character is removed; the tab stays.
    EXPECT_EQ(X::RemoveWhiteSpaces(" Golden  Mane\tII "), "GoldenMane\tII");

    // A hyphen starts a new word but an apostrophe does not, hence "Jane" and "O'neil". The
    // leading é is not raised, yet it counts as the start of its word, so the l after it stays
    // small.
    const std::pair<const char*, const char*> titles[] = {
        {"hELLO wORLD", "Hello World"},
        {"THUNDER HOOVES", "Thunder Hooves"},
        {"mary-jane o'neil", "Mary-Jane O'neil"},
        {"derby 2nd round", "Derby 2Nd Round"},  // a word starts at its first letter
        {"  élan vital", "  élan Vital"},
    };
    for (const auto& [in, out] : titles)
        EXPECT_EQ(X::ToTitleCase(in), out) << in;
}

TEST_F(ZExtensionsTest, TimeHelpersOnTheUtcClock) {
    using namespace std::chrono;
    const engine::SysMicros now{sys_days{year{2024} / 5 / 1} + hours{10}};
    // Fixes the time at 10:00 UTC with a local offset of two hours; the offset matters only for
    // GetTotalSecondsForNow below.
    engine::Clock::SetFixed(now, hours{2});
    EXPECT_EQ(X::TotalSeconds(engine::SysMicros{milliseconds{90900}}), 90);
    EXPECT_EQ(X::TotalSeconds(engine::SysMicros{milliseconds{-500}}), 0);  // toward zero, not down
    // Fractions round up, not toward zero: 1.2 seconds passed gives 2, and 1.2 seconds still to
    // come gives -1.
    EXPECT_EQ(X::GetPassedSecondsUTC(now - milliseconds{1200}), 2);
    EXPECT_EQ(X::GetPassedSecondsUTC(now + milliseconds{1200}), -1);
    EXPECT_EQ(X::GetRemainingSecondsUTC(now + milliseconds{1200}), 2);
    EXPECT_EQ(X::GetRemainingSecondsUTC(now), 0);
    // Year 1 lies some 64 billion seconds back, far below what an int holds, so the result is
    // clamped to the smallest int.
    EXPECT_EQ(X::GetRemainingSecondsUTC(engine::SysMicros{sys_days{year{1} / 1 / 1}}), INT_MIN);
    // Counted from the start of year 1: 62135596800 seconds lead up to 1970, then come the seconds
    // since 1970. The 7200 is the two-hour offset, so this helper follows the local clock, unlike
    // the UTC ones above.
    EXPECT_DOUBLE_EQ(X::GetTotalSecondsForNow(),
                     62135596800.0 + duration<double>(now.time_since_epoch()).count() + 7200.0);
    // The clock is shared by the whole process, so the fixed time would otherwise carry over into
    // later tests.
    engine::Clock::UseSystem();
}

TEST_F(ZExtensionsTest, SceneHelpers) {
    engine::Application::ResetWorld();
    auto* parent = engine::GameObject::Create("List");
    auto* a = engine::GameObject::Create("a", &parent->transform());
    auto* b = engine::GameObject::Create("b", &parent->transform());
    // A grandchild of the list; it must not be counted, as only direct children are.
    engine::GameObject::Create("c", &b->transform());
    a->SetActive(false);
    parent->SetActive(false);  // only the children's own flags count
    EXPECT_EQ(X::GetActiveChildCount(parent->transform()), 1);
    parent->SetActive(true);

    b->AddComponent<ext_test::HorseCardView>();
    b->AddComponent<ext_test::HorseCardView>();
    // Takes away one of the two components; the plural form below clears the rest. Both show at
    // once, without a Step, unlike the destruction of children further down.
    X::RemoveComponentIfExists<ext_test::HorseCardView>(*b);
    EXPECT_EQ(b->GetComponents<ext_test::HorseCardView>().size(), 1u);
    X::RemoveComponentsIfExists<ext_test::HorseCardView>(*b);
    EXPECT_TRUE(b->GetComponents<ext_test::HorseCardView>().empty());

    // Returns the same transform so calls can be chained. The children are still attached
    // afterwards, so code that counts or adds children in the same frame still meets the old ones.
    EXPECT_EQ(&X::Clear(parent->transform()), &parent->transform());
    EXPECT_EQ(parent->transform().childCount(), 2);  // destruction waits for the end of the frame
    engine::Application::Step(1, 0.016);
    EXPECT_EQ(parent->transform().childCount(), 0);
    engine::Application::ResetWorld();
}

}  // namespace
}  // namespace framework
