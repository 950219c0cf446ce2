// The quiz games: "Farbblitz" (does the word name its own colour?) and "Mathe Blitz" (mental
// arithmetic against a 45-second clock).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "common/ui_text.h"
#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

struct ColourWord {
    UiText word;
    std::string_view colour;  // "#rrggbb"
};

inline constexpr std::array<ColourWord, 5> COLOUR_WORDS = {{
    {VOPA_TEXT("minigames", "ROT"), "#ef4444"},
    {VOPA_TEXT("minigames", "GRÜN"), "#22c55e"},
    {VOPA_TEXT("minigames", "BLAU"), "#3b82f6"},
    {VOPA_TEXT("minigames", "GELB"), "#f59e0b"},
    {VOPA_TEXT("minigames", "LILA"), "#a855f7"},
}};

class ColourMatch {
  public:
    // Starts with a first word.
    explicit ColourMatch(RandomSource& random);

    // "JA" (`yes`) is right when the word names the colour it is written in, "NEIN" when it does not.
    // Counts the answer and draws the next word.
    Feedback answer(bool yes);

    // Word and colour are drawn independently, so they agree in one case of five on average.
    const ColourWord& word() const { return COLOUR_WORDS[static_cast<std::size_t>(word_)]; }
    std::string_view colour() const { return COLOUR_WORDS[static_cast<std::size_t>(colour_)].colour; }
    bool agrees() const { return word_ == colour_; }
    int score() const { return score_; }
    int answers() const { return answers_; }

  private:
    void draw();

    RandomSource& random_;
    int word_ = 0;
    int colour_ = 0;
    int score_ = 0;
    int answers_ = 0;
};

struct ArithmeticTask {
    int left = 0;
    std::string_view op;  // "+", "-" or "×"
    int right = 0;
    long long expected = 0;

    std::string text() const;
};

// A random task: 2 to 25, an operator, 2 to 20.
ArithmeticTask make_task(RandomSource& random);

class MathBlitz {
  public:
    static constexpr int SECONDS = 45;

    // The clock starts at `now` (steady seconds) with a first task.
    MathBlitz(RandomSource& random, double now);

    // Counts the 45 seconds from `now` instead: the window starts the clock on the first input.
    void start_at(double now) { started_ = now; }

    // Return in the answer field: none when the time is up or the entry is not a whole number (the
    // task stays); otherwise the verdict, and a new task follows.
    std::optional<Feedback> answer(std::string_view entry);
    // Brings the countdown to `now`: whole seconds since the start, never below 0. True when the
    // seconds left changed.
    bool tick(double now);

    const ArithmeticTask& task() const { return task_; }
    int seconds_left() const { return seconds_left_; }
    bool running() const { return seconds_left_ > 0; }
    int score() const { return score_; }

  private:
    RandomSource& random_;
    double started_;
    ArithmeticTask task_;
    int seconds_left_ = SECONDS;
    int score_ = 0;
};

}  // namespace vopa::minigames
