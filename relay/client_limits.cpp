// What the relay counts per client address.
#include "relay/client_limits.h"

#include <algorithm>

namespace vopa::relay {
namespace {

// Past this many keys the idle ones are swept every second rather than once per period, so a caller with
// many addresses (a large IPv6 block) cannot grow the table for a whole hour.
constexpr std::size_t SWEEP_EARLY_KEYS = 100'000;

}  // namespace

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

}  // namespace vopa::relay
