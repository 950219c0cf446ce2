// Sidebar texts per language (I18N, t) and the rule by which a page picks its German or English texts.
// The other interface texts are translated by hub/i18n from the language catalogues.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace vopa {

using TextTable = std::map<std::string, std::string, std::less<>>;

// One table per language name ("de", "en").
const std::map<std::string, TextTable, std::less<>>& I18N();

// The text of `key` in the table named exactly `language` (else German); the key itself when missing.
std::string t(std::string_view language, std::string_view key);

// Pages show English texts when the stored language begins with "en" in any letter case.
bool prefers_english(std::string_view language);

}  // namespace vopa
