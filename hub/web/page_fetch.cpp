// The page fetch over the hub's HTTP client.
#include "hub/web/page_fetch.h"

#include <optional>

#include "common/log.h"
#include "hub/foundation/constants.h"
#include "hub/net/http_client.h"
#include "hub/web/web_link.h"

namespace vopa::web {

std::string page_user_agent() {
    // The user agent is a desktop Chromium one with the hub's name and version appended.
    return "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 VopaGameHub/" +
           std::string(APP_VERSION);
}

FetchedPage fetch_page(const std::string& url, std::stop_token stop, std::chrono::milliseconds time_limit) {
    // The result starts with the given URL, so every failure path still returns it as final_url.
    FetchedPage page{.final_url = url, .metadata = {}};
    const std::string checked = normalize_http_url(url);
    // A URL that is not http(s) returns at once; no request is made and no failure is set here.
    if (checked.empty()) return page;
    std::optional<PageMetadataReader> reader;
    bool unsupported_charset = false;
    net::HttpRequest request{
        .url = checked,
        .method = "GET",
        .headers = {{"User-Agent", page_user_agent()}, {"Accept-Language", "de-DE,de;q=0.9,en;q=0.7"}},
        .time_limit = time_limit,
        .total_time_limit = time_limit,
        .max_body_bytes = PAGE_MAX_BYTES,
        .sink =
            [&](const net::HttpResponse& head, std::string_view chunk) {
                // The charset is decided once, on the first chunk, from the Content-Type header.
                // Without a label the check passes as UTF-8, but the reader is built with
                // Charset::Unknown.
                if (!reader) {
                    const std::string label = charset_parameter(head.content_type);
                    const Charset charset = label.empty() ? Charset::Utf8 : charset_from_label(label);
                    if (charset == Charset::Unknown) {
                        unsupported_charset = true;
                        // An unrecognised label stops the sink and marks the page, so no metadata
                        // is read from it.
                        return false;
                    }
                    reader.emplace(label.empty() ? Charset::Unknown : charset);
                }
                reader->feed(chunk);
                return true;
            },
        .follow_redirects = true,
        .no_proxy = false,
        .stop = std::move(stop),
    };
    try {
        const net::HttpResponse response = net::http_get(request);
        // final_url changes only when the address after redirects normalises to an http(s) URL.
        if (const std::string final_url = normalize_http_url(response.final_url); !final_url.empty())
            page.final_url = final_url;
        // Metadata comes only from a body that reached the reader in a supported charset.
        if (reader && !unsupported_charset) page.metadata = reader->finish();
    } catch (const net::HttpError& error) {
        log::info("web", std::string("page not read: ") + error.what());
        switch (error.kind()) {
            case net::HttpError::Kind::STATUS:
                page.failure = PageFailure::STATUS;
                page.status = error.status();
                break;
            case net::HttpError::Kind::CANNOT_CONNECT:
                page.failure = PageFailure::CANNOT_CONNECT;
                break;
            case net::HttpError::Kind::TIMED_OUT:
                page.failure = PageFailure::TIMED_OUT;
                break;
            case net::HttpError::Kind::OTHER:
                page.failure = PageFailure::OTHER;
                break;
        }
    } catch (const std::exception& error) {
        log::info("web", std::string("page not read: ") + error.what());
        page.failure = PageFailure::OTHER;
    }
    return page;
}

}  // namespace vopa::web
