// The phone modules.
#include "hub/phone/ui/phone_module.h"

#include "hub/phone/phone_links.h"
#include "hub/phone/phone_settings.h"
#include "hub/phone/phone_texts.h"
#include "hub/phone/ui/phone_feature.h"
#include "hub/shell/game_hub.h"
#include "hub/theme/theme_values.h"

namespace vopa::phone {

namespace {

constexpr PageDeclaration PAGES[] = {{MOBILE_PAGE, texts::SIDEBAR_ICON, texts::SIDEBAR_LABEL}};
// install takes these links through links.need and offers the feature it gets back through
// links.provide.
constexpr const std::type_info* NEEDS[] = {&typeid(PhoneLinks)};

void install(Composition& composition, ModuleLinks& links) {
    links.provide(install_phone_feature(composition, links.need<PhoneLinks>()));
}

void install_rounded_style(Composition& composition, ModuleLinks& /*links*/) {
    // next builds the page markup from the renderer and any inner wrappers; this wrapper styles
    // the result with the current palette's corner radius.
    composition.phone_page_markup.wrap("rounded_style", [](const auto& next, GameHub& window) {
        return theme::style_phone_page(next(window), window.palette().corner_radius());
    });
}

}  // namespace

const FeatureModule PHONE_MODULE{
    .settings = PHONE_SETTINGS, .pages = PAGES, .needs = NEEDS, .install = &install};
// Only an install step: no settings, pages or needs.
const FeatureModule ROUNDED_STYLE_MODULE{.install = &install_rounded_style};

}  // namespace vopa::phone
