// The theme on live widgets: Qt's own palette for the standard dialogs, outlined cards (invisible
// outline, rounded corners, an accent bar while the pointer is over them), recolouring the running
// window when the theme changes, and the clean-up of stray outlines.
#pragma once

#include <string_view>

#include <QString>

#include "hub/foundation/palette.h"

class QFrame;
class QWidget;

namespace vopa::theme {

// Fusion with a palette made of the hub's colours, so message boxes, file and colour pickers and
// menus look like the rest of the hub. Widgets that set their own colours keep them.
void apply_application_palette(const Palette& palette);

// Makes `frame` an outlined card: its background (PANEL when none is given), an outline in that same
// colour (so it does not show), corners at the palette's radius, and the hover bar. Unnamed frames get
// the object name "card" (the style sheet selects the frame by name so frames inside are left alone).
void make_outlined_card(QFrame* frame, const Palette& palette, std::string_view background = {});
bool is_outlined_card(const QWidget* widget);

// Maps every colour of `before` that changed to its value in `after` on every widget under `root`
// and in every other open window of the hub: style sheets and widget palettes alike. Cards get their
// corners at the new radius and lose their hover bar.
void recolour(QWidget* root, const Palette& before, const Palette& after);

// Hover bars off everywhere; frames that are not outlined cards lose their frame line.
void scrub_outlines(QWidget* root);

// The card whose accent bar shows now (at most one in the whole hub), for tests.
QFrame* hovered_card();
// Re-evaluates the hover target under the pointer now (what the pointer events do).
void hover_on(QFrame* frame);
void hover_off(QFrame* frame);

// Replaces "#rrggbb" tokens of a style sheet through `map` (keys lowercase); for tests and recolour.
QString map_colours(const QString& style, const QHash<QString, QString>& map);

}  // namespace vopa::theme
