// The relay's rule for how much of a request body it reads (the head itself: common/http/request_head.h).
#pragma once

#include <cstddef>

#include "relay/relay_api.h"

namespace vopa::relay {

// How many body bytes to read: min(Content-Length, BODY_LIMIT_BYTES); 0 when the field is missing,
// empty, not a whole number, zero or negative.
std::size_t body_bytes_to_read(const HeaderList& headers);

}  // namespace vopa::relay
