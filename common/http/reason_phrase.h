// Reason phrases of the status codes the servers answer.
#pragma once

namespace vopa::http {

inline constexpr const char* UNKNOWN_REASON = "Unknown";

// Standard reason phrase of a status code (those the servers answer and those a client may meet behind
// a proxy); UNKNOWN_REASON for others.
const char* reason_phrase(int status);

}  // namespace vopa::http
