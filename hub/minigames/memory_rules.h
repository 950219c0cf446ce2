// "Memory": find the eight pairs among sixteen shuffled cards.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "hub/minigames/feedback.h"
#include "hub/minigames/random_source.h"

namespace vopa::minigames {

inline constexpr std::array<std::string_view, 8> MEMORY_SYMBOLS = {"🍏", "🎮", "🚗", "🎬", "⭐", "🎧", "🔥", "🚀"};

class Memory {
  public:
    static constexpr int CARDS = 16;
    static constexpr int PAIRS = 8;
    // How long two different cards stay face up before they turn back, in seconds.
    static constexpr double TURN_BACK_DELAY = 0.65;

    // Each symbol twice, shuffled; card i sits at row i div 4, column i mod 4.
    explicit Memory(RandomSource& random);
    // A fixed deal (tests): the symbol index of every card.
    explicit Memory(const std::array<int, CARDS>& deal);

    enum class Turn { ignored, first, pair, miss };
    // Turns card `card` face up at `now` (steady seconds). Ignored while locked, on a matched card and
    // on a face-up one. The second card of a move makes a pair or a miss; a miss locks the game.
    Turn turn(int card, double now);
    // Turns a miss back once its delay has passed by `now`; true when it did.
    bool settle(double now);
    // When the pending miss turns back, none when nothing is pending.
    std::optional<double> turn_back_at() const { return turn_back_at_; }

    std::string_view symbol(int card) const {
        return MEMORY_SYMBOLS[static_cast<std::size_t>(deal_[index(card)])];
    }
    bool face_up(int card) const { return matched(card) || is_open(card); }
    bool matched(int card) const { return matched_[index(card)]; }
    bool locked() const { return turn_back_at_.has_value(); }
    int moves() const { return moves_; }
    int pairs() const { return pairs_; }
    bool complete() const { return pairs_ == PAIRS; }
    Feedback line() const;

  private:
    static std::size_t index(int card) { return static_cast<std::size_t>(card); }
    bool is_open(int card) const;

    std::array<int, CARDS> deal_{};
    std::array<bool, CARDS> matched_{};
    std::vector<int> open_;  // face-up unmatched cards, at most two
    std::optional<double> turn_back_at_;
    int moves_ = 0;
    int pairs_ = 0;
};

}  // namespace vopa::minigames
