// The interface language: the active language of the process and its catalogues. The translations are
// data: one Qt Linguist catalogue per language (translations/vopa_<code>.ts, collected from the sources
// by scripts/update-translations), compiled into the program and installed in the application, so
// `QCoreApplication::translate` and the Qt-free `vopa::translated` answer in the active language.
// Qt's own texts (the buttons of message boxes, the file and colour pickers) follow the same language.
#pragma once

#include <string>
#include <string_view>

#include <QString>

#include "common/ui_text.h"

namespace vopa::i18n {

// The language a stored setting asks for: "en" when it begins with "en" in any letter case, else "de".
std::string language_code(std::string_view value);

// Sets the active language from a stored `language` value and loads its catalogues. Window thread.
void set_active_language(std::string_view value);
const std::string& active_language();

// `text` in the active language as a QString, %1, %2 … filled from `args`.
QString translated_q(const UiText& text, Args args = {});
QString translated_q(const UiText& text, long long count, Args args = {});

}  // namespace vopa::i18n
