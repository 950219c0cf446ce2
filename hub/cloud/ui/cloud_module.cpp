// The cloud module.
#include "hub/cloud/ui/cloud_module.h"

#include "hub/cloud/cloud_settings.h"
#include "hub/cloud/ui/cloud_feature.h"
#include "hub/phone/ui/phone_feature.h"

namespace vopa::cloud {

namespace {

// The module's needs: switch_on_module installs it only when the links already hold a
// PhoneFeature.
constexpr const std::type_info* NEEDS[] = {&typeid(phone::PhoneFeature)};

void install(Composition& composition, ModuleLinks& links) {
    // The returned feature pointer is dropped here, and the CloudConfig keeps all its defaults.
    install_cloud_feature(composition, links.need<phone::PhoneFeature>());
}

}  // namespace

const FeatureModule CLOUD_MODULE{.settings = CLOUD_SETTINGS, .needs = NEEDS, .install = &install};

}  // namespace vopa::cloud
