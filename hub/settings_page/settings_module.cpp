// The settings module.
#include "hub/settings_page/settings_module.h"

#include "hub/settings_page/settings_page.h"
#include "hub/shell/shell_texts.h"

namespace vopa::settings_page {

namespace {

// The one page this module declares: its key, its icon and its title text.
constexpr PageDeclaration PAGES[] = {{SETTINGS_PAGE, "⚙", vopa::texts::PAGE_SETTINGS}};

// Links to other modules are unused; installing only registers the page builder.
void install(Composition& composition, ModuleLinks& /*links*/) {
    install_settings_page(composition);
}

}  // namespace

const FeatureModule SETTINGS_MODULE{.pages = PAGES, .install = &install};

}  // namespace vopa::settings_page
