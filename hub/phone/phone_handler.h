// The phone companion's request handling, without sockets: (request, published snapshot, clock) →
// answer and the hub operations to post. The whole routing table is the one table in
// phone_handler.cpp; routes of features that are not part of the hub answer 404. The one answer that
// waits is an action's: for the window thread's result, a bounded time.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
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
// How long an action's answer waits for the window thread's result, and how many answers wait at once
// (beyond that they answer "pending" at once, so a stuck window thread cannot hold the server's threads).
inline constexpr std::chrono::milliseconds ACTION_WAIT{3000};
inline constexpr int MAX_WAITING_ACTIONS = 8;

// Runs an action on the window thread; the future holds what it did.
using ActionRunner = std::function<std::future<ActionResult>(const PhoneAction& action)>;

struct HandlerConfig {
    UrlNormalizer normalize_url;
    // The trusted device a `VopaHubTrusted` cookie belongs to, or nothing (constant-time digest
    // comparison is the checker's duty); empty: no device is trusted.
    std::function<std::optional<KnownDevice>(std::string_view cookie)> trusted_device;
    // The tunnel's current host name ("" or empty: none); asked on the server's threads.
    std::function<std::string()> tunnel_host = {};
    // Empty: actions go to the server (`PhoneExchange::actions`), which posts them after answering
    // "pending".
    ActionRunner run_action = {};
    std::chrono::milliseconds action_wait = ACTION_WAIT;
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
    void answer_action(PhoneExchange& exchange) const;

    PhoneAccess& access_;
    HandlerConfig config_;
    std::vector<PhoneRoute> routes_;
    mutable std::mutex state_mutex_;
    mutable std::uint64_t state_generation_ = 0;
    mutable StateText state_text_;
    mutable std::atomic<int> waiting_actions_{0};
};

}  // namespace vopa::phone
