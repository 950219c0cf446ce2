// The hub's HTTP client over libcurl.
#include "hub/net/http_client.h"

#include <algorithm>
#include <memory>

#include <curl/curl.h>

#include "common/text.h"
#include "hub/foundation/constants.h"

namespace vopa::net {

namespace {

// Redirects are followed at most ten times per request.
constexpr long MAX_REDIRECTS = 10;

void ensure_curl_ready() {
    // The function-local static runs curl_global_init once per process. A failed result is kept,
    // so every later call throws again.
    static const CURLcode ready = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (ready != CURLE_OK)
        throw HttpError("libcurl could not start: " + std::string(curl_easy_strerror(ready)));
}

// Only resolve and connect failures count as CANNOT_CONNECT, and only a timeout counts as
// TIMED_OUT. Every other code is OTHER.
HttpError::Kind failure_kind(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT:
            return HttpError::Kind::CANNOT_CONNECT;
        case CURLE_OPERATION_TIMEDOUT:
            return HttpError::Kind::TIMED_OUT;
        default:
            return HttpError::Kind::OTHER;
    }
}

// These deleters let unique_ptr free the easy handle and the header list.
struct EasyDeleter {
    void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct ListDeleter {
    void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// One handle per thread, reset before each request: its connection cache keeps connections to a host
// alive between requests (a worker fetching many covers from the same CDN).
CURL* thread_handle() {
    // thread_local gives each thread its own handle, which EasyDeleter frees when the thread ends.
    thread_local std::unique_ptr<CURL, EasyDeleter> handle;
    if (!handle) {
        ensure_curl_ready();
        handle.reset(curl_easy_init());
        if (!handle) throw HttpError("libcurl could not create a request");
    } else {
        // curl_easy_reset clears every option left by the thread's previous request.
        curl_easy_reset(handle.get());
    }
    return handle.get();
}

// Shared by the write and progress callbacks through the user pointer. body, max_body_bytes and
// too_large serve the buffered mode. delivered, sink_done, error_status and head serve the sink
// mode.
struct Transfer {
    std::string body;
    std::size_t max_body_bytes = 0;
    bool too_large = false;
    std::stop_token stop;
    CURL* curl = nullptr;
    const BodySink* sink = nullptr;
    std::size_t delivered = 0;
    bool sink_done = false;
    bool error_status = false;
    HttpResponse head;
};

// Status, content type, final URL and length of the answer being received.
void read_head(CURL* curl, HttpResponse& head) {
    // Read while the transfer is still running, on the first body chunk, so the sink sees the
    // status and type before any data.
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &head.status);
    const char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr)
        head.content_type = to_lower_ascii(type);
    const char* url = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &url) == CURLE_OK && url != nullptr)
        head.final_url = url;
    curl_off_t length = -1;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK)
        head.content_length = static_cast<long long>(length);
}

std::size_t on_sink_body(Transfer& transfer, const char* data, std::size_t bytes) {
    // The head is read only on the first chunk. Returning 0 on an error status makes libcurl end
    // with a write error, which perform turns into an HttpError.
    if (transfer.delivered == 0) {
        read_head(transfer.curl, transfer.head);
        if (transfer.head.status >= 400) {
            transfer.error_status = true;
            return 0;  // an error page is never handed on
        }
    }
    // Only the bytes up to the cap reach the sink: with a cap of 100, 90 already delivered and a
    // 30-byte chunk, 10 bytes go out, delivered reaches 100, and the transfer stops.
    const std::size_t room = transfer.max_body_bytes - transfer.delivered;
    const std::size_t taken = std::min(room, bytes);
    transfer.delivered += taken;
    if (!(*transfer.sink)(transfer.head, std::string_view(data, taken)) ||
        transfer.delivered >= transfer.max_body_bytes) {
        transfer.sink_done = true;
        // Returning fewer bytes than libcurl offered ends the transfer with CURLE_WRITE_ERROR.
        return 0;
    }
    return bytes;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    if (transfer.sink != nullptr) return on_sink_body(transfer, data, bytes);
    // Buffered mode refuses the whole answer at the cap: holding 900 bytes with a cap of 1000, a
    // 200-byte chunk fails.
    if (transfer.body.size() + bytes > transfer.max_body_bytes) {
        transfer.too_large = true;
        return 0;  // ends the transfer with a write error
    }
    transfer.body.append(data, bytes);
    return bytes;
}

int on_progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return aborts the transfer with CURLE_ABORTED_BY_CALLBACK once the request's stop
    // token is triggered.
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

}  // namespace

