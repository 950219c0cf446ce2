// Web links: the canonical form of http and https links, their parts, and resolving a reference
// found on a page against the page's address.
#pragma once

#include <string>
#include <string_view>

namespace vopa::web {

struct LinkParts {
    std::string scheme;     // lower case
    std::string authority;  // as written (host and optional port)
    std::string host;       // lower case, without port and trailing dots
    std::string path;       // as written, "" when absent
    std::string query;      // without "?"
    bool has_query = false;
};

// Splits "scheme://authority/path?query#fragment"; false when `url` has no "scheme://" start.
bool split_link(std::string_view url, LinkParts& parts);

// The canonical form of an http or https link, "" when `raw` is not one. A link without a scheme is
// taken as https; the host is lower-cased without trailing dots or a leading "www."; an empty path
// becomes "/"; the query stays and the fragment goes. Links carrying user information (a name or
// password before "@"), an invalid port, or a host with characters no host has are refused.
std::string normalize_http_url(std::string_view raw);

// The host of a normalised link (lower case, no port), "" when it has none.
std::string link_host(std::string_view url);
// The path of a normalised link, "/" when empty.
std::string link_path(std::string_view url);

// `reference` (as found on the page at `base`) made absolute; "" unless the result is an http or
// https link, so "javascript:", "data:" and "file:" references give "".
std::string resolve_link(std::string_view base, std::string_view reference);

}  // namespace vopa::web
