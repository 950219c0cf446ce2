// The hub's feature units in load order.
#pragma once

#include "hub/extensions/unit_table.h"

namespace vopa {

UnitTable unit_table();

}  // namespace vopa
