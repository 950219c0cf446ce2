// Switching a module on.
#include "hub/extensions/feature_module.h"

namespace vopa {

const std::type_info* switch_on_module(const FeatureModule& module, Composition& composition,
                                       ModuleLinks* links) {
    // Settings are added even when links are null or a need is missing, so the defaults hold them
    // either way.
    for (const AnySetting& setting : module.settings)
        composition.defaults.add(setting);
    if (links == nullptr) return nullptr;
    // Stops at the first missing need; install is then never called.
    for (const std::type_info* need : module.needs)
        if (!links->has(*need)) return need;
    if (module.install != nullptr) module.install(composition, *links);
    return nullptr;
}

}  // namespace vopa
