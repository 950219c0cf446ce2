// Throw-away relay databases for tests of both stores: an SQLite file in a temporary folder, or a schema of
// its own on the PostgreSQL server named by VOPA_TEST_POSTGRES_URL (scripts/test starts one).
#pragma once

#include <cstdlib>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include <libpq-fe.h>
#include <sqlite3.h>

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace vopa::test {

enum class Backend { sqlite, postgres };

inline std::string backend_name(const ::testing::TestParamInfo<Backend>& info) {
    return info.param == Backend::sqlite ? "sqlite" : "postgres";
}

class TestDatabase {
  public:
    virtual ~TestDatabase() = default;
    // What `vopa-relay --database` takes: a file path or a PostgreSQL URL.
    virtual std::string location() const = 0;
    // Runs statements from outside the relay, as an operator would; a failure fails the test.
    virtual void exec(const std::string& sql) = 0;
    // The first column of every row of a query, as text.
    virtual std::vector<std::string> column(const std::string& sql) = 0;

    // Keeps every relay table locked against readers and writers until the object is destroyed.
    class Lock {
      public:
        virtual ~Lock() = default;
    };
    virtual std::unique_ptr<Lock> lock_tables() = 0;
};

class SqliteTestDatabase : public TestDatabase {
  public:
    std::string location() const override { return (dir_ / "vopa_relay.sqlite3").string(); }

    void exec(const std::string& sql) override {
        Connection db(location());
        EXPECT_EQ(sqlite3_exec(db.handle, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db.handle) << " in " << sql;
    }

    std::vector<std::string> column(const std::string& sql) override {
        Connection db(location());
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> values;
        if (sqlite3_prepare_v2(db.handle, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << sqlite3_errmsg(db.handle) << " in " << sql;
            return values;
        }
        while (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            values.emplace_back(text ? text : "");
        }
        sqlite3_finalize(statement);
        return values;
    }

    std::unique_ptr<Lock> lock_tables() override {
        struct Exclusive : Lock {
            explicit Exclusive(const std::string& path) : db(path) {
                EXPECT_EQ(sqlite3_exec(db.handle, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            }
            ~Exclusive() override { sqlite3_exec(db.handle, "ROLLBACK", nullptr, nullptr, nullptr); }
            Connection db;
        };
        return std::make_unique<Exclusive>(location());
    }

  private:
    struct Connection {
        explicit Connection(const std::string& path) {
            if (sqlite3_open(path.c_str(), &handle) != SQLITE_OK) ADD_FAILURE() << "cannot open " << path;
            sqlite3_busy_timeout(handle, 5000);
        }
        ~Connection() { sqlite3_close(handle); }
        sqlite3* handle = nullptr;
    };

    TempDir dir_;
};

class PostgresTestDatabase : public TestDatabase {
  public:
    // Throws std::runtime_error saying what is missing when the server cannot be used.
    PostgresTestDatabase() {
        const char* url = std::getenv("VOPA_TEST_POSTGRES_URL");
        if (url == nullptr || *url == '\0') {
            throw std::runtime_error(
                "VOPA_TEST_POSTGRES_URL is not set, so the PostgreSQL cases cannot run. scripts/test starts "
                "a "
                "throw-away server and sets it; by hand: url=$(scripts/postgres-test-cluster start /tmp/pg) "
                "and VOPA_TEST_POSTGRES_URL=$url ctest ...; or leave these cases out with ctest -E postgres");
        }
        server_url_ = url;
        std::random_device random;
        schema_ = "test_" + std::to_string(random()) + "_" + std::to_string(random());
        admin_ = connect(server_url_);
        run(admin_, "SET client_min_messages = warning");  // no notices of the cascade on stderr
        run(admin_, "CREATE SCHEMA " + schema_);
        run(admin_, "SET search_path = " + schema_);
    }
    ~PostgresTestDatabase() override {
        run(admin_, "DROP SCHEMA " + schema_ + " CASCADE");
        PQfinish(admin_);
    }

    // The server's URL with the test's schema first on the search path.
    std::string location() const override {
        return server_url_ + (server_url_.find('?') == std::string::npos ? "?" : "&") +
               "options=-c%20search_path%3D" + schema_;
    }

    void exec(const std::string& sql) override { run(admin_, sql); }

    std::vector<std::string> column(const std::string& sql) override {
        PGresult* result = PQexec(admin_, sql.c_str());
        std::vector<std::string> values;
        if (PQresultStatus(result) != PGRES_TUPLES_OK) {
            ADD_FAILURE() << PQresultErrorMessage(result) << " in " << sql;
        } else {
            for (int row = 0; row < PQntuples(result); ++row)
                values.emplace_back(PQgetvalue(result, row, 0));
        }
        PQclear(result);
        return values;
    }

    std::unique_ptr<Lock> lock_tables() override {
        struct Exclusive : Lock {
            explicit Exclusive(const std::string& url) : connection(connect(url)) {
                run(connection, "BEGIN; LOCK TABLE users, messages, blocks IN ACCESS EXCLUSIVE MODE");
            }
            ~Exclusive() override { PQfinish(connection); }
            PGconn* connection;
        };
        return std::make_unique<Exclusive>(location());
    }

  private:
    static PGconn* connect(const std::string& url) {
        PGconn* connection = PQconnectdb(url.c_str());
        if (PQstatus(connection) != CONNECTION_OK) {
            const std::string message = PQerrorMessage(connection);
            PQfinish(connection);
            throw std::runtime_error("cannot reach the PostgreSQL server of VOPA_TEST_POSTGRES_URL: " +
                                     message);
        }
        return connection;
    }
    static void run(PGconn* connection, const std::string& sql) {
        PGresult* result = PQexec(connection, sql.c_str());
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
            ADD_FAILURE() << PQresultErrorMessage(result) << " in " << sql;
        PQclear(result);
    }

    std::string server_url_;
    std::string schema_;
    PGconn* admin_ = nullptr;
};

// Throws std::runtime_error with a clear message when PostgreSQL is wanted but not available.
inline std::unique_ptr<TestDatabase> make_test_database(Backend backend) {
    if (backend == Backend::sqlite) return std::make_unique<SqliteTestDatabase>();
    return std::make_unique<PostgresTestDatabase>();
}

}  // namespace vopa::test
