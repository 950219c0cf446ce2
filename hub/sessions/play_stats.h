// What the history says about each game: total play time and when it was last played, gathered in
// one pass and kept until the history changes, so painting a card is a lookup.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "common/json.h"

namespace vopa::sessions {

class History;

struct PlayTotals {
    std::int64_t seconds = 0;
    std::string last_played;  // the newest session's end as stored ("" when none has one)
    int sessions = 0;
};

class PlayStats {
  public:
    // The totals of the history's game sessions (kind "game") by launcher and title.
    void rebuild(const Json& entries);
    // Rebuilds when the history changed since the last call.
    void refresh(const History& history);
    const PlayTotals* find(std::string_view launcher, std::string_view title) const;

  private:
    std::unordered_map<std::string, PlayTotals> totals_;
    std::uint64_t revision_ = 0;
    bool built_ = false;
};

}  // namespace vopa::sessions
