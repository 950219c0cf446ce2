// The relay store on one SQLite file: schema, pragmas, prepared statements and transactions.
#include "relay/sqlite_relay_store.h"

#include <chrono>
#include <string>
#include <unordered_map>
#include <utility>

#include <sqlite3.h>

namespace vopa::relay {
namespace {

// How long a statement waits on another connection's lock before SQLite gives up; the failure then
// surfaces as a StoreError from step or exec.
constexpr int BUSY_TIMEOUT_MS = 10'000;
// Period of the background checkpoint thread in persistent mode.
constexpr auto CHECKPOINT_INTERVAL = std::chrono::milliseconds(500);

// Extra indexes beside the three tables keep the rate-limit count, the retention sweep and the presence
// query from scanning whole tables.
constexpr const char* SQLITE_SCHEMA_SQL = R"sql(
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    token_hash TEXT NOT NULL,
    name TEXT NOT NULL,
    game TEXT DEFAULT '',
    join_uri TEXT DEFAULT '',
    version TEXT DEFAULT '',
    last_seen REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS messages (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    sender TEXT NOT NULL,
    target TEXT NOT NULL,
    text TEXT NOT NULL,
    created REAL NOT NULL
);
CREATE TABLE IF NOT EXISTS blocks (
    owner TEXT NOT NULL,
    target TEXT NOT NULL,
    PRIMARY KEY (owner, target)
);
CREATE INDEX IF NOT EXISTS messages_sender_created ON messages (sender, created);
CREATE INDEX IF NOT EXISTS messages_created ON messages (created);
CREATE INDEX IF NOT EXISTS users_last_seen ON users (last_seen);
CREATE INDEX IF NOT EXISTS blocks_target ON blocks (target);
)sql";

}  // namespace

