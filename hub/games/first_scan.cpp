// What the first-run scan dialog shows.
#include "hub/games/first_scan.h"

#include <algorithm>
#include <cmath>

#include "hub/games/games_texts.h"

namespace vopa::games {

std::vector<ProgressStep> scan_done_steps(std::size_t games) {
    return {{98, translated(texts::SAVING_LIBRARY), texts::games_found(games)},
            {100, translated(texts::DONE_STARTING), texts::games_ready(games)}};
}

ProgressStep scan_error_step(const std::string& error) {
    return {100, translated(texts::SCAN_INCOMPLETE), error};
}

std::string percent_text(double percent) {
    const int p = std::isfinite(percent) ? static_cast<int>(std::clamp(percent, 0.0, 100.0)) : 0;
    return std::to_string(p) + " %";
}

}  // namespace vopa::games
