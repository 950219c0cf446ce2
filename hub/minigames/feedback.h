// What a game's information line says and how it is coloured.
#pragma once

#include <string>

namespace vopa::minigames {

// The information line's colours: MUTED by default, results GREEN, warnings YELLOW, failures RED.
enum class Tone { muted, text, green, yellow, red };

struct Feedback {
    std::string text;
    Tone tone = Tone::muted;

    bool operator==(const Feedback&) const = default;
};

}  // namespace vopa::minigames
