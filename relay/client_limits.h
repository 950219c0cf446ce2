// What the relay counts per client address: the key an address is counted under, rates per key and the
// connections each address holds open. All of it lives in this process's memory.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include <sys/socket.h>

namespace vopa::relay {

// The key a peer is counted under: an IPv4 address as text ("203.0.113.7", also when it arrives
// IPv4-mapped on an IPv6 socket), an IPv6 address by its /64 ("2001:db8:1:2::/64"), because one
// subscriber usually holds a whole /64. Empty for any other family.
std::string address_key(const sockaddr* address, socklen_t length);
// The key of a connected socket's peer; empty when the socket has none.
std::string peer_address_key(int sock);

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

// The connections each address holds open, at most `per_address` at once (0: no limit). Thread-safe.
class ConnectionCounter {
  public:
    explicit ConnectionCounter(std::size_t per_address) : per_address_(per_address) {}

    // Counts a connection of `key`; false, counting nothing, when the key already holds its limit.
    bool open(const std::string& key);
    void close(const std::string& key);

  private:
    std::size_t per_address_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_;
};

}  // namespace vopa::relay
