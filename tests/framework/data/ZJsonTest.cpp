// The rules every record's JSON follows: enumerations by name or number, strict numbers, member lookup,
// absent members and ordered dictionaries.
#include <gtest/gtest.h>

#include "framework/data/EnumCodec.h"
#include "framework/data/ZJson.h"

using framework::EnumCodec;
using framework::Json;
using framework::ZJson;

namespace sample {
// The values run from 0 to 3 without gaps, so the tests can use -1, 4 and 9 as undeclared ones.
enum class DerbyMode { Sprint = 0, GrandPrix = 1, Stake = 2, Furlong = 3 };
}  // namespace sample

template <>
struct framework::ZEnumTable<sample::DerbyMode> {
    // The codec takes names and valid numbers from this table. A value left out of it could not be
    // read, and would be written as a bare number.
    static constexpr ZEnumEntry<sample::DerbyMode> entries[] = {{sample::DerbyMode::Sprint, "Sprint"},
                                                                {sample::DerbyMode::GrandPrix, "GrandPrix"},
                                                                {sample::DerbyMode::Stake, "Stake"},
                                                                {sample::DerbyMode::Furlong, "Furlong"}};
};
using sample::DerbyMode;

TEST(EnumCodec, ReadsDeclaredNamesAndNumbersOnly) {
    struct Case {
        Json json;
        std::optional<DerbyMode> expected;  // none: the read fails
    };
    // Names match without regard to case, and a number may come as text. Nothing is trimmed or
    // rounded: a leading space, a trailing letter, 2.0, true and null all fail. The largest case
    // is 2^64 - 1, which would turn into -1 if it were narrowed carelessly.
    const Case cases[] = {
        {"Stake", DerbyMode::Stake}, {2, DerbyMode::Stake},  {"2", DerbyMode::Stake},
        {"stake", DerbyMode::Stake}, {0, DerbyMode::Sprint}, {"Rush", std::nullopt},
        {4, std::nullopt},           {-1, std::nullopt},     {"", std::nullopt},
        {2.0, std::nullopt},         {true, std::nullopt},   {nullptr, std::nullopt},
        {" 2", std::nullopt},        {"2x", std::nullopt},   {Json(18446744073709551615ull), std::nullopt},
    };
    for (const auto& c : cases) {
        if (c.expected) {
            EXPECT_EQ(ZJson::As<DerbyMode>(c.json), *c.expected) << c.json.dump();
        } else {
            EXPECT_THROW(ZJson::As<DerbyMode>(c.json), std::exception) << c.json.dump();
        }
    }
    try {
        EnumCodec::ParseText<DerbyMode>("Rush");
    } catch (const framework::EnumFormatException& e) {
        // The message quotes the rejected text and gives the type's name without its namespace.
        EXPECT_STREQ(e.what(), "\"Rush\" is not a DerbyMode");
    }
}

TEST(EnumCodec, WritesByNameOrByNumberAsTheRecordChooses) {
    EXPECT_EQ(ZJson::ByName(DerbyMode::Furlong), Json("Furlong"));
    EXPECT_EQ(ZJson::ByNumber(DerbyMode::Furlong), Json(3));
    EXPECT_EQ(ZJson::ByName(std::vector{DerbyMode::Sprint, DerbyMode::Stake}).dump(),
              R"(["Sprint","Stake"])");
    // A value with no name is written as its number instead of failing. Such output does not read
    // back, since undeclared numbers are refused.
    EXPECT_EQ(ZJson::ByName(static_cast<DerbyMode>(9)), Json(9));
    EXPECT_EQ(EnumCodec::NameOrNumber(static_cast<DerbyMode>(9)), "9");
}

