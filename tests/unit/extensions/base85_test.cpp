// Base85 codec: round trips, the short final group, invalid characters and groups beyond 32 bits.
#include "hub/extensions/base85.h"

#include <string>

#include <gtest/gtest.h>

namespace vopa {
namespace {

std::string all_byte_values() {
    std::string bytes;
    for (int i = 0; i < 256; ++i)
        bytes.push_back(static_cast<char>(i));
    return bytes;
}

TEST(Base85, RoundTripsEveryLength) {
    const std::string source = all_byte_values() + std::string(9, '\xff') + std::string(9, '\0');
    for (std::size_t length = 0; length <= source.size(); ++length) {
        const std::string bytes = source.substr(source.size() - length);
        const std::string text = base85_encode(bytes);
        // Four bytes per five digits; a final group of n bytes takes n + 1 digits.
        EXPECT_EQ(text.size(), length / 4 * 5 + (length % 4 ? length % 4 + 1 : 0));
        EXPECT_EQ(base85_decode(text), bytes) << "length " << length;
    }
}

TEST(Base85, KnownEncodings) {
    EXPECT_EQ(base85_encode("hello"), "Xk~0{Zv");
    EXPECT_EQ(base85_encode("\xff\xff\xff\xff"), "|NsC0");
    EXPECT_EQ(base85_encode(std::string(4, '\0')), "00000");
    EXPECT_EQ(base85_decode("Xk~0{Zv"), "hello");
}

TEST(Base85, ShortFinalGroupGivesOneByteFewerThanItsDigits) {
    struct Case {
        const char* text;
        std::size_t bytes;
    };
    for (const Case& c : {Case{"Xk~0{Zv", 5}, Case{"Xk~0{Zv0", 6}, Case{"Xk~0{Zv00", 7}, Case{"Xk~0{", 4},
                          Case{"", 0}, Case{"Xk", 1}, Case{"Xk~", 2}, Case{"Xk~0", 3}})
        EXPECT_EQ(base85_decode(c.text).size(), c.bytes) << c.text;
    // The final group is filled up with the highest digit, so "Xk~0" decodes like the start of "Xk~0~".
    EXPECT_EQ(base85_decode("Xk~0"), base85_decode("Xk~0~").substr(0, 3));
}

TEST(Base85, RejectsCharactersOutsideTheSet) {
    for (const char bad : std::string("\"',./:[\\] \n\r\t") + std::string(1, '\0') + "\x80\xff") {
        std::string text = "Xk~0{Zv";
        text[3] = bad;
        EXPECT_THROW(base85_decode(text), Base85Error) << "code " << int(static_cast<unsigned char>(bad));
    }
    EXPECT_THROW(base85_decode("Xk~0{Z\n"), Base85Error);  // also inside a short final group
}

TEST(Base85, RejectsGroupsBeyond32Bits) {
    EXPECT_EQ(base85_decode("|NsC0"), "\xff\xff\xff\xff");
    EXPECT_THROW(base85_decode("|NsC1"), Base85Error);
    EXPECT_THROW(base85_decode("~~~~~"), Base85Error);
    EXPECT_THROW(base85_decode("00000~~~~~"), Base85Error);
    EXPECT_THROW(base85_decode("~~"), Base85Error);  // overflows once filled up
}

TEST(Base85, RejectsALoneFinalDigit) {
    EXPECT_THROW(base85_decode("0"), Base85Error);
    EXPECT_THROW(base85_decode("Xk~0{Z"), Base85Error);
}

}  // namespace
}  // namespace vopa
