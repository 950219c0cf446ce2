// Reading one request from a connection within deadlines.
#include "common/http/connection_reading.h"

#include <algorithm>
#include <chrono>

#include "common/http/request_head.h"

namespace vopa::http {
namespace {

constexpr std::chrono::seconds LINGER_TIMEOUT{1};
constexpr std::size_t LINGER_DRAIN_BYTES = 1 << 20;

}  // namespace

HeadRead read_head(SocketHandle sock, Deadline deadline) {
    HeadRead read;
    std::string& buffer = read.buffer;
    std::size_t head_end = std::string::npos;
    while (head_end == std::string::npos) {
        if (buffer.size() > MAX_HEAD_BYTES) {
            read.outcome = HeadRead::Outcome::too_large;
            return read;
        }
        const ReadStatus status =
            read_some(sock, buffer, deadline, MAX_HEAD_BYTES + 1 - std::min(buffer.size(), MAX_HEAD_BYTES));
        if (status == ReadStatus::data) {
            head_end = find_head_end(buffer);
            continue;
        }
        if (buffer.empty()) return read;
        if (status == ReadStatus::timed_out) {
            read.outcome = HeadRead::Outcome::timed_out;
            return read;
        }
        head_end = buffer.size();  // the client stopped sending: what came is the whole head
    }
    read.outcome = HeadRead::Outcome::head;
    read.head_end = head_end;
    return read;
}

ReadStatus read_body(SocketHandle sock, std::string& body, std::size_t wanted, Deadline deadline) {
    while (body.size() < wanted) {
        const ReadStatus status = read_some(sock, body, deadline, wanted - body.size());
        if (status != ReadStatus::data) return status;
    }
    return ReadStatus::data;
}

void linger_close(SocketHandle sock, bool unread_input) {
    shutdown_sending(sock);
    if (!unread_input) unread_input = has_unread_input(sock);
    if (!unread_input) return;
    const Deadline deadline = SteadyClock::now() + LINGER_TIMEOUT;
    std::string sink;
    std::size_t drained = 0;
    while (drained < LINGER_DRAIN_BYTES && read_some(sock, sink, deadline, 16 * 1024) == ReadStatus::data) {
        drained += sink.size();
        sink.clear();
    }
}

}  // namespace vopa::http
