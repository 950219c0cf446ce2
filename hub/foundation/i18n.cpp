// The rule by which the pages that still pick their texts themselves choose German or English.
#include "hub/foundation/i18n.h"

#include "common/text.h"

namespace vopa {

bool prefers_english(std::string_view language) {
    return istarts_with_ascii(language, "en");
}

}  // namespace vopa
