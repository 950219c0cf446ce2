// Module 351: hidden scrollbars, rounded frames and the corner radius setting, phone page styling.
#include "hub/app/units/units.h"
#include "hub/shell/game_hub.h"
#include "hub/theme/theme_values.h"

namespace vopa::units {

void apply_rounded_style(Composition& hub) {
    // The phone page takes the theme's corner radius and hides its scrollbars. The scroll container,
    // frame creation and the settings page are wrapped once those exist.
    hub.phone_page_markup.wrap("rounded_style", [](const auto& next, GameHub& window) {
        return theme::style_phone_page(next(window), window.palette().corner_radius());
    });
}

}  // namespace vopa::units
