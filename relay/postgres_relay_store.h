// The relay store on a PostgreSQL server, shared by any number of relay processes.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "relay/relay_store.h"

namespace vopa::relay {

class PostgresConnection;

class PostgresRelayStore : public RelayStore {
  public:
    static constexpr std::size_t DEFAULT_POOL_SIZE = 8;

    // Connects once and creates the tables when missing (safe when several relays start together). `url`
    // is a libpq connection URI; it is never written to a message, since it may hold a password. Throws
    // StoreError when the server cannot be reached or refuses.
    explicit PostgresRelayStore(std::string url, std::size_t pool_size = DEFAULT_POOL_SIZE);
    ~PostgresRelayStore() override;
    PostgresRelayStore(const PostgresRelayStore&) = delete;
    PostgresRelayStore& operator=(const PostgresRelayStore&) = delete;

    // Runs the work on a pooled connection; at most `pool_size` requests talk to the server at once.
    void serve(bool writes, const std::function<void(RelaySession&)>& work) override;

    // True for the locations this store takes: "postgresql://…" and "postgres://…".
    static bool is_url(std::string_view location);

  private:
    std::unique_ptr<PostgresConnection> acquire();
    // A null connection gives its place in the pool back (it was broken and is closed).
    void release(std::unique_ptr<PostgresConnection> connection);

    std::string url_;
    std::size_t pool_size_;
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<PostgresConnection>> idle_;
    std::size_t open_ = 0;  // idle plus handed out
};

}  // namespace vopa::relay
