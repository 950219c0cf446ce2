/*
 * Deals, shuffles and plays the sixteen memory cards. A move is two calls to turn: the first opens
 * a card, and the second either marks both cards matched or sets a turn-back time. That time locks
 * the board until settle, called at or after it, closes both cards. line reports the state from
 * the pair and move counters.
 */
#include "hub/minigames/memory_rules.h"

#include <algorithm>
#include <string>
#include <utility>

#include "hub/minigames/board_game_texts.h"

namespace vopa::minigames {

Memory::Memory(RandomSource& random) {
    // Before the shuffle, cards 0 and 1 hold symbol 0, cards 2 and 3 hold symbol 1, and so on up
    // to cards 14 and 15 with symbol 7.
    for (int card = 0; card < CARDS; ++card)
        deal_[index(card)] = card / 2;
    // Fisher-Yates: every order equally likely.
    for (int last = CARDS - 1; last > 0; --last) {
        std::swap(deal_[index(last)], deal_[index(random.uniform(0, last))]);
    }
}

Memory::Memory(const std::array<int, CARDS>& deal) : deal_(deal) {}

bool Memory::is_open(int card) const {
    return std::find(open_.begin(), open_.end(), card) != open_.end();
}

Memory::Turn Memory::turn(int card, double now) {
    if (card < 0 || card >= CARDS || locked() || matched(card) || is_open(card)) return Turn::ignored;
    open_.push_back(card);
    if (open_.size() < 2) return Turn::first;
    ++moves_;
    if (deal_[index(open_[0])] == deal_[index(open_[1])]) {
        for (const int open : open_)
            matched_[index(open)] = true;
        open_.clear();
        ++pairs_;
        return Turn::pair;
    }
    turn_back_at_ = now + TURN_BACK_DELAY;
    return Turn::miss;
}

bool Memory::settle(double now) {
    if (!turn_back_at_ || now < *turn_back_at_) return false;
    open_.clear();
    turn_back_at_.reset();
    return true;
}

Feedback Memory::line() const {
    if (complete()) return {texts::memory_done(moves_), Tone::green};
    if (moves_ == 0) return {translated(texts::MEMORY_PROMPT), Tone::muted};
    return {texts::memory_progress(pairs_, moves_), Tone::muted};
}

}  // namespace vopa::minigames
