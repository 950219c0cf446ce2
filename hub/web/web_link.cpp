// Web links: canonical form, parts and resolution.
#include "hub/web/web_link.h"

#include <algorithm>
#include <vector>

#include "common/text.h"

namespace vopa::web {

namespace {

bool scheme_start(std::string_view text, std::size_t& scheme_end) {
    if (text.empty() || !((text[0] >= 'a' && text[0] <= 'z') || (text[0] >= 'A' && text[0] <= 'Z')))
        return false;
    std::size_t i = 1;
    while (i < text.size()) {
        const char c = text[i];
        const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                        c == '+' || c == '.' || c == '-';
        if (!ok) break;
        ++i;
    }
    // `i` never passes the size, so substr yields a short or empty view rather than throwing.
    if (text.substr(i, 3) != "://") return false;
    scheme_end = i;
    return true;
}

// Host characters: ASCII letters, digits, "-", ".", "_", an IPv6 literal's brackets and colons, and
// the bytes of international names.
bool host_ok(std::string_view host) {
    if (host.empty()) return false;
    // Only lower-case hex digits pass inside brackets, so the caller lower-cases the authority
    // first; upper-case letters are likewise refused below.
    if (host.front() == '[') {
        if (host.back() != ']') return false;
        return std::ranges::all_of(host.substr(1, host.size() - 2), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || c == ':' || c == '.';
        });
    }
    return std::ranges::all_of(host, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 upwards are let through without checking, so UTF-8 names pass as
        // written.
        return byte >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_';
    });
}

