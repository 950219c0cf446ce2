// The hub's HTTP client on Windows over the system's WinHTTP: its TLS and certificate store, the
// machine's proxy setting, no library to ship.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

// clang-format off
#include <windows.h>
#include <winhttp.h>
// clang-format on

#include "common/log.h"
#include "common/text.h"
#include "hub/net/http_client.h"
#include "hub/platform/windows/wide_text.h"
#include "hub/platform/windows/win32_error.h"

namespace vopa::net {

namespace {

using platform::to_utf8;
using platform::to_wide;
using Clock = std::chrono::steady_clock;

constexpr DWORD MAX_REDIRECTS = 10;
constexpr DWORD READ_CHUNK = 64 * 1024;

struct HandleCloser {
    void operator()(HINTERNET handle) const { ::WinHttpCloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The failure kinds the callers word for the user, as the libcurl client names them.
HttpError::Kind kind_of(DWORD code) {
    switch (code) {
        case ERROR_WINHTTP_NAME_NOT_RESOLVED:
        case ERROR_WINHTTP_CANNOT_CONNECT:
            return HttpError::Kind::CANNOT_CONNECT;
        case ERROR_WINHTTP_TIMEOUT:
            return HttpError::Kind::TIMED_OUT;
        default:
            return HttpError::Kind::OTHER;
    }
}

[[noreturn]] void fail(const std::string& what, const std::string& url, DWORD code = ::GetLastError()) {
    if (code == ERROR_WINHTTP_TIMEOUT) throw HttpError(HttpError::Kind::TIMED_OUT, "timed out: " + url);
    throw HttpError(kind_of(code), what + ": " + platform::win32_error_text(code) + ": " + url);
}

// One session per thread and proxy choice: WinHTTP keeps a session's connections to a host alive between
// requests (a worker fetching many covers from the same server).
HINTERNET thread_session(bool no_proxy) {
    thread_local Handle sessions[2];
    Handle& session = sessions[no_proxy ? 1 : 0];
    if (!session) {
        // No agent here: the User-Agent is one of the request's headers, absent when the caller's
        // headers leave it out.
        session.reset(::WinHttpOpen(
            nullptr, no_proxy ? WINHTTP_ACCESS_TYPE_NO_PROXY : WINHTTP_ACCESS_TYPE_DEFAULT_PROXY,
            WINHTTP_NO_PROXY_NAME, WINHTTP_NO_PROXY_BYPASS, 0));
        if (!session) fail("WinHTTP could not start", "");
        // Compressed answers, where the system can unpack them.
        DWORD decompression = WINHTTP_DECOMPRESSION_FLAG_ALL;
        ::WinHttpSetOption(session.get(), WINHTTP_OPTION_DECOMPRESSION, &decompression,
                           sizeof(decompression));
    }
    return session.get();
}

struct Target {
    bool secure = false;
    std::wstring host;
    INTERNET_PORT port = 0;
    std::wstring path;  // path and query
};

Target crack(const std::string& url) {
    const std::wstring wide = to_wide(url);
    URL_COMPONENTS parts{};
    parts.dwStructSize = sizeof(parts);
    parts.dwSchemeLength = static_cast<DWORD>(-1);
    parts.dwHostNameLength = static_cast<DWORD>(-1);
    parts.dwUrlPathLength = static_cast<DWORD>(-1);
    parts.dwExtraInfoLength = static_cast<DWORD>(-1);
    if (!::WinHttpCrackUrl(wide.c_str(), static_cast<DWORD>(wide.size()), 0, &parts))
        throw HttpError("not an http or https address: " + url);
    if (parts.nScheme != INTERNET_SCHEME_HTTP && parts.nScheme != INTERNET_SCHEME_HTTPS)
        throw HttpError("not an http or https address: " + url);
    Target target;
    target.secure = parts.nScheme == INTERNET_SCHEME_HTTPS;
    target.host.assign(parts.lpszHostName, parts.dwHostNameLength);
    target.port = parts.nPort;
    target.path.assign(parts.lpszUrlPath, parts.dwUrlPathLength);
    if (parts.lpszExtraInfo != nullptr) target.path.append(parts.lpszExtraInfo, parts.dwExtraInfoLength);
    if (target.path.empty()) target.path = L"/";
    return target;
}

std::optional<std::wstring> query_header(HINTERNET request, DWORD which) {
    DWORD bytes = 0;
    ::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, WINHTTP_NO_OUTPUT_BUFFER, &bytes,
                          WINHTTP_NO_HEADER_INDEX);
    if (::GetLastError() != ERROR_INSUFFICIENT_BUFFER || bytes == 0) return std::nullopt;
    std::wstring value(bytes / sizeof(wchar_t), L'\0');
    if (!::WinHttpQueryHeaders(request, which, WINHTTP_HEADER_NAME_BY_INDEX, value.data(), &bytes,
                               WINHTTP_NO_HEADER_INDEX))
        return std::nullopt;
    value.resize(bytes / sizeof(wchar_t));
    return value;
}

HttpResponse read_head(HINTERNET request) {
    HttpResponse head;
    DWORD status = 0;
    DWORD size = sizeof(status);
    if (::WinHttpQueryHeaders(request, WINHTTP_QUERY_STATUS_CODE | WINHTTP_QUERY_FLAG_NUMBER,
                              WINHTTP_HEADER_NAME_BY_INDEX, &status, &size, WINHTTP_NO_HEADER_INDEX))
        head.status = static_cast<long>(status);
    if (auto type = query_header(request, WINHTTP_QUERY_CONTENT_TYPE))
        head.content_type = to_lower_ascii(to_utf8(*type));
    if (auto length = query_header(request, WINHTTP_QUERY_CONTENT_LENGTH)) {
        try {
            head.content_length = std::stoll(to_utf8(*length));
        } catch (...) {
            log::info("net", "Content-Length is no number: " + log::current_exception_text());
            head.content_length = -1;
        }
    }
    DWORD url_bytes = 0;
    ::WinHttpQueryOption(request, WINHTTP_OPTION_URL, nullptr, &url_bytes);
    if (url_bytes > 0) {
        std::wstring url(url_bytes / sizeof(wchar_t), L'\0');
        if (::WinHttpQueryOption(request, WINHTTP_OPTION_URL, url.data(), &url_bytes)) {
            url.resize(std::wcslen(url.c_str()));
            head.final_url = to_utf8(url);
        }
    }
    return head;
}

// Closes the request from the stopping thread: a blocked WinHTTP call then returns with an error.
class StopGuard {
  public:
    StopGuard(const std::stop_token& stop, HINTERNET request)
        : request_(request), callback_(stop, [this] { close(); }) {}
    bool stopped() const {
        const std::lock_guard guard(mutex_);
        return closed_;
    }
    // The request's handle, unless the stop closed it (then the caller must not close it again).
    bool take_ownership_back() {
        const std::lock_guard guard(mutex_);
        done_ = true;
        return !closed_;
    }

