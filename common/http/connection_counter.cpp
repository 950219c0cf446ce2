// The connections each client key holds open.
#include "common/http/connection_counter.h"

namespace vopa::http {

bool ConnectionCounter::open(const std::string& key) {
    std::lock_guard lock(mutex_);
    std::size_t& count = open_[key];
    if (per_key_ > 0 && count >= per_key_) return false;
    ++count;
    return true;
}

void ConnectionCounter::close(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto it = open_.find(key);
    if (it == open_.end()) return;
    if (--it->second == 0) open_.erase(it);
}

}  // namespace vopa::http
