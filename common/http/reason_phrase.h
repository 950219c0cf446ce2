// Reason phrases of the status codes the servers answer.
#pragma once

namespace vopa::http {

// Standard reason phrase of a status code; "Unknown" for codes no server here answers.
const char* reason_phrase(int status);

}  // namespace vopa::http
