// The connections each client key holds open, bounded per key.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vopa::http {

// The connections each key holds open, at most `per_key` at once (0: no limit). Thread-safe.
class ConnectionCounter {
  public:
    explicit ConnectionCounter(std::size_t per_key) : per_key_(per_key) {}

    // Counts a connection of `key`; false, counting nothing, when the key already holds its limit.
    bool open(const std::string& key);
    void close(const std::string& key);

  private:
    std::size_t per_key_;
    std::mutex mutex_;
    std::unordered_map<std::string, std::size_t> open_;
};

}  // namespace vopa::http
