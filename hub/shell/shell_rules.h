// The shell's rules that need no window: wheel coalescing, first-run wizard values, start messages.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hub/foundation/json.h"

namespace vopa {

// Collects wheel input into scroll units and hands it out in bounded flushes, so a fast wheel or
// touchpad never scrolls in one jump and never floods the window with scroll requests.
class WheelCoalescer {
  public:
    static constexpr int MAX_STEPS_PER_EVENT = 4;
    static constexpr int MAX_UNITS_PER_FLUSH = 8;
    static constexpr int FLUSH_DELAY_MS = 8;
    static constexpr int IDLE_MS = 180;

    // Adds one wheel event (Qt/Win32 delta, 120 per notch, positive = up). Answers the signed step
    // count it added (negative scrolls up, positive down); 0 for a zero delta.
    int add(int delta);
    // Takes at most MAX_UNITS_PER_FLUSH units (signed) from the accumulator.
    int take_flush();
    int pending() const { return accumulated_; }

  private:
    int accumulated_ = 0;
};

// The wizard's name field: trimmed and cut to 32 characters; empty means "refuse".
std::string wizard_display_name(std::string_view entered);
// Initial text of the name field: the stored name, else the system user name, else "Spieler".
std::string initial_display_name(std::string_view stored, std::string_view user_name);
// "de" when the locale names a language code beginning with "de" or cannot be read, else "en".
std::string detected_language(std::string_view locale_name);
// Initial radio choice: the stored language when it is "de" or "en", else the detected one.
std::string initial_language(std::string_view stored, std::string_view detected);

struct WizardChoice {
    std::string display_name;
    std::string language;
    bool scan_permission = false;
    bool online_enabled = false;
};
Json wizard_result(const WizardChoice& choice);

// The eight launcher names, each with an empty path: the launcher map before any detection.
Json empty_launchers();

// What the first-run scan dialog shows when the scan is done (percent, status, detail).
struct ProgressStep {
    int percent;
    std::string status;
    std::string detail;
};
std::vector<ProgressStep> scan_done_steps(std::size_t games);
ProgressStep scan_error_step(const std::string& error);
std::string startup_scan_done_message(std::size_t games);
std::string startup_scan_error_message(const std::string& error);
// "{p} %" with p the whole percent clamped to 0..100.
std::string percent_text(double percent);

}  // namespace vopa
