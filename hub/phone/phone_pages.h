// The two pages phones see: the login page and the phone page, put together from the page files in
// assets/ (embedded into the program when it is built).
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "hub/phone/phone_page_texts.h"

namespace vopa::phone {

// The phone page's colours in the order BG, PANEL, PANEL_2, TEXT, MUTED, BORDER, ACCENT, ACCENT_HOVER.
using PageColours = std::array<std::string, 8>;
PageColours default_page_colours();

// The pages are in the interface language: `<html lang>`, their texts and their scripts' texts.
// The login page, with an error box when `error` is not empty (its text escaped).
std::string render_login_page(std::string_view error = {});
// The phone page in these colours; a colour that is not "#rrggbb" takes its default.
std::string render_phone_page(const PageColours& colours);

std::string escape_html(std::string_view text);

// Every {{name}} place of `markup` whose name is in `texts` gets that text in the interface language,
// escaped for HTML; other places stay.
std::string fill_page_texts(std::string markup, std::span<const PageText> texts);
// The texts by name as a JSON data block for a page's script: `<script type="application/json"
// id="ID">{…}</script>`. It is no executable script, so the page's policy runs nothing new.
std::string page_texts_block(std::string_view id, std::span<const PageText> texts);

// The Content-Security-Policy of one of the companion's pages: its own inline scripts and style
// sheets (named by their SHA-256, which `sha256` gives as raw bytes) and nothing else run; requests go
// to this server only, pictures may also come from https sites (covers); no frames, no plugins, no
// inline handlers or style attributes.
std::string page_policy(std::string_view html, const std::function<std::string(std::string_view)>& sha256);

}  // namespace vopa::phone
