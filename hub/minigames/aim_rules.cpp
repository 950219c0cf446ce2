/*
 * Implements the aim trainer's rules: free functions turn hits, shots and duration into accuracy,
 * a 0–100 rating and coaching text, while AimTrainer holds the state of one run. A run begins with
 * start, which resets the counters and spawns the first target. The caller then drives it with
 * shoot for each click, move for each motion step, tick once a second, and reload followed by
 * finish_reload after reload_ms. A hit scores and immediately spawns a new target, so at most one
 * target exists at a time. tick ends the run at zero seconds, and record_aim_perfect merges a
 * perfect run into a JSON trophy cache.
 */
#include "hub/minigames/aim_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "hub/minigames/aim_texts.h"
#include "hub/minigames/trophy_cache.h"

namespace vopa::minigames {

namespace {

// Points taken for each miss; shoot never lets the score drop below zero.
constexpr int MISS_PENALTY = 10;
// Margin in pixels that move keeps between a target's edge and the canvas border.
constexpr int EDGE = 8;

// Hits needed for full pace, never fewer than 10: 90 s needs 30 hits, and 20 s needs 10.
int target_hits(int duration_s) {
    return std::max(10, duration_s / 3);
}

}  // namespace

// Custom must stay last, because customize edits weapons_.back(); each entry is name, magazine,
// delay in seconds, radius bonus, multiplier and reload ms.
std::vector<Weapon> aim_weapons() {
    return {
        {"Pistole", 12, 0.16, 2, 1.0, 800},  {"SMG", 30, 0.07, 5, 0.85, 800},
        {"Rifle", 30, 0.11, 1, 1.15, 800},   {"Sniper", 5, 0.42, -5, 1.8, 800},
        {"Shotgun", 6, 0.62, 18, 0.7, 1150}, {std::string(CUSTOM_WEAPON), 20, 0.12, 3, 1.0, 800},
    };
}

// Zero shots give 0 instead of dividing by zero.
double aim_accuracy(int hits, int shots) {
    return shots > 0 ? static_cast<double>(hits) / shots * 100.0 : 0.0;
}

// Example: 40 hits from 50 shots in 60 s gives accuracy 80 and pace min(100, 40/20·100) = 100, so
// the rating is round(68 + 15) = 83.
int performance_score(int hits, int shots, int duration_s) {
    const double accuracy = aim_accuracy(hits, shots);
    const double pace = std::min(100.0, static_cast<double>(hits) / target_hits(duration_s) * 100.0);
    const double rating = std::nearbyint(0.85 * accuracy + 0.15 * pace);
    return std::clamp(static_cast<int>(rating), 0, 100);
}

// A rating of exactly 90 has its own text, and only ratings above 90 get the congratulation; below
// that, tips are gathered in priority order and at most the first two are shown.
std::string aim_feedback(int rating, double accuracy, int hits, int shots, int duration_s) {
    if (rating >= 100) return translated(aim_texts::PERFECT);
    if (rating > 90) return translated(aim_texts::CONGRATULATIONS, {std::to_string(rating)});
    if (rating == 90) return translated(aim_texts::VERY_STRONG);
    std::vector<UiText> tips;
    if (accuracy < 75) tips.push_back(aim_texts::TIP_AIM_CALMER);
    else if (accuracy < 90) tips.push_back(aim_texts::TIP_FEWER_MISSES);
    if (hits < target_hits(duration_s)) tips.push_back(aim_texts::TIP_FASTER);
    // Example: with 10 hits the limit is max(5, 14.5) = 14.5, so 15 or more shots add the
    // controlled-shooting tip.
    if (shots > std::max(5.0, hits * 1.45)) tips.push_back(aim_texts::TIP_CONTROLLED);
    if (tips.empty()) tips.push_back(aim_texts::TIP_KEEP_GOING);
    std::string tip = translated(tips[0]);
    if (tips.size() > 1) tip += "; " + translated(tips[1]);
    return translated(aim_texts::KEEP_GOING, {std::to_string(rating), tip});
}

AimTrainer::AimTrainer(RandomSource& random) : random_(random), weapons_(aim_weapons()) {
    ammo_ = weapon().mag;
}

// Switching weapons never refills the magazine: it only cuts the ammo down to a smaller magazine.
bool AimTrainer::select_weapon(std::string_view name) {
    for (std::size_t i = 0; i < weapons_.size(); ++i) {
        if (weapons_[i].name != name) continue;
        weapon_index_ = i;
        ammo_ = std::min(ammo_, weapon().mag);
        return true;
    }
    return false;
}

bool AimTrainer::customize(int mag, int delay_ms, int bonus, double mult) {
    using L = CustomLimits;
    // Writing the multiplier test as a negated range also rejects NaN, because every comparison
    // with NaN is false.
    if (mag < L::MAG_LOW || mag > L::MAG_HIGH || delay_ms < L::DELAY_MS_LOW || delay_ms > L::DELAY_MS_HIGH ||
        bonus < L::BONUS_LOW || bonus > L::BONUS_HIGH || !(mult >= L::MULT_LOW && mult <= L::MULT_HIGH))
        return false;
    Weapon& custom = weapons_.back();
    custom.mag = mag;
    // Stored in seconds like the other weapons' delays, so 250 ms becomes 0.25.
    custom.delay = delay_ms / 1000.0;
    custom.bonus = bonus;
    custom.mult = mult;
    weapon_index_ = weapons_.size() - 1;
    ammo_ = mag;
    return true;
}

// seconds_left_ is copied from duration only here, so changing duration during a run alters the
// rating's pace target but not the clock.
bool AimTrainer::start(double now) {
    if (running_) return false;
    running_ = true;
    score_ = shots_ = hits_ = 0;
    seconds_left_ = duration;
    ammo_ = weapon().mag;
    // With shot_before_ false, the first shot of a run skips the delay check, whatever last_shot_
    // holds.
    shot_before_ = false;
    last_shot_ = 0;
    target_.reset();
    spawn(now);
    return true;
}

void AimTrainer::spawn(double now) {
    if (!running_) return;
    AimTarget target;
    target.kind = target_mode;
    // Mix draws one of entries 1 to 3 of AIM_TARGET_MODES, so a spawned target is never of kind
    // "Mix" itself.
    if (target.kind == "Mix") target.kind = std::string(AIM_TARGET_MODES[random_.uniform(1, 3)]);
    const bool discs = target.kind == "Zielscheiben";
    const bool balloon = target.kind == "Ballons";
    // Discs get radius 16–29 and the other kinds 18–34; the position keeps a 30 px margin, or 35
    // px at the top.
    target.r = discs ? random_.uniform(16, 29) : random_.uniform(18, 34);
    target.x = random_.uniform(target.r + 30, AIM_CANVAS_WIDTH - target.r - 30);
    target.y = random_.uniform(target.r + 35, AIM_CANVAS_HEIGHT - target.r - 30);
    const double sign = random_.uniform(0, 1) == 0 ? -1.0 : 1.0;
    target.dx = sign * random_.uniform_real(2.2, 5.4);
    // Balloons always rise, because their dy is negative; discs move at 35 % of the drawn speed.
    target.dy = balloon ? random_.uniform_real(-3.2, -1.5) : random_.uniform_real(-1.8, 1.8);
    if (discs) {
        target.dx *= 0.35;
        target.dy *= 0.35;
    }
    if (balloon) target.colour = random_.uniform(0, BALLOON_COLOURS - 1);
    target.appeared = now;
    target_ = target;
}

AimTrainer::Shot AimTrainer::shoot(double x, double y, double now) {
    Shot shot;
    if (!running_) return shot;
    // A click inside the weapon's delay is ignored completely: no shot is counted and no ammo is
    // used.
    if (shot_before_ && now - last_shot_ < weapon().delay) return shot;
    // An empty magazine reports empty and asks for a reload, but the click is not counted as a
    // shot.
    if (ammo_ == 0) {
        shot.outcome = Outcome::empty;
        shot.reload = true;
        return shot;
    }
    last_shot_ = now;
    shot_before_ = true;
    --ammo_;
    ++shots_;
    bool hit = false;
    if (target_) {
        // The hit radius is the target radius plus the weapon bonus, with a floor of 7: the
        // Sniper's −5 on a radius of 10 gives 7, not 5.
        const double radius = std::max(7, target_->r + weapon().bonus);
        const double ddx = x - target_->x;
        const double ddy = y - target_->y;
        hit = ddx * ddx + ddy * ddy <= radius * radius;
    }
    if (hit) {
        ++hits_;
        // The speed bonus falls by 260 per second after the target appears, and the size bonus is
        // 6 per pixel under 34. Example: a Rifle hit on r = 20 after 1 s gives (100 + 440 + 84) ×
        // 1.15 = 717.
        const int speed_bonus = std::max(0, 700 - static_cast<int>((now - target_->appeared) * 260));
        const int size_bonus = std::max(0, 34 - target_->r) * 6;
        shot.gain = std::max(25, static_cast<int>((100 + speed_bonus + size_bonus) * weapon().mult));
        score_ += shot.gain;
        shot.outcome = Outcome::hit;
        shot.flash_x = target_->x;
        // The score flash sits above the target but stays at least 16 px from the top.
        shot.flash_y = std::max(16.0, target_->y - target_->r - 14);
        spawn(now);
    } else {
        score_ = std::max(0, score_ - MISS_PENALTY);
        shot.outcome = Outcome::miss;
    }
    shot.reload = ammo_ == 0;
    return shot;
}

bool AimTrainer::reload() {
    // A pending reload also returns false, so a second request cannot start another reload timer.
    if (!running_ || reload_pending_ || ammo_ >= weapon().mag) return false;
    reload_pending_ = true;
    return true;
}

// Fills up to the weapon selected now, even if the weapon changed while the reload was pending.
void AimTrainer::finish_reload() {
    reload_pending_ = false;
    ammo_ = weapon().mag;
}

void AimTrainer::move() {
    if (!running_ || !target_) return;
    AimTarget& t = *target_;
    double next_x = t.x + t.dx;
    // On a bounce the direction flips and the step is taken the other way, which keeps the target
    // inside the EDGE margin.
    if (next_x < t.r + EDGE || next_x > AIM_CANVAS_WIDTH - EDGE - t.r) {
        t.dx = -t.dx;
        next_x = t.x + t.dx;
    }
    double next_y = t.y + t.dy;
    if (next_y < t.r + EDGE || next_y > AIM_CANVAS_HEIGHT - EDGE - t.r) {
        t.dy = -t.dy;
        next_y = t.y + t.dy;
    }
    t.x = next_x;
    t.y = next_y;
}

std::optional<AimTrainer::RunEnd> AimTrainer::tick() {
    if (!running_) return std::nullopt;
    // running_ is cleared when the clock reaches zero, so each run's end is returned exactly once.
    seconds_left_ = std::max(0, seconds_left_ - 1);
    if (seconds_left_ > 0) return std::nullopt;
    running_ = false;
    target_.reset();
    return RunEnd{rating(), aim_accuracy(hits_, shots_)};
}

std::string AimTrainer::stats_line() const {
    const int accuracy = static_cast<int>(std::nearbyint(aim_accuracy(hits_, shots_)));
    return translated(aim_texts::STATS,
                      {std::to_string(score_), std::to_string(rating()), std::to_string(seconds_left_),
                       std::to_string(hits_), std::to_string(shots_), std::to_string(accuracy),
                       std::to_string(ammo_), std::to_string(weapon().mag)});
}

std::string aim_result_line(int rating, int score, const std::string& accuracy) {
    return translated(aim_texts::RESULT, {std::to_string(rating), std::to_string(score), accuracy});
}

std::string aim_detail_line(int hits, int shots, int best, const std::string& weapon) {
    return translated(aim_texts::DETAIL, {std::to_string(hits), std::to_string(shots), std::to_string(best),
                                          aim_texts::shown_name(weapon)});
}

// Keeps the highest points, the first unlock time and a running count; every other field is
// overwritten on each call. A cache or entry that is not an object is replaced by an empty object
// first.
void record_aim_perfect(Json& cache, int score, double accuracy, const std::string& weapon,
                        const std::string& now_iso) {
    if (!cache.is_object()) cache = Json::object();
    Json& local = cache[std::string(AIM_TROPHIES_KEY)];
    if (!local.is_object()) local = Json::object();
    const Json before = local.value("aim_perfect", Json::object());
    // Reads a number from the earlier record; a missing or non-numeric value counts as 0.
    const auto stored_int = [&](const char* key) {
        const auto it = before.is_object() ? before.find(key) : before.end();
        return it != before.end() && it->is_number() ? it->get<long long>() : 0LL;
    };
    const auto unlocked = before.is_object() ? before.find("unlocked_at") : before.end();
    // Title and description are stored as their untranslated source texts.
    local["aim_perfect"] = Json{
        {"title", aim_texts::TROPHY_TITLE.source},
        {"description", aim_texts::TROPHY_DESCRIPTION.source},
        {"score", 100},
        {"points", std::max<long long>(stored_int("points"), score)},
        {"accuracy", std::round(accuracy * 10.0) / 10.0},
        {"weapon", weapon},
        {"unlocked_at",
         unlocked != before.end() && unlocked->is_string() ? unlocked->get<std::string>() : now_iso},
        {"times", stored_int("times") + 1},
    };
}

}  // namespace vopa::minigames
