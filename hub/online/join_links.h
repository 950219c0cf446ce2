// Which join links the hub hands to the system. Links come from other users through the relay, so a
// link must look like "scheme://…" with a scheme of a game or launcher (or https), without control or
// invisible characters; everything else is refused. What passes is still confirmed by the user.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "common/json.h"
#include "hub/platform/shell.h"

namespace vopa::online {

struct JoinLinkCheck {
    enum class Verdict { empty, invalid, refused, allowed };
    Verdict verdict = Verdict::empty;
    std::string scheme;  // lower case; set for refused and allowed links
};

JoinLinkCheck check_join_link(std::string_view link);

// Joining another user's game: the checks, the user's confirmation (remembered per user and scheme
// until the hub ends) and the hand-over to the system.
class JoinGate {
  public:
    struct Prompts {
        std::function<void(const std::string&)> warning;
        std::function<bool(const std::string&)> confirm;
        std::function<void(const std::string&)> error;
    };

    // Answers whether the link went to the system.
    bool join(platform::Shell& shell, const Json& user, const Prompts& prompts);

  private:
    std::set<std::pair<std::string, std::string>> confirmed_;  // (user id, scheme)
};

}  // namespace vopa::online
