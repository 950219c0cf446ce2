// The hub's modules: the load chain that switches them on, and the sidebar's order of their pages.
#pragma once

#include "hub/extensions/composition.h"
#include "hub/extensions/unit_table.h"

namespace vopa {

// The chain's units in load order, each naming the module it switches on.
UnitTable unit_table();

// Lists the pages of the hub's modules in the sidebar's order; a page whose module stays off stays
// empty.
void register_pages(Composition& composition);

}  // namespace vopa
