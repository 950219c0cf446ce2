// Lower-casing of titles and paths for identities and sorting, beyond ASCII for the common scripts.
#pragma once

#include <string>
#include <string_view>

namespace vopa::games {

// Lower-cases ASCII, Latin-1, Latin Extended-A, Greek and Cyrillic letters of UTF-8 text, so "ÄRGER"
// and "ärger" compare equal. Other characters, and bytes that are not valid UTF-8, stay as they are.
std::string lower_text(std::string_view text);

}  // namespace vopa::games
