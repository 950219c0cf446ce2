// The login page and the phone page from their embedded files.
#include "hub/phone/phone_pages.h"

#include "common/json.h"
#include "hub/phone/phone_access.h"
#include "hub/phone/phone_assets.h"

namespace vopa::phone {

namespace {

// Replaces only the first occurrence of the marker. A page without the marker comes back
// unchanged, so a missing asset marker leaves no error.
void replace_marker(std::string& page, std::string_view marker, std::string_view value) {
    const std::size_t at = page.find(marker);
    if (at != std::string::npos) page.replace(at, marker.size(), value);
}

// Accepts exactly "#" followed by six hex digits in either case. For example, "#8B5CF6" passes,
// while "#fff", "red" and "8b5cf6" fail.
bool is_hex_colour(std::string_view value) {
    if (value.size() != 7 || value[0] != '#') return false;
    for (char c : value.substr(1)) {
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!hex) return false;
    }
    return true;
}

// These follow the PageColours index order. Entry i becomes the CSS variable "--" plus this name,
// so index 6 gives "--accent".
constexpr std::array<std::string_view, 8> VARIABLES = {"bg",     "panel",  "panel2", "text",
                                                       "muted",  "border", "accent", "accentHover"};

}  // namespace

PageColours default_page_colours() {
    return {"#0d0e14", "#151722", "#1b1e2b", "#f5f6fb", "#9ea4b6", "#2a2e3e", "#8b5cf6", "#7c3aed"};
}

// Escapes the five characters that could end element text or a single- or double-quoted attribute
// value. Every other byte, UTF-8 included, is copied as it is.
std::string escape_html(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string fill_page_texts(std::string markup, std::span<const PageText> texts) {
    for (const PageText& text : texts) {
        const std::string place = "{{" + std::string(text.name) + "}}";
        const std::string value = escape_html(translated(text.text));
        // The next search starts after the inserted value, so a text that itself contains its own
        // place is not replaced again. For example, name "x" with value "{{x}}" gives one
        // replacement, not an endless loop.
        for (std::size_t at = markup.find(place); at != std::string::npos;
             at = markup.find(place, at + value.size()))
            markup.replace(at, place.size(), value);
    }
    return markup;
}

std::string page_texts_block(std::string_view id, std::span<const PageText> texts) {
    Json values = Json::object();
    for (const PageText& text : texts)
        values[std::string(text.name)] = translated(text.text);
    // Inside the block "<" could end it early; in JSON it is only ever part of a string.
    std::string json;
    for (const char c : values.dump(-1, ' ', false, Json::error_handler_t::replace)) {
        if (c == '<') {
            json += "\\u003c";
        } else {
            json += c;
        }
    }
    return "<script type=\"application/json\" id=\"" + std::string(id) + "\">" + json + "</script>";
}

std::string render_login_page(std::string_view error) {
    // Texts are filled before the markers are replaced. As a result, placeholders inside the
    // embedded CSS and JS assets are not touched, and the error text is inserted only after every
    // other replacement.
    std::string page = fill_page_texts(std::string(assets::login_html()), texts::LOGIN_PAGE);
    replace_marker(page, "{{lang}}", translated(texts::PAGE_LANGUAGE));
    replace_marker(page, "<!--{{texts}}-->", page_texts_block("login-texts", texts::LOGIN_PAGE));
    replace_marker(page, "/*{{login.css}}*/", assets::login_css());
    replace_marker(page, "/*{{login.js}}*/", assets::login_js());
    replace_marker(page, "<!--{{error}}-->",
                   error.empty() ? std::string() : "<div class=\"error\">" + escape_html(error) + "</div>");
    return page;
}

std::string render_phone_page(const PageColours& colours) {
    const PageColours defaults = default_page_colours();
    std::string variables;
    std::string background;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Each invalid colour falls back to the default at the same index only. For example,
        // colours[6] = "purple" yields "--accent:#8b5cf6;", while the other variables keep their
        // given values.
        const std::string& value = is_hex_colour(colours[i]) ? colours[i] : defaults[i];
        if (i == 0) background = value;
        variables += "--" + std::string(VARIABLES[i]) + ":" + value + ";";
    }
    std::string page = fill_page_texts(std::string(assets::phone_html()), texts::PHONE_PAGE);
    replace_marker(page, "{{lang}}", translated(texts::PAGE_LANGUAGE));
    replace_marker(page, "<!--{{texts}}-->", page_texts_block("phone-texts", texts::PHONE_PAGE));
    replace_marker(page, "/*{{bg}}*/", background);
    replace_marker(page, "/*{{colours}}*/", variables);
    replace_marker(page, "/*{{phone.css}}*/", assets::phone_css());
    replace_marker(page, "/*{{phone.js}}*/", assets::phone_js());
    return page;
}

namespace {

// The hashes of every `<tag…>…</tag>` block's content, as CSP sources.
std::string block_hashes(std::string_view html, std::string_view tag,
                         const std::function<std::string(std::string_view)>& sha256) {
    const std::string open = "<" + std::string(tag);
    const std::string close = "</" + std::string(tag) + ">";
    std::string sources;
    // Each block's content runs from the first ">" after the opening tag to the next closing tag.
    // The loop stops at the first block with no ">" or no closing tag, and blocks after that point
    // are not hashed.
    for (std::size_t at = html.find(open); at != std::string_view::npos; at = html.find(open, at)) {
        const std::size_t start = html.find('>', at);
        const std::size_t end = start == std::string_view::npos ? start : html.find(close, start);
        if (end == std::string_view::npos) break;
        sources += " 'sha256-" + base64(sha256(html.substr(start + 1, end - start - 1))) + "'";
        at = end + close.size();
    }
    return sources;
}

}  // namespace

std::string page_policy(std::string_view html, const std::function<std::string(std::string_view)>& sha256) {
    const std::string scripts = block_hashes(html, "script", sha256);
    const std::string styles = block_hashes(html, "style", sha256);
    // A page with no script or style blocks gets 'none' for that directive. The hashes must come
    // from the final rendered page, since any change inside a block changes its hash.
    return "default-src 'none'; script-src" + (scripts.empty() ? std::string(" 'none'") : scripts) +
           "; style-src" + (styles.empty() ? std::string(" 'none'") : styles) +
           "; img-src 'self' data: blob: https:; connect-src 'self'; manifest-src 'self'; base-uri 'none'; "
           "form-action 'self'; frame-ancestors 'none'";
}

}  // namespace vopa::phone
