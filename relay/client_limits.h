// What the relay counts per client address: rates per key (the key of an address: http::address_key; the
// connections it holds: http::ConnectionCounter). All of it lives in this process's memory.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace vopa::relay {

// Token buckets by key: each key may spend `amount` at once and earns it back evenly over `period_s`.
// An amount of 0 sets no limit. Thread-safe.
class RateLimiter {
  public:
    RateLimiter(double amount, double period_s);

    // Whether `key` has one to spend at time `now` (seconds).
    bool allows(std::string_view key, double now);
    void take(std::string_view key, double now);
    // allows() and take() in one step.
    bool try_take(std::string_view key, double now);

  private:
    struct Bucket {
        double tokens = 0;
        double updated = 0;
    };
    // The bucket of `key` brought up to `now`; a new key starts full.
    Bucket& refreshed(std::string_view key, double now);
    void forget_full_buckets(double now);

    double amount_;
    double period_s_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    double swept_at_ = 0;
};

}  // namespace vopa::relay
