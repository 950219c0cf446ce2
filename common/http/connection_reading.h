// Reading one request from a connection within deadlines, however slowly its bytes trickle, and closing
// the connection without destroying the answer in flight.
#pragma once

#include <cstddef>
#include <string>

#include "common/http/socket_io.h"

namespace vopa::http {

struct HeadRead {
    enum class Outcome {
        head,       // `buffer` holds a head up to `head_end`: ended by its blank line, or by the client
                    // ending its side (then `head_end` is the buffer's size)
        too_large,  // past MAX_HEAD_BYTES without a blank line: answer oversized_head_status(buffer)
        timed_out,  // bytes came, but not the whole head before the deadline
        nothing,    // no byte came (a bare connect, a port probe, or a client gone)
    };
    Outcome outcome = Outcome::nothing;
    std::string buffer;  // everything read: the head, perhaps followed by the start of the body
    std::size_t head_end = 0;
};

// Reads the request line and header fields, all of them before `deadline`.
HeadRead read_head(SocketHandle sock, Deadline deadline);

// Reads into `body` until it holds `wanted` bytes (data), the client ends its side first (closed; the
// body is short), the deadline passes (timed_out) or the connection fails.
ReadStatus read_body(SocketHandle sock, std::string& body, std::size_t wanted, Deadline deadline);

// Ends our side, then takes what the client still sends for a moment, so unread request bytes do not
// turn the close into a reset that could destroy the answer in flight. The caller closes the socket.
void linger_close(SocketHandle sock, bool unread_input);

}  // namespace vopa::http
