// The two pages phones see: the login page and the phone page, put together from the page files in
// assets/ (embedded into the program when it is built).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vopa::phone {

// The phone page's colours in the order BG, PANEL, PANEL_2, TEXT, MUTED, BORDER, ACCENT, ACCENT_HOVER.
using PageColours = std::array<std::string, 8>;
PageColours default_page_colours();

// The login page, with an error box when `error` is not empty (its text escaped).
std::string render_login_page(std::string_view error = {});
// The phone page in these colours; a colour that is not "#rrggbb" takes its default.
std::string render_phone_page(const PageColours& colours);

std::string escape_html(std::string_view text);

}  // namespace vopa::phone