TEST(ZJson, NumbersAreReadStrictly) {
    EXPECT_EQ(ZJson::As<int>(Json(-7)), -7);
    // A fraction is refused, not cut to 3. Text holding digits is refused as well, unlike for
    // enumerations.
    EXPECT_THROW(ZJson::As<int>(Json(3.7)), framework::JsonFormatException);
    EXPECT_THROW(ZJson::As<int>(Json("3")), framework::JsonFormatException);
    // This is 2^32, one more than 32 bits can hold; a plain cast would give 0. Likewise -1 cast to
    // unsigned would become a huge positive number.
    EXPECT_THROW(ZJson::As<int>(Json(4'294'967'296LL)), framework::JsonFormatException);
    EXPECT_THROW(ZJson::As<unsigned>(Json(-1)), framework::JsonFormatException);
    EXPECT_FLOAT_EQ(ZJson::As<float>(Json(2)), 2.0f);
    // The largest float is about 3.4e38, so 1e39 would become infinity. Whole numbers are accepted
    // for a float, as the line above shows.
    EXPECT_THROW(ZJson::As<float>(Json(1e39)), framework::JsonFormatException);
    EXPECT_THROW(ZJson::As<bool>(Json(1)), framework::JsonFormatException);
}

TEST(ZJson, MembersByExactNameThenIgnoringCaseAndAbsentOnesKeepTheirDefault) {
    const Json j = Json::parse(R"({"value":1,"Value":2,"allowedmovecount":5,"List":[1,"x"]})");
    int value = 0, moves = -1, missing = -1;
    // Both spellings are present and the other one comes first, so a result of 2 shows that the
    // exact name wins over member order.
    EXPECT_TRUE(ZJson::Read(j, "Value", value));
    EXPECT_EQ(value, 2);
    EXPECT_TRUE(ZJson::Read(j, "AllowedMoveCount", moves));
    EXPECT_EQ(moves, 5);
    EXPECT_FALSE(ZJson::Read(j, "Absent", missing));
    EXPECT_EQ(missing, -1);
    std::vector<int> list;
    try {
        ZJson::Read(j, "List", list);
        ADD_FAILURE();
    } catch (const framework::JsonFormatException& e) {
        // Searching backwards from position 0 tests whether the message starts with this text. It
        // gives the path to the fault, member first and then index: element 1 of List is the text
        // x.
        EXPECT_EQ(std::string(e.what()).rfind("\"List\": [1]: expected an integer", 0), 0u) << e.what();
    }
    // A member that is present but null clears the optional. This differs from an absent member,
    // which leaves the variable as it was.
    std::optional<std::string> text = "kept";
    ZJson::Read(Json::parse(R"({"T":null})"), "T", text);
    EXPECT_FALSE(text.has_value());
}

TEST(ZJson, DictionariesKeepMemberOrderAndRefuseUnknownKeys) {
    const Json j = Json::parse(R"({"Stake":3,"Sprint":1,"1":2})");
    auto map = ZJson::ReadMap<DerbyMode, int>(j);
    ASSERT_EQ(map.size(), 3u);
    // The result is a sequence of pairs in the order of the text, so Stake comes first although
    // its value is higher than that of Sprint.
    EXPECT_EQ(map[0], std::pair(DerbyMode::Stake, 3));
    EXPECT_EQ(map[1], std::pair(DerbyMode::Sprint, 1));
    EXPECT_EQ(map[2], std::pair(DerbyMode::GrandPrix, 2));
    // Keys are written by name, so the key "1" comes back as GrandPrix.
    EXPECT_EQ(ZJson::WriteMap(map).dump(), R"({"Stake":3,"Sprint":1,"GrandPrix":2})");

    EXPECT_THROW((ZJson::ReadMap<DerbyMode, int>(Json::parse(R"({"Rush":1})"))),
                 framework::JsonFormatException);
    // Stake and "2" are the same key once decoded. The duplicate is refused, so neither value
    // silently replaces the other.
    EXPECT_THROW((ZJson::ReadMap<DerbyMode, int>(Json::parse(R"({"Stake":1,"2":1})"))),
                 framework::JsonFormatException);
    auto ints = ZJson::ReadMap<int, int>(Json::parse(R"({"10":1,"-2":3})"));
    EXPECT_EQ(ints[1].first, -2);
    EXPECT_THROW((ZJson::ReadMap<int, int>(Json::parse(R"({"1.5":1})"))), framework::JsonFormatException);
}