// One open database with its cached statements and the state of the current transaction.
class SqliteConnection : public RelaySession {
  public:
    // `auto_checkpoint` false leaves checkpoints to SqliteRelayStore's own thread.
    SqliteConnection(const std::filesystem::path& path, bool auto_checkpoint = true) {
        // On failure SQLite may still have allocated a handle, so the message is taken from it
        // when present and the handle is closed before throwing.
        const int rc =
            sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) {
            const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
            sqlite3_close(db_);
            db_ = nullptr;
            throw StoreError("cannot open " + path.string() + ": " + message);
        }
        sqlite3_busy_timeout(db_, BUSY_TIMEOUT_MS);
        // WAL survives a killed process without losing committed transactions even with NORMAL sync.
        exec("PRAGMA journal_mode=WAL");
        exec("PRAGMA synchronous=NORMAL");
        // With automatic checkpoints off, a commit never copies the WAL back itself;
        // checkpoint_loop does that instead.
        if (!auto_checkpoint) exec("PRAGMA wal_autocheckpoint=0");
        // IF NOT EXISTS lets every connection run the schema against an existing file; in
        // per_request mode this happens on each request.
        exec(SQLITE_SCHEMA_SQL);
    }

    // Copies what the WAL holds into the database file without waiting for or blocking anybody.
    void checkpoint() {
        // PASSIVE copies only the frames no reader still needs; its return code is not examined.
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    // Cached statements are finalised before the handle is closed, since a handle with live
    // statements does not close.
    ~SqliteConnection() override {
        for (auto& [sql, statement] : statements_)
            sqlite3_finalize(statement);
        sqlite3_close(db_);
    }
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Takes effect only at the next BEGIN, so it must be set before the request's first statement.
    void set_write(bool writes) { writes_ = writes; }
    bool in_transaction() const { return in_transaction_; }

    // The flag is cleared before ROLLBACK runs, so even a throwing rollback leaves no transaction
    // marked open.
    void rollback() {
        if (!in_transaction_) return;
        in_transaction_ = false;
        exec("ROLLBACK");
    }

    // RelaySession
    std::optional<std::string> token_hash(const std::string& id) override {
        // Building the Statement opens the request's transaction if none is open; no row means the
        // id is unknown.
        Statement s(*this, "SELECT token_hash FROM users WHERE id = ?");
        s.bind(1, id);
        if (!s.step()) return std::nullopt;
        return s.text(0);
    }

    void insert_user(const std::string& id, const std::string& token_hash, const std::string& name,
                     double last_seen) override {
        Statement s(*this, "INSERT INTO users (id, token_hash, name, last_seen) VALUES (?, ?, ?, ?)");
        s.bind(1, id);
        s.bind(2, token_hash);
        s.bind(3, name);
        s.bind(4, last_seen);
        // A duplicate id fails the primary key, so step throws StoreError.
        s.step();
    }

    void update_user(const std::string& id, const UserUpdate& update) override {
        Statement s(
            *this,
            "UPDATE users SET name = ?, game = ?, join_uri = ?, version = ?, last_seen = ? WHERE id = ?");
        s.bind(1, update.name);
        s.bind(2, update.game);
        s.bind(3, update.join_uri);
        s.bind(4, update.version);
        s.bind(5, update.last_seen);
        s.bind(6, id);
        // An id with no row updates nothing and raises no error.
        s.step();
    }

    bool has_block(const std::string& owner, const std::string& target) override {
        Statement s(*this, "SELECT 1 FROM blocks WHERE owner = ? AND target = ?");
        s.bind(1, owner);
        s.bind(2, target);
        return s.step();
    }

    void set_block(const std::string& owner, const std::string& target, bool blocked) override {
        // INSERT OR IGNORE makes a repeated block a no-op, and deleting an absent pair is one too;
        // both statements take owner and target at 1 and 2.
        Statement s(*this, blocked ? "INSERT OR IGNORE INTO blocks (owner, target) VALUES (?, ?)"
                                   : "DELETE FROM blocks WHERE owner = ? AND target = ?");
        s.bind(1, owner);
        s.bind(2, target);
        s.step();
    }

    std::vector<std::string> blocked_peers(const std::string& user) override {
        Statement s(
            *this,
            "SELECT target FROM blocks WHERE owner = ?1 UNION SELECT owner FROM blocks WHERE target = ?1");
        s.bind(1, user);
        std::vector<std::string> peers;
        while (s.step())
            peers.push_back(s.text(0));
        return peers;
    }

    std::int64_t count_messages_after(const std::string& sender, double after) override {
        // COUNT(*) always yields one row, so the step result is not needed.
        Statement s(*this, "SELECT COUNT(*) FROM messages WHERE sender = ? AND created > ?");
        s.bind(1, sender);
        s.bind(2, after);
        s.step();
        return s.integer(0);
    }

    void insert_message(const std::string& sender, const std::string& target, const std::string& text,
                        double created) override {
        Statement s(*this, "INSERT INTO messages (sender, target, text, created) VALUES (?, ?, ?, ?)");
        s.bind(1, sender);
        s.bind(2, target);
        s.bind(3, text);
        s.bind(4, created);
        s.step();
    }

    void delete_messages_before(double before) override {
        // Strictly older than `before`; a message created exactly at it stays.
        Statement s(*this, "DELETE FROM messages WHERE created < ?");
        s.bind(1, before);
        s.step();
    }

    std::vector<RelayUser> users_seen_after(double after) override {
        Statement s(*this,
                    "SELECT id, name, game, join_uri, version, last_seen FROM users WHERE last_seen > ? "
                    "ORDER BY name COLLATE NOCASE");
        s.bind(1, after);
        std::vector<RelayUser> users;
        while (s.step())
            users.push_back({s.text(0), s.text(1), s.text(2), s.text(3), s.text(4), s.real(5)});
        return users;
    }

    std::vector<RelayMessage> messages_for(const std::string& user, std::int64_t since,
                                           std::int64_t limit) override {
        // The literal 'Spieler' equals DEFAULT_NAME and stands in for senders with no user row;
        // '*' equals GLOBAL_TARGET. Parameters are numbered because ?2 appears twice.
        Statement s(*this,
                    "SELECT m.id, m.sender, COALESCE(u.name, 'Spieler'), m.target, m.text, m.created "
                    "FROM messages AS m LEFT JOIN users AS u ON u.id = m.sender "
                    "WHERE m.id > ?1 AND (m.target = '*' OR m.target = ?2 OR m.sender = ?2) "
                    "ORDER BY m.id LIMIT ?3");
        s.bind(1, since);
        s.bind(2, user);
        s.bind(3, limit);
        std::vector<RelayMessage> messages;
        while (s.step()) {
            messages.push_back({s.integer(0), s.text(1), s.text(2), s.text(3), s.text(4), s.real(5)});
        }
        return messages;
    }

    // The flag is cleared only after COMMIT succeeds, so a failing COMMIT leaves the transaction
    // marked open and serve's rollback still runs.
    void commit() override {
        if (!in_transaction_) return;
        exec("COMMIT");
        in_transaction_ = false;
    }

  private:
    // A cached prepared statement, reset and unbound when the scope ends.
    class Statement {
      public:
        // Preparing comes before beginning, so a statement that fails to prepare opens no
        // transaction.
        Statement(SqliteConnection& connection, const char* sql)
            : connection_(connection), statement_(connection.prepare(sql)) {
            connection_.begin_if_needed();
        }
        // Reset and unbind return the cached statement to a fresh state for its next use, even
        // when the scope ends by an exception.
        ~Statement() {
            sqlite3_reset(statement_);
            sqlite3_clear_bindings(statement_);
        }
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;

        void bind(int index, const std::string& value) {
            // SQLITE_TRANSIENT makes SQLite copy the bytes, so `value` may go away after the call;
            // the explicit length keeps embedded NUL bytes.
            check(sqlite3_bind_text(statement_, index, value.data(), static_cast<int>(value.size()),
                                    SQLITE_TRANSIENT));
        }
        void bind(int index, double value) { check(sqlite3_bind_double(statement_, index, value)); }
        void bind(int index, std::int64_t value) { check(sqlite3_bind_int64(statement_, index, value)); }

        // True while a row is available.
        bool step() {
            // Any code other than ROW or DONE, such as BUSY after the timeout or a constraint
            // violation, throws through fail, which never returns.
            const int rc = sqlite3_step(statement_);
            if (rc == SQLITE_ROW) return true;
            if (rc == SQLITE_DONE) return false;
            connection_.fail("step");
        }
        std::string text(int column) {
            // A NULL column gives a null pointer and becomes an empty string; the byte count is
            // read after the text, as SQLite requires.
            const auto* data = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
            return data
                       ? std::string(data, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
                       : std::string();
        }
        std::int64_t integer(int column) { return sqlite3_column_int64(statement_, column); }
        double real(int column) { return sqlite3_column_double(statement_, column); }

      private:
        void check(int rc) {
            if (rc != SQLITE_OK) connection_.fail("bind");
        }
        SqliteConnection& connection_;
        sqlite3_stmt* statement_;
    };

    [[noreturn]] void fail(const char* what) {
        throw StoreError(std::string("database ") + what + ": " + sqlite3_errmsg(db_));
    }

    // sqlite3_exec runs several semicolon-separated statements, which the schema needs; the error
    // string it allocates is freed before throwing.
    void exec(const char* sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : sqlite3_errmsg(db_);
            sqlite3_free(error);
            throw StoreError("database: " + message);
        }
    }

    // The cache is keyed by the pointer of the SQL literal, not its text, so each call site's
    // string literal is prepared once per connection.
    sqlite3_stmt* prepare(const char* sql) {
        auto found = statements_.find(sql);
        if (found != statements_.end()) return found->second;
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
            fail("prepare");
        }
        statements_.emplace(sql, statement);
        return statement;
    }

    // A reading request uses a deferred BEGIN, which takes no lock until its first read.
    void begin_if_needed() {
        if (in_transaction_) return;
        // A writing request takes the write lock at once so it waits (busy timeout) instead of failing
        // halfway when another process holds the database.
        exec(writes_ ? "BEGIN IMMEDIATE" : "BEGIN");
        in_transaction_ = true;
    }

    sqlite3* db_ = nullptr;
    std::unordered_map<const char*, sqlite3_stmt*> statements_;
    bool writes_ = false;
    bool in_transaction_ = false;
};

