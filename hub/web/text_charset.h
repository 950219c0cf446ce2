// Character sets of fetched pages: the name a page declares and decoding its bytes to UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace vopa::web {

enum class Charset { Unknown, Utf8, Windows1252 };

// The charset for a label ("utf-8", "ISO-8859-1", "cp1252", …); Unknown for labels the hub cannot
// decode. Latin-1 and ASCII labels read as Windows-1252, as browsers read them.
Charset charset_from_label(std::string_view label);

// The value of the "charset" parameter of a Content-Type header, "" when it names none.
std::string charset_parameter(std::string_view content_type);

// The code point of a Windows-1252 byte (bytes 0x80 to 0x9F carry the typographic characters).
char32_t windows1252_code_point(unsigned char byte);

// Appends the UTF-8 form of a code point.
void append_utf8(std::string& out, char32_t code_point);

// UTF-8 text of `bytes`; undecodable bytes become U+FFFD. Unknown decodes as UTF-8.
std::string decode_text(std::string_view bytes, Charset charset);

}  // namespace vopa::web
