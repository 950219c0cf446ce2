// HTML character references: the named table and decoding of text and attribute values.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vopa::web {

// The UTF-8 text of a named reference, `name` written as after "&" ("amp;" or the legacy "amp").
std::optional<std::string_view> html_entity(std::string_view name);

// Decodes named, decimal and hexadecimal references in UTF-8 text the way browsers do. In attribute
// values a legacy name without ";" that is followed by a letter, digit or "=" stays as written, so
// query strings like "?a=1&copy=2" keep their meaning.
std::string decode_html_references(std::string_view text, bool in_attribute = false);

}  // namespace vopa::web
