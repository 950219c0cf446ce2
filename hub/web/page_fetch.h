// The page fetch of link recognition: one GET with the hub's browser-like headers, redirects followed,
// at most PAGE_MAX_BYTES read within PAGE_TIME_LIMIT, the metadata read while the bytes arrive.
#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <stop_token>
#include <string>

#include "hub/web/page_metadata.h"

namespace vopa::web {

inline constexpr std::size_t PAGE_MAX_BYTES = 900'000;
inline constexpr std::chrono::seconds PAGE_TIME_LIMIT{12};

struct FetchedPage {
    // The normalised URL of the final answer, or the requested URL.
    std::string final_url;
    PageMetadata metadata;
};

// Never fails: on any error (connection, time-out, error status, an undecodable charset) the metadata
// is empty and `final_url` is the requested URL. Only http and https URLs are requested.
FetchedPage fetch_page(const std::string& url, std::stop_token stop = {},
                       std::chrono::milliseconds time_limit = PAGE_TIME_LIMIT);

// What the detectors call to fetch a page; tests may put their own in.
using PageFetcher = std::function<FetchedPage(const std::string& url)>;

// The User-Agent of page fetches.
std::string page_user_agent();

}  // namespace vopa::web
