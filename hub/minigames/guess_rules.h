// "Zahlenjagd": guess a whole number from 1 to 100.
#pragma once

#include <optional>
#include <string_view>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

// A whole decimal number with white space around it and an optional sign; nothing else.
std::optional<long long> parse_whole_number(std::string_view entry);

class NumberHunt {
  public:
    static constexpr int LOWEST = 1;
    static constexpr int HIGHEST = 100;

    explicit NumberHunt(RandomSource& random);

    // Evaluates one guess. Text that is not a whole number does not count as a try. A hit does not
    // end the round: the target stays and later guesses keep counting.
    Feedback check(std::string_view entry);

    int target() const { return target_; }
    int tries() const { return tries_; }

  private:
    int target_;
    int tries_ = 0;
};

}  // namespace vopa::minigames
