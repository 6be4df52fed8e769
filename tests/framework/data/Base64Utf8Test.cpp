// The encodings under every saved entry.
#include <gtest/gtest.h>

#include "framework/data/Base64.h"
#include "framework/data/Utf8.h"

using framework::Base64;
using framework::Base64FormatException;
using framework::Utf8;

TEST(Base64, EncodesTheStandardVectorsWithoutLineBreaks) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"},
                                                           {"\xfb\xff", "+/8="}};
    for (auto [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(plain), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), plain) << encoded;
    }
    EXPECT_EQ(Base64::Encode(std::string(300, 'x')).find('\n'), std::string::npos);
}

TEST(Base64, DecodesEveryByteValueBack) {
    std::string all;
    for (int i = 0; i < 256; ++i)
        all += static_cast<char>(i);
    EXPECT_EQ(Base64::Decode(Base64::Encode(all)), all);
}

TEST(Base64, SkipsWhiteSpaceBetweenCharacters) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), "foobar");
}

TEST(Base64, RefusesWhatIsNotCanonicalBase64) {
    using namespace std::string_literals;
    const std::string bad[] = {
        "Zm9"s,       // length not a multiple of four
        "Zm9v*A=="s,  // outside the alphabet
        "Zm-v"s,      // the URL alphabet is not the standard one
        "Z==="s,      // too much padding
        "Zg=A"s,      // data after padding
        "Zg==Zm9v"s,  // a group after the padded one
        "Zh=="s,      // bits under the padding
        "Zm9\0"s,     // a NUL byte
    };
    for (const auto& text : bad)
        EXPECT_THROW(Base64::Decode(text), Base64FormatException) << text;
}

TEST(Utf8, AcceptsWellFormedTextAndPointsAtTheFirstBadByte) {
    EXPECT_TRUE(Utf8::IsValid("plain"));
    EXPECT_TRUE(Utf8::IsValid("G\xc3\xbcl \xe2\x82\xac \xf0\x9f\x90\x8e"));  // two, three and four bytes
    const std::pair<std::string, std::size_t> bad[] = {
        {"ab\xff", 2},            // never a UTF-8 byte
        {"a\xc3", 1},             // cut short
        {"\xc0\xaf", 0},          // overlong
        {"\xe0\x80\xaf", 0},      // overlong
        {"x\xed\xa0\x80", 1},     // surrogate
        {"\xf4\x90\x80\x80", 0},  // above U+10FFFF
        {"\xe2\x82(", 0},         // bad continuation
    };
    for (const auto& [text, offset] : bad) {
        auto found = Utf8::FirstInvalidOffset(text);
        ASSERT_TRUE(found.has_value()) << text;
        EXPECT_EQ(*found, offset) << text;
    }
}
