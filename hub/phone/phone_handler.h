// The phone companion's request handling, without sockets: (request, published snapshot, clock) →
// answer and the hub operations to post. The whole routing table is the one table in
// phone_handler.cpp; routes of features that are not part of the hub answer 404.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hub/extensions/composition.h"
#include "hub/phone/phone_access.h"
#include "hub/phone/phone_exchange.h"
#include "hub/phone/phone_state.h"

namespace vopa::phone {

inline constexpr std::string_view SESSION_COOKIE = "VopaHubSession";
inline constexpr std::string_view TRUSTED_COOKIE = "VopaHubTrusted";

struct HandlerConfig {
    UrlNormalizer normalize_url;
    // The trusted device a `VopaHubTrusted` cookie belongs to, or nothing (constant-time digest
    // comparison is the checker's duty); empty: no device is trusted.
    std::function<std::optional<KnownDevice>(std::string_view cookie)> trusted_device;
    // The tunnel's current host name ("" or empty: none); asked on the server's threads.
    std::function<std::string()> tunnel_host = {};
};

class PhoneHandler {
  public:
    PhoneHandler(PhoneAccess& access, HandlerConfig config, std::vector<PhoneRoute> routes = {});

    PhoneExchange handle(const PhoneRequest& request, const PhoneSnapshot& snapshot, double now) const;

    PhoneLogin login_of(const PhoneRequest& request, bool tunnel_running = false) const;
    // The tunnel's current host name; "" while it does not run.
    std::string tunnel_host() const { return config_.tunnel_host ? config_.tunnel_host() : std::string(); }

  private:
    void answer(PhoneExchange& exchange, const std::string& tunnel) const;
    const PhoneRoute* registered(std::string_view method, std::string_view path) const;

    // The state's JSON text of the latest published snapshot and its entity tag: built once, shared
    // by every poll. The tag follows the text, so a snapshot published again unchanged keeps it.
    struct StateText {
        std::shared_ptr<const std::string> text;
        std::string etag;
    };
    StateText state_text(const PhoneSnapshot& snapshot) const;

    PhoneAccess& access_;
    HandlerConfig config_;
    std::vector<PhoneRoute> routes_;
    mutable std::mutex state_mutex_;
    mutable std::uint64_t state_generation_ = 0;
    mutable StateText state_text_;
};

}  // namespace vopa::phone
