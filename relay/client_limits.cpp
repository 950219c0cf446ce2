// What the relay counts per client address.
#include "relay/client_limits.h"

#include <algorithm>
#include <cstring>

#include <arpa/inet.h>
#include <netinet/in.h>

namespace vopa::relay {
namespace {

// Past this many keys the idle ones are swept every second rather than once per period, so a caller with
// many addresses (a large IPv6 block) cannot grow the table for a whole hour.
constexpr std::size_t SWEEP_EARLY_KEYS = 100'000;

std::string ipv4_text(const in_addr& address) {
    char text[INET_ADDRSTRLEN] = {};
    ::inet_ntop(AF_INET, &address, text, sizeof text);
    return text;
}

}  // namespace

std::string address_key(const sockaddr* address, socklen_t length) {
    if (address == nullptr) return {};
    if (address->sa_family == AF_INET && length >= static_cast<socklen_t>(sizeof(sockaddr_in))) {
        return ipv4_text(reinterpret_cast<const sockaddr_in*>(address)->sin_addr);
    }
    if (address->sa_family == AF_INET6 && length >= static_cast<socklen_t>(sizeof(sockaddr_in6))) {
        in6_addr ip = reinterpret_cast<const sockaddr_in6*>(address)->sin6_addr;
        if (IN6_IS_ADDR_V4MAPPED(&ip)) {
            in_addr v4{};
            std::memcpy(&v4, ip.s6_addr + 12, sizeof v4);
            return ipv4_text(v4);
        }
        std::fill(ip.s6_addr + 8, ip.s6_addr + 16, 0);
        char text[INET6_ADDRSTRLEN] = {};
        ::inet_ntop(AF_INET6, &ip, text, sizeof text);
        return std::string(text) + "/64";
    }
    return {};
}

std::string peer_address_key(int sock) {
    sockaddr_storage peer{};
    socklen_t length = sizeof peer;
    if (::getpeername(sock, reinterpret_cast<sockaddr*>(&peer), &length) != 0) return {};
    return address_key(reinterpret_cast<const sockaddr*>(&peer), length);
}

RateLimiter::RateLimiter(double amount, double period_s) : amount_(amount), period_s_(period_s) {}

RateLimiter::Bucket& RateLimiter::refreshed(std::string_view key, double now) {
    if (now - swept_at_ >= period_s_ || now < swept_at_ ||
        (buckets_.size() > SWEEP_EARLY_KEYS && now - swept_at_ >= 1)) {
        forget_full_buckets(now);
    }
    auto [it, added] = buckets_.try_emplace(std::string(key), Bucket{amount_, now});
    Bucket& bucket = it->second;
    // A clock that went back earns nothing, and the bucket counts on from the new time.
    if (now > bucket.updated) {
        bucket.tokens = std::min(amount_, bucket.tokens + (now - bucket.updated) * amount_ / period_s_);
    }
    bucket.updated = now;
    return bucket;
}

void RateLimiter::forget_full_buckets(double now) {
    std::erase_if(buckets_, [&](const auto& entry) {
        const Bucket& bucket = entry.second;
        return now >= bucket.updated &&
               bucket.tokens + (now - bucket.updated) * amount_ / period_s_ >= amount_;
    });
    swept_at_ = now;
}

bool RateLimiter::allows(std::string_view key, double now) {
    if (amount_ <= 0) return true;
    std::lock_guard lock(mutex_);
    return refreshed(key, now).tokens >= 1;
}

void RateLimiter::take(std::string_view key, double now) {
    if (amount_ <= 0) return;
    std::lock_guard lock(mutex_);
    Bucket& bucket = refreshed(key, now);
    bucket.tokens = std::max(0.0, bucket.tokens - 1);
}

bool RateLimiter::try_take(std::string_view key, double now) {
    if (amount_ <= 0) return true;
    std::lock_guard lock(mutex_);
    Bucket& bucket = refreshed(key, now);
    if (bucket.tokens < 1) return false;
    bucket.tokens -= 1;
    return true;
}

bool ConnectionCounter::open(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::size_t& count = open_[key];
    if (per_address_ > 0 && count >= per_address_) return false;
    ++count;
    return true;
}

void ConnectionCounter::close(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto it = open_.find(key);
    if (it == open_.end()) return;
    if (--it->second == 0) open_.erase(it);
}

}  // namespace vopa::relay
