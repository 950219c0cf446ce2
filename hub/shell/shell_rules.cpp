// The shell's rules that need no window: wheel coalescing, first-run wizard values, start messages.
#include "hub/shell/shell_rules.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/text.h"
#include "hub/foundation/base_settings.h"

namespace vopa {

int WheelCoalescer::add(int delta) {
    if (delta == 0) return 0;
    const int steps = std::clamp(std::abs(delta) / 120, 1, MAX_STEPS_PER_EVENT);
    const int signed_steps = delta > 0 ? -steps : steps;  // wheel up scrolls the content up
    accumulated_ += signed_steps;
    return signed_steps;
}

int WheelCoalescer::take_flush() {
    const int units = std::clamp(accumulated_, -MAX_UNITS_PER_FLUSH, MAX_UNITS_PER_FLUSH);
    accumulated_ -= units;
    return units;
}

std::string wizard_display_name(std::string_view entered) {
    return utf8_prefix(trim(entered), 32);
}

std::string initial_display_name(std::string_view stored, std::string_view user_name) {
    if (!stored.empty()) return std::string(stored);
    if (!user_name.empty()) return std::string(user_name);
    return "Spieler";
}

std::string detected_language(std::string_view locale_name) {
    if (locale_name.empty()) return "de";
    return istarts_with_ascii(locale_name, "de") ? "de" : "en";
}

std::string initial_language(std::string_view stored, std::string_view detected) {
    if (stored == "de" || stored == "en") return std::string(stored);
    return std::string(detected);
}

Json wizard_result(const WizardChoice& choice) {
    Json result = Json::object();
    write_setting(result, DISPLAY_NAME, choice.display_name);
    write_setting(result, LANGUAGE, choice.language);
    write_setting(result, SCAN_PERMISSION, choice.scan_permission);
    write_setting(result, ONLINE_ENABLED, choice.online_enabled);
    write_setting(result, SETUP_COMPLETE, true);
    return result;
}

}  // namespace vopa
