// Interface texts. A text is its German source and the context (the feature) its translations are looked
// up in; VOPA_TEXT marks it for Qt's lupdate, which collects every marked text into the language
// catalogues (scripts/update-translations). The Qt-free libraries compose their status lines through
// `translated`, which asks the lookup the interface side installs (the active language's catalogue) and
// falls back to the German source where none is installed.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace vopa {

struct UiText {
    const char* context;
    const char* source;
    bool counted = false;  // the source has %n and plural forms

    friend bool operator==(const UiText& a, const UiText& b) {
        return std::string_view(a.context) == b.context && std::string_view(a.source) == b.source;
    }
};

// lupdate reads these as QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (scripts/update-translations).
#define VOPA_TEXT(context, source) (::vopa::UiText{context, source, false})
#define VOPA_TEXT_N(context, source) (::vopa::UiText{context, source, true})

using Args = std::initializer_list<std::string_view>;

// `text` in the active interface language with %1, %2 … replaced by `args` in one pass (an argument
// that itself holds "%2" stays as it is).
std::string translated(const UiText& text, Args args = {});
// A counted text: the plural form for `count`, %n (and %Ln) replaced by it.
std::string translated_n(const UiText& text, long long count, Args args = {});

// Puts `args` into a translated text's %1, %2 … places.
std::string fill_args(std::string_view text, Args args);

// The interface side's catalogue: the translation of `source` in `context` (plural form for `count`
// when it is not negative, %n replaced), or the source itself.
using TextLookup = std::string (*)(const char* context, const char* source, long long count);
void set_text_lookup(TextLookup lookup);

}  // namespace vopa
