// The relay store on one SQLite file in WAL mode.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "relay/relay_store.h"

namespace vopa::relay {

class SqliteConnection;

class SqliteRelayStore : public RelayStore {
  public:
    enum class ConnectionMode {
        // One connection with prepared statements, kept for the life of the store.
        persistent,
        // A fresh connection (pragmas, schema statements) for every request; the simple design kept for
        // comparison in the load benchmark.
        per_request,
    };

    // Opens the database once (creating the file and the tables when missing) and closes it again in
    // per-request mode. Throws StoreError when the file cannot be opened.
    explicit SqliteRelayStore(std::filesystem::path path, ConnectionMode mode = ConnectionMode::persistent);
    ~SqliteRelayStore() override;
    SqliteRelayStore(const SqliteRelayStore&) = delete;
    SqliteRelayStore& operator=(const SqliteRelayStore&) = delete;

    void serve(bool writes, const std::function<void(RelaySession&)>& work) override;

  private:
    void checkpoint_loop();

    std::filesystem::path path_;
    ConnectionMode mode_;
    std::mutex mutex_;  // serialises every request's database work
    std::unique_ptr<SqliteConnection> connection_;

    // Persistent mode moves WAL checkpoints (and their fsync) off the request path onto this thread.
    std::mutex checkpoint_mutex_;
    std::condition_variable checkpoint_wake_;
    bool stopping_ = false;
    std::thread checkpointer_;
};

}  // namespace vopa::relay
