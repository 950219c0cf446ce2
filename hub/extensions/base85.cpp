// Base85 codec with the RFC 1924 character set.
#include "hub/extensions/base85.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vopa {

namespace {

constexpr std::uint8_t NOT_A_DIGIT = 0xff;

// Builds the reverse table at compile time: each of the 256 byte values maps to its digit value,
// or to NOT_A_DIGIT when the byte is not in BASE85_DIGITS.
constexpr std::array<std::uint8_t, 256> make_digit_values() {
    std::array<std::uint8_t, 256> values{};
    values.fill(NOT_A_DIGIT);
    for (std::size_t i = 0; i < BASE85_DIGITS.size(); ++i)
        values[static_cast<unsigned char>(BASE85_DIGITS[i])] = static_cast<std::uint8_t>(i);
    return values;
}

constexpr std::array<std::uint8_t, 256> DIGIT_VALUES = make_digit_values();
// The highest digit (value 84), so a short final group is filled up to the largest value with
// those leading digits.
constexpr char PAD_DIGIT = '~';

}  // namespace

std::string base85_encode(std::string_view bytes) {
    std::string text;
    // Five digits per started group of four bytes is an upper bound; e.g. 5 bytes reserve 10
    // characters.
    text.reserve((bytes.size() + 3) / 4 * 5);
    for (std::size_t pos = 0; pos < bytes.size(); pos += 4) {
        const std::size_t count = std::min<std::size_t>(4, bytes.size() - pos);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            // A short final group is filled with zero bytes; e.g. the 2 bytes 0x41 0x42 give value
            // 0x41420000.
            const std::uint32_t byte = i < count ? static_cast<unsigned char>(bytes[pos + i]) : 0;
            value = (value << 8) | byte;
        }
        char group[5];
        for (int i = 4; i >= 0; --i) {
            group[i] = BASE85_DIGITS[value % 85];
            value /= 85;
        }
        // Only the count + 1 leading digits are kept; e.g. 2 bytes give 3 digits.
        text.append(group, count + 1);
    }
    return text;
}

std::string base85_decode(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size() / 5 * 4 + 4);
    for (std::size_t pos = 0; pos < text.size(); pos += 5) {
        const std::size_t count = std::min<std::size_t>(5, text.size() - pos);
        // n bytes are written as n + 1 digits, so one digit alone cannot be a group.
        if (count == 1)
            throw Base85Error("base85 text ends with a single digit at position " + std::to_string(pos));
        // Five digits reach 85^5 - 1, which is above 2^32 - 1, so the sum needs 64 bits before the
        // check below.
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 5; ++i) {
            const char c = i < count ? text[pos + i] : PAD_DIGIT;
            const std::uint8_t digit = DIGIT_VALUES[static_cast<unsigned char>(c)];
            if (digit == NOT_A_DIGIT)
                throw Base85Error("invalid base85 character (code " +
                                  std::to_string(static_cast<unsigned char>(c)) + ") at position " +
                                  std::to_string(pos + i));
            value = value * 85 + digit;
        }
        if (value > 0xffffffffULL)
            throw Base85Error("base85 group at position " + std::to_string(pos) + " exceeds 32 bits");
        // A group of k digits (2 to 4) gives its k - 1 most significant bytes.
        const std::size_t produced = count == 5 ? 4 : count - 1;
        for (std::size_t i = 0; i < produced; ++i)
            bytes.push_back(static_cast<char>((value >> (24 - 8 * i)) & 0xff));
    }
    return bytes;
}

}  // namespace vopa
