// The interface language: the active language of the process and the translator that turns the hub's
// German interface texts into the active language. The texts' translations are data: one Qt Linguist
// catalogue per language (translations/vopa_<code>.ts), compiled into the program. Qt's own texts
// (the buttons of message boxes, the file and colour pickers) follow the same language.
#pragma once

#include <set>
#include <string>
#include <string_view>

class QString;

namespace vopa::i18n {

// The language a stored setting asks for: "en" when it begins with "en" in any letter case, else "de".
std::string language_code(std::string_view value);

// Sets the active language from a stored `language` value and loads its catalogues. Window thread.
void set_active_language(std::string_view value);
const std::string& active_language();

// An interface text in the active language: the catalogue's whole-text translation, else the German
// phrases the catalogue knows replaced in their fixed order. German: the text itself.
std::string translate(std::string_view text);
QString translate_q(std::string_view text);

// While on, remembers the texts that came back unchanged in a language other than German: interface
// texts without a translation (used by the catalogue's completeness test).
void record_untranslated(bool on);
std::set<std::string> untranslated();

}  // namespace vopa::i18n
