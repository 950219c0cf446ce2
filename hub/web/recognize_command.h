// The support commands "--recognize <link>" and "--recognize-media <link>": the recognition of a pasted
// link as the discover page and the media form run it, printed as the web item's JSON.
#pragma once

#include <ostream>
#include <string>

#include "hub/net/service_hosts.h"
#include "hub/platform/platform.h"

namespace vopa::web {

// Prints the item (exit code 0) or the refusal text (exit code 1).
int run_recognize_command(const platform::Platform& platform, const net::ServiceHosts& hosts,
                          const std::string& link, bool media, std::ostream& out);

}  // namespace vopa::web
