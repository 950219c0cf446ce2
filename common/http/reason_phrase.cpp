// Reason phrases of the status codes the servers answer.
#include "common/http/reason_phrase.h"

namespace vopa::http {

// Returns string literals, which have static storage, so the pointer stays valid for the whole
// program and must not be freed. An unlisted code such as 201 or 307 gets UNKNOWN_REASON rather
// than a phrase from its class.
const char* reason_phrase(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 302:
            return "Found";
        case 304:
            return "Not Modified";
        case 400:
            return "Bad Request";
        case 401:
            return "Unauthorized";
        case 403:
            return "Forbidden";
        case 404:
            return "Not Found";
        case 405:
            return "Method Not Allowed";
        case 408:
            return "Request Timeout";
        case 411:
            return "Length Required";
        case 413:
            return "Payload Too Large";
        case 414:
            return "Request-URI Too Long";
        case 415:
            return "Unsupported Media Type";
        case 421:
            return "Misdirected Request";
        case 423:
            return "Locked";
        case 429:
            return "Too Many Requests";
        case 431:
            return "Request Header Fields Too Large";
        case 500:
            return "Internal Server Error";
        case 501:
            return "Not Implemented";
        case 502:
            return "Bad Gateway";
        case 503:
            return "Service Unavailable";
        case 504:
            return "Gateway Timeout";
        case 505:
            return "HTTP Version Not Supported";
        // Every code without a case lands here, so a status newly answered by the servers also
        // needs a case above before its phrase appears.
        default:
            return UNKNOWN_REASON;
    }
}

}  // namespace vopa::http
