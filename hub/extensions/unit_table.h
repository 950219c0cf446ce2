// The shape of the hub's unit table: which units load, and in which order.
#pragma once

#include <span>

#include "hub/extensions/extension_unit.h"

namespace vopa {

struct UnitTable {
    std::span<const ExtensionUnit> base_units;       // the base's own features: applied first, always
    std::span<const ExtensionUnit> inline_units;     // then these, not read from the container
    std::span<const ExtensionUnit> container_units;  // then these, each from its own segment, in order
};

}  // namespace vopa
