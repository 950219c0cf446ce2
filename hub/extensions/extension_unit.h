// A feature unit compiled into the hub, applied to the composition points when its module loads.
#pragma once

#include <string_view>

#include "hub/extensions/composition.h"
#include "hub/extensions/container_reader.h"

namespace vopa {

struct ExtensionUnit {
    std::string_view tag;            // the module's tag in the container ("inline" for the built-in one)
    std::string_view name;           // the text its segment's payload carries
    std::string_view version_label;  // empty when the module has none
    SegmentRule rule;                // how its segment is closed in the container
    // Registers the unit's work. It may throw half-way; what it registered before stays.
    void (*apply)(Composition& composition);
};

}  // namespace vopa
