// The remote modules.
#include "hub/remote/ui/remote_module.h"

#include "hub/phone/ui/phone_feature.h"
#include "hub/remote/remote_settings.h"
#include "hub/remote/ui/remote_feature.h"

namespace vopa::remote {

namespace {

void install(Composition& composition, ModuleLinks& links) {
    // find yields null without a phone module, and install_remote_feature accepts that. The
    // feature is provided to other modules.
    links.provide(install_remote_feature(composition, links.find<phone::PhoneFeature>()));
}

}  // namespace

const FeatureModule REMOTE_SCREEN_MODULE{.settings = REMOTE_SCREEN_SETTINGS, .install = &install};
// There is no install step: this module only adds its settings.
const FeatureModule LIVE_STREAM_MODULE{.settings = LIVE_STREAM_SETTINGS};

}  // namespace vopa::remote
