// The shell's rules that need no window: wheel coalescing and the first-run wizard's values.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"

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

// The interface languages as the language choices offer them: code and the language's own name, so a
// user finds theirs whatever language the interface shows at the moment.
struct LanguageChoice {
    std::string_view code;
    std::string_view name;
};
inline constexpr LanguageChoice LANGUAGE_CHOICES[] = {{"de", "Deutsch"}, {"en", "English"}};
// The own name of the language `code` ("de" or "en").
constexpr std::string_view language_name(std::string_view code) {
    return code == "en" ? LANGUAGE_CHOICES[1].name : LANGUAGE_CHOICES[0].name;
}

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

}  // namespace vopa
