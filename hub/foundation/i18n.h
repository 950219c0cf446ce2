// The rule by which the pages that still pick their texts themselves choose German or English.
#pragma once

#include <string_view>

namespace vopa {

// Pages show English texts when the stored language begins with "en" in any letter case.
bool prefers_english(std::string_view language);

}  // namespace vopa