// Splits an authority into host and port text; false when the port is not a number up to 65535.
bool split_authority(std::string_view authority, std::string_view& host, std::string_view& port,
                     bool& has_port) {
    has_port = false;
    std::size_t colon = std::string_view::npos;
    // For a bracketed literal the port colon can only follow "]"; elsewhere the first colon
    // splits, so "a:b:c" gives port "b:c", which then fails the digit check.
    if (!authority.empty() && authority.front() == '[') {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return false;
        if (close + 1 < authority.size()) {
            if (authority[close + 1] != ':') return false;
            colon = close + 1;
        }
    } else {
        colon = authority.find(':');
    }
    host = authority.substr(0, colon);
    if (colon == std::string_view::npos) return true;
    has_port = true;
    port = authority.substr(colon + 1);
    // `has_port` stays true, so the caller writes the bare colon back.
    if (port.empty()) return true;  // "host:" means the default port
    // With five digits at most, stoi cannot overflow: "8080" passes and "65536" fails.
    if (port.size() > 5 || !std::ranges::all_of(port, [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    return std::stoi(std::string(port)) <= 65535;
}

// "example.com.." becomes "example.com".
std::string without_trailing_dots(std::string text) {
    while (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

}  // namespace

// `parts` is reset only after the scheme check, so on false it is left as it was.
bool split_link(std::string_view url, LinkParts& parts) {
    std::size_t scheme_end = 0;
    if (!scheme_start(url, scheme_end)) return false;
    parts = {};
    parts.scheme = to_lower_ascii(url.substr(0, scheme_end));
    std::string_view rest = url.substr(scheme_end + 3);
    // The fragment is cut first, so a "/" or "?" after "#" never counts.
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) rest = rest.substr(0, hash);
    const std::size_t authority_end = rest.find_first_of("/?");
    parts.authority = std::string(rest.substr(0, authority_end));
    rest = authority_end == std::string_view::npos ? std::string_view() : rest.substr(authority_end);
    const std::size_t question = rest.find('?');
    parts.path = std::string(rest.substr(0, question));
    if (question != std::string_view::npos) {
        parts.has_query = true;
        parts.query = std::string(rest.substr(question + 1));
    }
    std::string_view host;
    std::string_view port;
    bool has_port = false;
    // The last "@" ends any user information. When the host part does not split, `host` stays
    // empty but the result is still true.
    const std::size_t at = parts.authority.rfind('@');
    const std::string_view host_port = at == std::string::npos
                                           ? std::string_view(parts.authority)
                                           : std::string_view(parts.authority).substr(at + 1);
    if (split_authority(host_port, host, port, has_port))
        parts.host = without_trailing_dots(lower_text(host));
    return true;
}

std::string normalize_http_url(std::string_view raw) {
    std::string text(trim(raw));
    // Tabs and line breaks inside a pasted link are dropped, as browsers do; other control characters
    // make it no link.
    std::erase_if(text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    if (text.empty()) return "";
    // Checked after the erase, so any other control character or a space inside refuses the text.
    if (std::ranges::any_of(
            text, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F || c == ' '; }))
        return "";
    std::size_t scheme_end = 0;
    if (!scheme_start(text, scheme_end)) text = "https://" + text;
    LinkParts parts;
    if (!split_link(text, parts)) return "";
    if (parts.scheme != "http" && parts.scheme != "https") return "";
    if (parts.authority.empty()) return "";
    // Credentials in a link would be stored and sent in the clear: such links are refused.
    if (parts.authority.find('@') != std::string::npos) return "";
    std::string_view host;
    std::string_view port;
    bool has_port = false;
    // Only the authority is lower-cased; path and query keep their case.
    const std::string authority = lower_text(parts.authority);
    if (!split_authority(authority, host, port, has_port)) return "";
    std::string host_name = without_trailing_dots(std::string(host));
    if (host_name.starts_with("www.")) host_name.erase(0, 4);
    if (!host_ok(host_name)) return "";
    std::string result = parts.scheme + "://" + host_name;
    if (has_port) {
        result += ':';
        result += port;
    }
    result += parts.path.empty() ? std::string("/") : parts.path;
    if (parts.has_query && !parts.query.empty()) result += "?" + parts.query;
    return result;
}

std::string link_host(std::string_view url) {
    LinkParts parts;
    return split_link(url, parts) ? parts.host : std::string();
}

std::string link_path(std::string_view url) {
    LinkParts parts;
    // Text that does not split also gives "/".
    if (!split_link(url, parts) || parts.path.empty()) return "/";
    return parts.path;
}

namespace {

// Removes "." and ".." segments of an absolute path.
std::string remove_dot_segments(std::string_view path) {
    // Segments are views into `path`, which stays alive until `out` is built.
    std::vector<std::string_view> segments;
    // The path is assumed to begin with "/"; resolve_link passes "/" for an empty path.
    std::size_t pos = 1;  // after the leading "/"
    bool trailing_slash = false;
    while (pos <= path.size()) {
        const std::size_t slash = path.find('/', pos);
        const std::string_view segment =
            path.substr(pos, slash == std::string_view::npos ? std::string_view::npos : slash - pos);
        trailing_slash = false;
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            trailing_slash = true;
        } else if (segment == ".") {
            trailing_slash = true;
        } else {
            // Empty segments are kept, so "//" inside a path survives.
            segments.push_back(segment);
        }
        if (slash == std::string_view::npos) break;
        pos = slash + 1;
    }
    std::string out;
    for (const std::string_view segment : segments) {
        out += '/';
        out += segment;
    }
    // A final "." or ".." leaves a trailing slash: "/a/b/.." gives "/a/", and "/a/.." gives "/".
    if (trailing_slash || out.empty()) out += '/';
    return out;
}

}  // namespace

std::string resolve_link(std::string_view base, std::string_view reference) {
    std::string ref(trim(reference));
    std::erase_if(ref, [](char c) { return c == '\t' || c == '\n' || c == '\r'; });
    LinkParts base_parts;
    if (!split_link(base, base_parts)) return "";
    std::string result;
    std::size_t scheme_end = 0;
    if (scheme_start(ref, scheme_end)) {
        result = ref;
    } else if (const std::size_t colon = ref.find(':');
               colon != std::string::npos && colon < ref.find_first_of("/?#") && colon > 0) {
        return "";  // "javascript:…", "data:…", "mailto:…": another scheme without "//"
    } else if (ref.starts_with("//")) {
        // A reference starting with "//" takes the base's scheme.
        result = base_parts.scheme + ":" + ref;
    } else {
        const std::string origin = base_parts.scheme + "://" + base_parts.authority;
        const std::string base_path = base_parts.path.empty() ? "/" : base_parts.path;
        // An empty reference gives the base again, without its fragment.
        if (ref.empty()) {
            result = origin + base_path + (base_parts.has_query ? "?" + base_parts.query : "");
        } else if (ref.starts_with('/')) {
            result = origin + ref;
        } else if (ref.starts_with('?')) {
            result = origin + base_path + ref;
        } else if (ref.starts_with('#')) {
            result = origin + base_path + (base_parts.has_query ? "?" + base_parts.query : "") + ref;
        } else {
            result = origin + base_path.substr(0, base_path.rfind('/') + 1) + ref;
        }
    }
    LinkParts parts;
    // A host that failed the authority split is empty, so such results are refused too.
    if (!split_link(result, parts) || (parts.scheme != "http" && parts.scheme != "https") ||
        parts.host.empty())
        return "";
    // Dot segments go; the rest stays as the page wrote it.
    const std::size_t authority_end = parts.scheme.size() + 3 + parts.authority.size();
    const std::string tail = result.substr(authority_end);
    const std::size_t path_end = tail.find_first_of("?#");
    const std::string path = tail.substr(0, path_end);
    return result.substr(0, authority_end) + remove_dot_segments(path.empty() ? "/" : path) +
           (path_end == std::string::npos ? "" : tail.substr(path_end));
}

}  // namespace vopa::web
