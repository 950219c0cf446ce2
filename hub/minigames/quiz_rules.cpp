/*
 * Runs both quiz games on a stored RandomSource reference, which must outlive them. ColourMatch
 * scores a yes-or-no answer and then redraws word and colour. MathBlitz checks a typed answer
 * against a task from make_task. It counts down a 45-second clock that tick derives from the start
 * time, and running decides whether answers are taken.
 */
#include "hub/minigames/quiz_rules.h"

#include <algorithm>
#include <cmath>

#include "hub/minigames/board_game_texts.h"
#include "hub/minigames/guess_rules.h"

namespace vopa::minigames {

ColourMatch::ColourMatch(RandomSource& random) : random_(random) {
    draw();
}

void ColourMatch::draw() {
    const int last = static_cast<int>(COLOUR_WORDS.size()) - 1;
    word_ = random_.uniform(0, last);
    colour_ = random_.uniform(0, last);
}

Feedback ColourMatch::answer(bool yes) {
    ++answers_;
    // agrees() must be read before draw() replaces word and colour, so the verdict applies to the
    // word the player saw.
    const bool right = yes == agrees();
    if (right) ++score_;
    Feedback verdict = right ? Feedback{texts::colour_right(score_, answers_), Tone::green}
                             : Feedback{texts::colour_wrong(score_, answers_), Tone::red};
    draw();
    return verdict;
}

std::string ArithmeticTask::text() const {
    return std::to_string(left) + " " + std::string(op) + " " + std::to_string(right) + " = ?";
}

ArithmeticTask make_task(RandomSource& random) {
    static constexpr std::array<std::string_view, 3> OPERATORS = {"+", "-", "×"};
    ArithmeticTask task;
    task.left = random.uniform(2, 25);
    const int op = random.uniform(0, static_cast<int>(OPERATORS.size()) - 1);
    task.op = OPERATORS[static_cast<std::size_t>(op)];
    task.right = random.uniform(2, 20);
    const long long a = task.left;
    const long long b = task.right;
    // The result is computed in long long. Subtraction can go negative, e.g. 3 - 20 = -17, which
    // parse_whole_number accepts with its sign; the largest product is 25 × 20 = 500.
    task.expected = op == 0 ? a + b : op == 1 ? a - b : a * b;
    return task;
}

MathBlitz::MathBlitz(RandomSource& random, double now)
    : random_(random), started_(now), task_(make_task(random)) {}

std::optional<Feedback> MathBlitz::answer(std::string_view entry) {
    if (!running()) return std::nullopt;
    const std::optional<long long> number = parse_whole_number(entry);
    if (!number) return std::nullopt;
    const bool right = *number == task_.expected;
    if (right) ++score_;
    Feedback verdict = right ? Feedback{texts::math_right(score_), Tone::green}
                             : Feedback{texts::math_wrong(task_.expected, score_), Tone::red};
    task_ = make_task(random_);
    return verdict;
}

bool MathBlitz::tick(double now) {
    // Computed from the clock, so a late or missed timer call cannot stretch the 45 seconds.
    const double elapsed = std::max(0.0, now - started_);
    const int left = std::max(0, SECONDS - static_cast<int>(std::floor(elapsed)));
    // The count only goes down. A second tick within the same second, or a later start_at that
    // would yield more seconds, leaves seconds_left_ unchanged.
    if (left >= seconds_left_) return false;
    seconds_left_ = left;
    return true;
}

}  // namespace vopa::minigames
