// Fonts and colours of the interface: the palette as Qt colours, the interface fonts with their
// fallbacks on systems without the Windows fonts, and a few style-sheet helpers.
#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QString>

#include "hub/foundation/palette.h"

class QWidget;

namespace vopa {

// Fixed colours of the window chrome (not themeable).
inline constexpr std::string_view SIDEBAR_ENTRY_TEXT = "#cbd0df";
inline constexpr std::string_view CLOSE_PRESSED = "#b91c1c";
inline constexpr std::string_view DANGER_BUTTON = "#7f1d1d";
// The friends page's "Block" buttons, a darker red than the danger actions.
inline constexpr std::string_view BLOCK_BUTTON = "#4c1d1d";
inline constexpr std::string_view BUTTON_PRESSED = "#2b2f40";
// The dark red of the page "mobile" for what ends access: revoking devices, locking control, stopping
// the cloud.
inline constexpr std::string_view REVOKE_BUTTON = "#5b2026";

// Maps the Windows font families to close equivalents where they are not installed. Call once after
// the application object exists.
void install_font_fallbacks();

// "Segoe UI" in a point size, bold or not; the mono and emoji families likewise.
QFont ui_font(double points, bool bold = false);
QFont mono_font(double points, bool bold = false);

QString qstr(std::string_view text);
// Button text shown literally ("&" would otherwise mark a keyboard shortcut).
QString button_text(std::string_view text);
QColor qcolor(std::string_view hex);

// Background (and optionally text colour) of one widget, without touching its children.
void paint_background(QWidget* widget, std::string_view background);

}  // namespace vopa
