// The pairing module.
#include "hub/pairing/ui/pairing_module.h"

#include "hub/pairing/pairing_settings.h"
#include "hub/pairing/ui/pairing_feature.h"
#include "hub/phone/ui/phone_feature.h"

namespace vopa::pairing {

namespace {

// The one feature this module needs; `install` fetches it through `links.need`.
constexpr const std::type_info* NEEDS[] = {&typeid(phone::PhoneFeature)};

void install(Composition& composition, ModuleLinks& links) {
    install_pairing_feature(composition, links.need<phone::PhoneFeature>());
}

}  // namespace

// Ties the pairing settings, the needed phone feature and `install` into one module record.
const FeatureModule PAIRING_MODULE{.settings = PAIRING_SETTINGS, .needs = NEEDS, .install = &install};

}  // namespace vopa::pairing
