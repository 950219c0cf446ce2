// The phone pages' files from assets/, embedded when the program is built (by
// vopa_embed_files in cmake/embedding.cmake).
#pragma once

#include <string_view>

namespace vopa::phone::assets {

std::string_view login_html();
std::string_view login_css();
std::string_view login_js();
std::string_view phone_html();
std::string_view phone_css();
std::string_view phone_js();

}  // namespace vopa::phone::assets
