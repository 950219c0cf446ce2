// The phone companion as modules of the hub: its web server, its desktop page and the page's styling.
#pragma once

#include "hub/extensions/feature_module.h"

namespace vopa::phone {

inline constexpr PageKey MOBILE_PAGE{"mobile"};

// Needs the `PhoneLinks` the composition root makes (what the phone may list and start); offers the
// phone feature to the modules that add to its routes and page.
extern const FeatureModule PHONE_MODULE;
// The phone page takes the theme's corner radius and hides its scrollbars.
extern const FeatureModule ROUNDED_STYLE_MODULE;

}  // namespace vopa::phone
