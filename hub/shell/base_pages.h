// The eight pages of the sidebar, in their order. Feature units add pages after them.
#pragma once

#include "hub/extensions/composition.h"

namespace vopa {

void register_base_pages(Composition& composition);

}  // namespace vopa
