// JSON strings and numbers appended to an answer without building JSON values first.
#include "relay/json_text.h"

#include "common/json.h"

namespace vopa::relay {

void append_json_string(std::string& out, const std::string& text) {
    bool plain = true;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || c == '"' || c == '\\' || u >= 0x80) {
            plain = false;
            break;
        }
    }
    if (plain) {
        out += '"';
        out += text;
        out += '"';
        return;
    }
    // Escapes and UTF-8 checks as the JSON library does them; invalid bytes become U+FFFD.
    out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

void append_json_number(std::string& out, double value) {
    out += Json(value).dump();
}

}  // namespace vopa::relay
