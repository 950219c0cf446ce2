// "Aim Training": weapons, targets and their motion, ammunition and reloading, the 0–100 rating with
// its coaching texts, and the trophy record a perfect run writes.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

struct Weapon {
    std::string name;
    int mag;       // shots per magazine
    double delay;  // minimum seconds between shots
    int bonus;     // pixels added to the hit radius
    double mult;   // score multiplier
    int reload_ms;
};

// Pistole, SMG, Rifle, Sniper, Shotgun, Custom.
std::vector<Weapon> aim_weapons();
inline constexpr std::string_view CUSTOM_WEAPON = "Custom";

inline constexpr std::array<std::string_view, 4> AIM_TARGET_MODES = {"Mix", "Ballons", "Zielscheiben",
                                                                      "Moving Discs"};
inline constexpr std::array<int, 4> AIM_DURATIONS = {30, 60, 90, 120};
inline constexpr int AIM_CANVAS_WIDTH = 940;
inline constexpr int AIM_CANVAS_HEIGHT = 510;
inline constexpr int BALLOON_COLOURS = 6;  // five fixed colours and the accent

struct AimTarget {
    double x = 0;
    double y = 0;
    int r = 0;
    double dx = 0;
    double dy = 0;
    std::string kind;
    double appeared = 0;  // steady seconds
    int colour = 0;       // balloons: index into their colours
};

// The custom weapon's limits, as the prompts enforce them.
struct CustomLimits {
    static constexpr int MAG_LOW = 1, MAG_HIGH = 100;
    static constexpr int DELAY_MS_LOW = 30, DELAY_MS_HIGH = 1000;
    static constexpr int BONUS_LOW = -10, BONUS_HIGH = 30;
    static constexpr double MULT_LOW = 0.5, MULT_HIGH = 3.0;
};

// 0..100 from accuracy (85 %) and pace (15 %) against max(10, duration ÷ 3) hits.
int performance_score(int hits, int shots, int duration_s);
double aim_accuracy(int hits, int shots);
// The end screen's coaching text.
std::string aim_feedback(int rating, double accuracy, int hits, int shots, int duration_s);

class AimTrainer {
  public:
    enum class Outcome { ignored, empty, hit, miss };
    struct Shot {
        Outcome outcome = Outcome::ignored;
        int gain = 0;
        double flash_x = 0;  // where "+gain" shows after a hit
        double flash_y = 0;
        bool reload = false;  // the magazine is empty now: reload
    };
    struct RunEnd {
        int rating = 0;
        double accuracy = 0;
    };

    explicit AimTrainer(RandomSource& random);

    // Choices; they stay changeable during a run.
    const std::vector<Weapon>& weapons() const { return weapons_; }
    const Weapon& weapon() const { return weapons_[weapon_index_]; }
    // Selects by name; the magazine shrinks to the new weapon's size. False for an unknown name.
    bool select_weapon(std::string_view name);
    // Replaces the custom weapon's values, selects it and fills its magazine. False when a value
    // lies outside its limits (nothing changes then).
    bool customize(int mag, int delay_ms, int bonus, double mult);
    std::string target_mode = "Mix";
    int duration = 60;

    // Starts a run (ignored while one is running); the first target appears at `now`.
    bool start(double now);
    void spawn(double now);
    Shot shoot(double x, double y, double now);
    // Starts a reload unless no run is going, one is pending or the magazine is full; the caller
    // finishes it after reload_ms().
    bool reload();
    int reload_ms() const { return weapon().reload_ms; }
    void finish_reload();
    // One motion step (every 30 ms).
    void move();
    // One second passed; the run's end when it was the last one.
    std::optional<RunEnd> tick();

    bool running() const { return running_; }
    bool reload_pending() const { return reload_pending_; }
    const std::optional<AimTarget>& target() const { return target_; }
    int score() const { return score_; }
    int shots() const { return shots_; }
    int hits() const { return hits_; }
    int ammo() const { return ammo_; }
    int seconds_left() const { return seconds_left_; }
    int rating() const { return performance_score(hits_, shots_, duration); }

    // "Punkte …   Score …/100   Zeit …   Treffer …/…   …%   Munition …/…"
    std::string stats_line() const;

  private:
    RandomSource& random_;
    std::vector<Weapon> weapons_;
    std::size_t weapon_index_ = 0;
    bool running_ = false;
    bool reload_pending_ = false;
    int score_ = 0;
    int shots_ = 0;
    int hits_ = 0;
    int ammo_ = 12;
    int seconds_left_ = 60;
    double last_shot_ = 0;
    bool shot_before_ = false;
    std::optional<AimTarget> target_;
};

// The end screen's result lines; `accuracy`: the percentage as the interface language writes it.
std::string aim_result_line(int rating, int score, const std::string& accuracy);
std::string aim_detail_line(int hits, int shots, int best, const std::string& weapon);

// Writes a perfect run into a trophy file's object: "_local" → "aim_perfect" keeps the best points,
// the first unlock time and counts the perfect runs.
void record_aim_perfect(Json& cache, int score, double accuracy, const std::string& weapon,
                        const std::string& now_iso);

}  // namespace vopa::minigames