  private:
    void close() {
        const std::lock_guard guard(mutex_);
        if (done_ || closed_) return;
        closed_ = true;
        ::WinHttpCloseHandle(request_);
    }
    HINTERNET request_;
    mutable std::mutex mutex_;
    bool closed_ = false;
    bool done_ = false;
    std::stop_callback<std::function<void()>> callback_;
};

HttpResponse perform(const HttpRequest& request, const std::string* post_body) {
    const std::string& url = request.url;
    const Target target = crack(url);
    const Clock::time_point started = Clock::now();
    if (request.stop.stop_requested()) throw HttpError("request stopped: " + url);

    HINTERNET session = thread_session(request.no_proxy);
    Handle connection(::WinHttpConnect(session, target.host.c_str(), target.port, 0));
    if (!connection) fail("no connection", url);
    const std::wstring method = to_wide(post_body != nullptr ? "POST" : request.method);
    HINTERNET raw = ::WinHttpOpenRequest(connection.get(), method.c_str(), target.path.c_str(), nullptr,
                                         WINHTTP_NO_REFERER, WINHTTP_DEFAULT_ACCEPT_TYPES,
                                         target.secure ? WINHTTP_FLAG_SECURE : 0);
    if (raw == nullptr) fail("request not opened", url);
    StopGuard stop_guard(request.stop, raw);
    struct Release {
        StopGuard& guard;
        HINTERNET handle;
        ~Release() {
            if (guard.take_ownership_back()) ::WinHttpCloseHandle(handle);
        }
    } release{stop_guard, raw};
    const auto check = [&](BOOL done, const char* what) {
        if (done) return;
        const DWORD code = ::GetLastError();
        if (stop_guard.stopped()) throw HttpError("request stopped: " + url);
        if (request.total_time_limit.count() > 0 && Clock::now() - started >= request.total_time_limit)
            throw HttpError(HttpError::Kind::TIMED_OUT, "timed out: " + url);
        fail(what, url, code);
    };

    // Every wait (name lookup, connecting, sending, each read) is bounded by the request's limit; the
    // whole request by its total limit when it has one.
    auto limit = std::max<std::int64_t>(1, request.time_limit.count());
    if (request.total_time_limit.count() > 0)
        limit = std::min<std::int64_t>(limit, request.total_time_limit.count());
    const int wait = static_cast<int>(std::min<std::int64_t>(limit, 0x7fffffff));
    check(::WinHttpSetTimeouts(raw, wait, wait, wait, wait), "timeouts not set");
    DWORD policy = request.follow_redirects ? WINHTTP_OPTION_REDIRECT_POLICY_ALWAYS
                                            : WINHTTP_OPTION_REDIRECT_POLICY_NEVER;
    ::WinHttpSetOption(raw, WINHTTP_OPTION_REDIRECT_POLICY, &policy, sizeof(policy));
    DWORD redirects = MAX_REDIRECTS;
    ::WinHttpSetOption(raw, WINHTTP_OPTION_MAX_HTTP_AUTOMATIC_REDIRECTS, &redirects, sizeof(redirects));

    const HttpHeaders sent =
        request.headers.empty() ? HttpHeaders{{"User-Agent", user_agent()}} : request.headers;
    std::wstring header_lines;
    for (const auto& [name, value] : sent)
        header_lines += to_wide(name + ": " + value + "\r\n");
    const DWORD body_size = post_body != nullptr ? static_cast<DWORD>(post_body->size()) : 0;
    check(
        ::WinHttpSendRequest(raw, header_lines.empty() ? WINHTTP_NO_ADDITIONAL_HEADERS : header_lines.c_str(),
                             static_cast<DWORD>(header_lines.size()),
                             body_size > 0 ? const_cast<char*>(post_body->data()) : WINHTTP_NO_REQUEST_DATA,
                             body_size, body_size, 0),
        "request not sent");
    check(::WinHttpReceiveResponse(raw, nullptr), "no answer");

    HttpResponse response = read_head(raw);
    if (response.status >= 400)
        throw HttpError("HTTP " + std::to_string(response.status) + ": " + url, response.status);
    // A redirect WinHTTP would not follow (another scheme, too many hops) is no answer.
    if (request.follow_redirects && response.status >= 300 && response.status < 400)
        throw HttpError("redirect not followed: " + url);

    const HttpResponse head = response;
    std::size_t received = 0;
    std::vector<char> chunk(READ_CHUNK);
    for (;;) {
        if (request.total_time_limit.count() > 0 && Clock::now() - started >= request.total_time_limit)
            throw HttpError(HttpError::Kind::TIMED_OUT, "timed out: " + url);
        DWORD read = 0;
        check(::WinHttpReadData(raw, chunk.data(), READ_CHUNK, &read), "answer cut off");
        if (read == 0) break;
        if (request.sink) {
            const std::size_t taken = std::min<std::size_t>(read, request.max_body_bytes - received);
            received += taken;
            if (!request.sink(head, std::string_view(chunk.data(), taken)) ||
                received >= request.max_body_bytes)
                break;
            continue;
        }
        if (response.body.size() + read > request.max_body_bytes)
            throw HttpError("answer larger than " + std::to_string(request.max_body_bytes) +
                            " bytes: " + url);
        response.body.append(chunk.data(), read);
    }
    return response;
}

}  // namespace

HttpResponse http_get(const HttpRequest& request) {
    return perform(request, nullptr);
}

HttpResponse http_post(const HttpRequest& request, const std::string& body) {
    return perform(request, &body);
}

}  // namespace vopa::net
