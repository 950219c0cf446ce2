// The login page's pairing part from assets/, embedded when the program is built (vopa_embed_files in
// cmake/embedding.cmake).
#pragma once

#include <string_view>

namespace vopa::pairing::assets {

std::string_view pairing_html();
std::string_view pairing_css();
std::string_view pairing_js();

}  // namespace vopa::pairing::assets
