/*
 * Parses the player's text into a signed whole number and scores guesses against a hidden target.
 * NumberHunt::check runs every entry through parse_whole_number, so only entries that parse reach
 * the comparison and the try counter.
 */
#include "hub/minigames/guess_rules.h"

#include <charconv>

#include "common/text.h"
#include "hub/minigames/minigame_texts.h"

namespace vopa::minigames {

std::optional<long long> parse_whole_number(std::string_view entry) {
    std::string_view digits = trim(entry);
    bool negative = false;
    // One leading sign is taken; for "+-5" the rest is "-5", which from_chars rejects for the
    // unsigned type.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    if (digits.empty()) return std::nullopt;
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
    // A character left over after the digits, as in "12a" or "1 2", makes the whole entry no
    // number.
    if (end != digits.data() + digits.size()) return std::nullopt;
    // Numbers too long for the type are still numbers, just far off the mark.
    constexpr unsigned long long LIMIT = 1ULL << 62;
    // Example: "99999999999999999999" overflows and becomes 2^62, which compares as far too big
    // against any target from 1 to 100; 2^62 also negates within long long.
    if (error == std::errc::result_out_of_range || magnitude > LIMIT) magnitude = LIMIT;
    else if (error != std::errc{}) return std::nullopt;
    const auto value = static_cast<long long>(magnitude);
    return negative ? -value : value;
}

NumberHunt::NumberHunt(RandomSource& random) : target_(random.uniform(LOWEST, HIGHEST)) {}

Feedback NumberHunt::check(std::string_view entry) {
    const std::optional<long long> guess = parse_whole_number(entry);
    if (!guess) return {translated(texts::ENTER_NUMBER), Tone::yellow};
    ++tries_;
    if (*guess < target_) return {translated(texts::TOO_SMALL), Tone::yellow};
    if (*guess > target_) return {translated(texts::TOO_BIG), Tone::yellow};
    return {texts::guessed_in(tries_), Tone::green};
}

}  // namespace vopa::minigames