// The first connection creates the file and the schema. In persistent mode it is kept with
// automatic checkpoints off and the thread takes them over; in per_request mode it is closed at
// once. ":memory:" gets no thread because a second connection would open a separate empty
// database.
SqliteRelayStore::SqliteRelayStore(std::filesystem::path path, ConnectionMode mode)
    : path_(std::move(path)), mode_(mode) {
    const bool persistent = mode_ == ConnectionMode::persistent;
    connection_ = std::make_unique<SqliteConnection>(path_, !persistent);
    if (!persistent) {
        connection_.reset();
        return;
    }
    if (path_ != ":memory:") checkpointer_ = std::thread([this] { checkpoint_loop(); });
}

// stopping_ is set under checkpoint_mutex_ so the waiting predicate cannot miss it; the thread is
// joined before the final checkpoint.
SqliteRelayStore::~SqliteRelayStore() {
    {
        std::lock_guard lock(checkpoint_mutex_);
        stopping_ = true;
    }
    checkpoint_wake_.notify_all();
    if (checkpointer_.joinable()) checkpointer_.join();
    // A last checkpoint on close leaves the database file complete.
    std::lock_guard lock(mutex_);
    // mutex_ keeps this checkpoint from overlapping a request still being served.
    if (connection_) connection_->checkpoint();
}

// The thread uses its own connection, so checkpoints never need mutex_. wait_for returns true only
// once stopping_ is set, ending the loop; each timeout runs one checkpoint with checkpoint_mutex_
// released, so the destructor is not held up.
void SqliteRelayStore::checkpoint_loop() {
    std::unique_ptr<SqliteConnection> own;
    std::unique_lock lock(checkpoint_mutex_);
    while (!checkpoint_wake_.wait_for(lock, CHECKPOINT_INTERVAL, [this] { return stopping_; })) {
        lock.unlock();
        try {
            if (!own) own = std::make_unique<SqliteConnection>(path_, false);
            own->checkpoint();
        } catch (const StoreError&) {
            own.reset();  // tried again next time; requests do not depend on it
        }
        lock.lock();
    }
}

// mutex_ lets one request at a time use the connection. It is opened lazily, either per request or
// again after a failed rollback dropped it. Work that returns is committed; any exception rolls
// back what was not committed, drops the connection when even that fails, and is rethrown.
void SqliteRelayStore::serve(bool writes, const std::function<void(RelaySession&)>& work) {
    std::lock_guard lock(mutex_);
    if (!connection_)
        connection_ = std::make_unique<SqliteConnection>(path_, mode_ == ConnectionMode::per_request);
    SqliteConnection& connection = *connection_;
    connection.set_write(writes);
    try {
        work(connection);
        connection.commit();
    } catch (...) {
        try {
            connection.rollback();
        } catch (const StoreError&) {
            connection_.reset();  // a connection that cannot roll back is not reused
        }
        if (mode_ == ConnectionMode::per_request) connection_.reset();
        throw;
    }
    if (mode_ == ConnectionMode::per_request) connection_.reset();
}

}  // namespace vopa::relay
