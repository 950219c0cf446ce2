// What the first-run scan dialog shows: its closing steps and the percent text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vopa::games {

// One state of the dialog (percent, status, detail).
struct ProgressStep {
    int percent;
    std::string status;
    std::string detail;
};
std::vector<ProgressStep> scan_done_steps(std::size_t games);
ProgressStep scan_error_step(const std::string& error);
// "{p} %" with p the whole percent clamped to 0..100.
std::string percent_text(double percent);

}  // namespace vopa::games
