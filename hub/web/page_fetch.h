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

// Why a page could not be read.
enum class PageFailure {
    NONE,            // it was read (perhaps with nothing to learn from it)
    STATUS,          // the server answered with an error status
    CANNOT_CONNECT,  // no connection: unknown host, refused or unreachable
    TIMED_OUT,       // no complete answer within the time limit
    OTHER,
};

struct FetchedPage {
    // The normalised URL of the final answer, or the requested URL.
    std::string final_url;
    PageMetadata metadata;
    PageFailure failure = PageFailure::NONE;
    long status = 0;  // the error status of a STATUS failure
};

// Never fails: on any error (connection, time-out, error status, an undecodable charset) the metadata
// is empty and `final_url` is the requested URL; `failure` tells which error it was (an undecodable
// charset is none: the page arrived). Only http and https URLs are requested.
FetchedPage fetch_page(const std::string& url, std::stop_token stop = {},
                       std::chrono::milliseconds time_limit = PAGE_TIME_LIMIT);

// What the detectors call to fetch a page; tests may put their own in.
using PageFetcher = std::function<FetchedPage(const std::string& url)>;

// The User-Agent of page fetches.
std::string page_user_agent();

}  // namespace vopa::web
