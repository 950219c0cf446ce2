// Style sheets per kind of widget, built from the palette's colours, so a page never spells out
// colours by hand and a theme reaches every widget of a kind.
#pragma once

#include <string_view>

#include <QString>

#include "hub/foundation/palette.h"

namespace vopa::styles {

// A label or glyph: its text colour, and its background when one is given.
QString text(std::string_view colour, std::string_view background = {});
// A flat push button: no border, a pressed colour, the padding as CSS ("7px 10px"; empty: the default).
QString flat_button(std::string_view background, std::string_view text_colour,
                    std::string_view pressed_background, std::string_view pressed_text,
                    std::string_view padding);
// A sidebar page entry: left-aligned text on the sidebar colour; the current page's entry stands out.
QString sidebar_entry(const Palette& palette, bool current = false);
// Check boxes and radio buttons on a transparent background: the box in PANEL_2, ticked in ACCENT.
QString choice_box(const Palette& palette);
// A drop-down choice on PANEL_2; the open list marks the current row in ACCENT.
QString choice_list(const Palette& palette);
// A popup menu on PANEL_2; the entry under the pointer in ACCENT.
QString menu(const Palette& palette);
// A one-line text field without a border.
QString line_edit(std::string_view text_colour, std::string_view background, std::string_view padding);

}  // namespace vopa::styles
