// The feature units of the hub and the order in which they load.
#pragma once

#include <span>

#include "hub/extensions/extension_unit.h"

namespace vopa {

struct UnitTable {
    std::span<const ExtensionUnit> inline_units;     // applied first, not read from the container
    std::span<const ExtensionUnit> container_units;  // then these, each from its own segment, in order
};

// The hub's units in load order.
UnitTable unit_table();

}  // namespace vopa
