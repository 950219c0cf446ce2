// An entry of the load chain: the segment that switches one module of the hub on.
#pragma once

#include <string_view>

#include "hub/extensions/container_reader.h"
#include "hub/extensions/feature_module.h"

namespace vopa {

struct ExtensionUnit {
    std::string_view tag;            // the module's tag in the container ("inline" for the built-in one)
    std::string_view name;           // the text its segment's payload carries
    std::string_view version_label;  // empty when the module has none
    SegmentRule rule;                // how its segment is closed in the container
    // What the segment switches on; null where the segment's work is part of another module's.
    const FeatureModule* module;
};

}  // namespace vopa
