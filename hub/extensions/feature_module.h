// A feature's declaration to the composition root: its settings, its sidebar pages, the modules it
// builds on and the function that installs it on the composition points. Each feature declares its
// module(s) in its own folder; the root lists them, and the load chain switches them on in its order.
#pragma once

#include <span>
#include <string_view>
#include <typeinfo>

#include "common/ui_text.h"
#include "hub/extensions/composition.h"
#include "hub/extensions/module_links.h"
#include "hub/foundation/setting.h"

namespace vopa {

// A page of the sidebar: listed in the order of the root's module list, built by its module's install.
struct PageDeclaration {
    PageKey key;
    std::string_view icon;  // shown before the label, two blanks apart; empty: the label stands alone
    UiText label;           // the sidebar entry and the empty page's title
};

// What a module needs from the composition root or from the modules before it, named by type, e.g.
// `{&typeid(sessions::ProcessWatch)}`; without all of them the module is not installed.
using ModuleNeeds = std::span<const std::type_info* const>;

struct FeatureModule {
    std::span<const AnySetting> settings = {};    // added to the defaults table when the module loads
    std::span<const PageDeclaration> pages = {};  // listed even while the module is off (then empty)
    ModuleNeeds needs = {};
    // Registers the module's work; it may throw half-way, and what it registered before stays.
    void (*install)(Composition& composition, ModuleLinks& links) = nullptr;
};

// Adds the module's settings to the defaults table and, when `links` is given and holds everything the
// module needs, installs it. Answers the first need `links` lacks (the module is then not installed),
// or null.
const std::type_info* switch_on_module(const FeatureModule& module, Composition& composition,
                                       ModuleLinks* links);

}  // namespace vopa