namespace {

HttpResponse perform(const HttpRequest& request, const std::string* post_body) {
    CURL* curl = thread_handle();
    // The sink pointer is set only when the request carries a sink, which switches on_body to the
    // sink mode.
    Transfer transfer{.body = {},
                      .max_body_bytes = request.max_body_bytes,
                      .too_large = false,
                      .stop = request.stop,
                      .curl = curl,
                      .sink = request.sink ? &request.sink : nullptr,
                      .delivered = 0,
                      .sink_done = false,
                      .error_status = false,
                      .head = {}};

    // Headers given by the caller are sent exactly as given, with no User-Agent added. Only an
    // empty set gets the default User-Agent.
    HttpHeaders sent = request.headers.empty() ? HttpHeaders{{"User-Agent", user_agent()}} : request.headers;
    std::vector<std::string> lines;
    for (const auto& [name, value] : sent)
        lines.push_back(name + ": " + value);
    // Bodies go out at once: servers that speak HTTP/1.0 never answer "100 Continue".
    if (post_body != nullptr) lines.emplace_back("Expect:");
    std::unique_ptr<curl_slist, ListDeleter> headers;
    for (const std::string& line : lines) {
        // Appending keeps the list's head; only the first element makes one.
        curl_slist* head = curl_slist_append(headers.get(), line.c_str());
        // curl_slist_append returns null on failure. Any list built so far is freed by the
        // unique_ptr when the exception leaves.
        if (head == nullptr) throw HttpError("out of memory for request headers");
        if (!headers) headers.reset(head);
    }

    // The per-read limit is at least one millisecond, so a zero limit becomes 1 ms.
    const long limit_ms = std::max<long>(1, static_cast<long>(request.time_limit.count()));
    curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
    // The handle is reused by the thread: every option a request may set is set (or reset) each time.
    if (post_body != nullptr) {
        // A custom method left on the handle from an earlier request is cleared before a POST.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, nullptr);
        curl_easy_setopt(curl, CURLOPT_POST, 1L);
        curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(post_body->size()));
        curl_easy_setopt(curl, CURLOPT_POSTFIELDS, post_body->data());
    } else {
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
        // A method other than GET, such as a bodiless DELETE, is sent as a custom request on the
        // GET setup.
        curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST,
                         request.method == "GET" ? nullptr : request.method.c_str());
    }
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
    // Only http and https are allowed, both for the first URL and for any redirect target.
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, request.follow_redirects ? 1L : 0L);
    // "*" bypasses proxies for every host, and null restores libcurl's default proxy handling.
    curl_easy_setopt(curl, CURLOPT_NOPROXY, request.no_proxy ? "*" : nullptr);
    // Negative totals are clamped to 0, and 0 tells libcurl to set no limit on the whole transfer.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS,
                     static_cast<long>(std::max<std::int64_t>(0, request.total_time_limit.count())));
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, MAX_REDIRECTS);
    // An empty string offers every encoding libcurl supports and decodes the body automatically.
    curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
    // NOSIGNAL keeps libcurl from using signals for timeouts, as handles run on worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, limit_ms);
    // No byte for the whole limit counts as a timed-out read (libcurl measures in whole seconds).
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // The limit is rounded up to whole seconds: 8000 ms gives 8 s, and 1500 ms gives 2 s.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max<long>(1, (limit_ms + 999) / 1000));
    // With a sink, a longer body is cut at the cap instead of refused.
    if (transfer.sink == nullptr)
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.max_body_bytes));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_body);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    // Progress reporting must be on, or on_progress never runs and a stop request is not noticed.
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, on_progress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

    const CURLcode code = curl_easy_perform(curl);
    // An error status is checked first, because it also surfaces as a write error.
    if (transfer.error_status)
        throw HttpError("HTTP " + std::to_string(transfer.head.status) + ": " + request.url,
                        transfer.head.status);
    // A sink that stopped the transfer is a normal end: the response carries the head that was
    // read and an empty body.
    if (transfer.sink_done && code == CURLE_WRITE_ERROR) {
        HttpResponse response = transfer.head;
        return response;
    }
    // Both the announced-length check and the buffered cap end in the same error.
    if (transfer.too_large || code == CURLE_FILESIZE_EXCEEDED) {
        throw HttpError("answer larger than " + std::to_string(request.max_body_bytes) +
                        " bytes: " + request.url);
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) throw HttpError("request stopped: " + request.url);
    if (code != CURLE_OK)
        throw HttpError(failure_kind(code), std::string(curl_easy_strerror(code)) + ": " + request.url);

    HttpResponse response;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    // In buffered mode the status is known only after the transfer, so an error page is read into
    // memory and then refused here.
    if (response.status >= 400) {
        throw HttpError("HTTP " + std::to_string(response.status) + ": " + request.url, response.status);
    }
    const char* type = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_CONTENT_TYPE, &type) == CURLE_OK && type != nullptr) {
        response.content_type = to_lower_ascii(type);
    }
    const char* final_url = nullptr;
    if (curl_easy_getinfo(curl, CURLINFO_EFFECTIVE_URL, &final_url) == CURLE_OK && final_url != nullptr)
        response.final_url = final_url;
    // The body moves out of the transfer, which is destroyed when perform returns.
    response.body = std::move(transfer.body);
    return response;
}

}  // namespace

// GET and POST share perform, and a null post body selects GET.
HttpResponse http_get(const HttpRequest& request) {
    return perform(request, nullptr);
}

// The body is passed by pointer and sent straight from the caller's string, which outlives the
// call.
HttpResponse http_post(const HttpRequest& request, const std::string& body) {
    return perform(request, &body);
}

}  // namespace vopa::net
