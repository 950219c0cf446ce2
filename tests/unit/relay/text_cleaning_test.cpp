// Cleaning of request values: NUL removal, Unicode trimming and cutting by code points.
#include "relay/text_cleaning.h"

#include <string>

#include <gtest/gtest.h>

namespace vopa::relay {
namespace {

struct CleanCase {
    const char* label;
    std::string input;
    std::size_t max_chars;
    std::string expected;
};

class CleanText : public ::testing::TestWithParam<CleanCase> {};

TEST_P(CleanText, GivesTheCleanedText) {
    const CleanCase& c = GetParam();
    EXPECT_EQ(clean_text(c.input, c.max_chars), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CleanText,
    ::testing::Values(CleanCase{"plain", "Anna", 32, "Anna"},
                      CleanCase{"blanks", "  \t Anna \r\n", 32, "Anna"},
                      CleanCase{"only_blanks", "   \t ", 32, ""},
                      CleanCase{"nul_removed", std::string("A\0n\0na", 6), 32, "Anna"},
                      CleanCase{"nul_then_blank_trimmed", std::string("\0 Anna \0", 8), 32, "Anna"},
                      // U+00A0 no-break space and U+3000 ideographic space are white space too.
                      CleanCase{"unicode_blanks",
                                "\xC2\xA0\xE3\x80\x80"
                                "Bert\xE3\x80\x80",
                                32, "Bert"},
                      CleanCase{"cut_ascii", std::string(40, 'x'), 32, std::string(32, 'x')},
                      // 40 umlauts are 80 bytes; the cut counts characters.
                      CleanCase{"cut_code_points",
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 40; ++i)
                                        s += "\xC3\xA4";
                                    return s;
                                }(),
                                32,
                                [] {
                                    std::string s;
                                    for (int i = 0; i < 32; ++i)
                                        s += "\xC3\xA4";
                                    return s;
                                }()},
                      CleanCase{"cut_four_byte", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", 2,
                                "\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
                      // Trimming happens before the cut, so an inner blank can end the result.
                      CleanCase{"cut_after_trim", "  ab cd  ", 3, "ab "}, CleanCase{"zero", "abc", 0, ""},
                      // A lead byte without continuation bytes counts alone and never swallows the
                      // character after it (found by the request fuzzer).
                      CleanCase{"broken_lead_byte", "\xC0@abcdefgh", 3, "\xC0@a"},
                      CleanCase{"cut_sequence_at_end", "ab\xE3\x80", 3, "ab\xE3"}),
    [](const auto& test_case) { return std::string(test_case.param.label); });

TEST(CleanValue, TurnsAnyValueIntoText) {
    EXPECT_EQ(clean_value(nullptr, 10), "");
    const Json null_value = nullptr;
    EXPECT_EQ(clean_value(&null_value, 10), "");
    const Json number = 42;
    EXPECT_EQ(clean_value(&number, 10), "42");
    const Json text = " hi ";
    EXPECT_EQ(clean_value(&text, 10), "hi");
}

TEST(Latin1ToUtf8, MapsEveryByteToItsCodePoint) {
    EXPECT_EQ(latin1_to_utf8("abc"), "abc");
    EXPECT_EQ(latin1_to_utf8("\xE4\xFF"), "\xC3\xA4\xC3\xBF");
    EXPECT_EQ(count_code_points("a\xC3\xA4\xF0\x9F\x98\x80"), 3u);
}

}  // namespace
}  // namespace vopa::relay
