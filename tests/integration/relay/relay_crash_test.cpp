// The relay killed at random moments while it writes: the database stays sound and every acknowledged
// message is still there after a restart.
#include <atomic>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "tests/integration/relay/relay_process.h"
#include "tests/support/temp_dir.h"

namespace vopa::test {
namespace {

// Number of client threads posting at once in each round, so the kill lands among overlapping
// writes.
constexpr int WRITERS = 4;
constexpr int MESSAGES_PER_SENDER = 10;  // below the rate limit, so every send is accepted

std::string integrity_of(const std::filesystem::path& database) {
    sqlite3* db = nullptr;
    if (sqlite3_open(database.c_str(), &db) != SQLITE_OK) return "cannot open";
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr);
    std::string result;
    // Rows are joined without separators, which is enough because only equality with "ok" is
    // checked.
    while (sqlite3_step(statement) == SQLITE_ROW)
        result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

// Runs `query` on a fresh connection and collects its first column as strings; the set drops
// duplicates and order, since the test only asks whether each acknowledged value is present.
std::set<std::string> stored(const std::filesystem::path& database, const char* query) {
    sqlite3* db = nullptr;
    sqlite3_open(database.c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, query, -1, &statement, nullptr);
    std::set<std::string> values;
    while (sqlite3_step(statement) == SQLITE_ROW)
        values.insert(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return values;
}

TEST(RelayCrash, KilledDuringWritesLosesNoAcknowledgedMessage) {
    TempDir dir;
    const auto database = dir / "vopa_relay.sqlite3";
    std::mt19937 random(std::random_device{}());
    // Both lists grow over all rounds, so every round also rechecks that rows acknowledged in
    // earlier rounds survived the later kills and restarts.
    std::vector<std::string> acknowledged;  // message texts
    std::vector<std::string> registered;    // client ids
    std::mutex acknowledged_mutex;

    for (int round = 0; round < 6; ++round) {
        // Each round starts a new relay on the file the previous relay was killed over, so startup
        // on a crashed database is exercised too.
        RelayProcess relay(database.string(), WITHOUT_RATE_LIMITS);
        std::atomic<bool> stop = false;
        std::vector<std::thread> writers;
        for (int w = 0; w < WRITERS; ++w) {
            // `w` is copied because the loop variable changes; everything else, including `round`
            // and `stop`, is shared by reference.
            writers.emplace_back([&, w] {
                const std::string prefix = "r" + std::to_string(round) + "-w" + std::to_string(w) + "-";
                for (int n = 0; !stop; ++n) {
                    // A new sender every few messages: registrations are writes worth killing too.
                    const std::string id = prefix + std::to_string(n / MESSAGES_PER_SENDER);
                    // With ten messages per sender, message n belongs to sender n / 10, so message
                    // 23 of writer 1 in round 0 goes out as "r0-w1-2", and a heartbeat registers
                    // that id first at n = 20.
                    if (n % MESSAGES_PER_SENDER == 0) {
                        const HttpReply joined =
                            post(relay.port(), "/heartbeat", R"({"name": "crash"})", id, "t-" + id);
                        // The id is recorded only after a 200, so a registration cut off by the
                        // kill is never checked.
                        if (joined.status != 200) return;  // killed
                        std::lock_guard lock(acknowledged_mutex);
                        registered.push_back(id);
                    }
                    const std::string text = prefix + std::to_string(n);
                    // Every fourth message (n = 0, 4, 8, ...) carries a recipient, so private
                    // messages are also written while the kill can land.
                    const std::string to = n % 4 == 0 ? R"(, "to": "someone")" : "";
                    const HttpReply reply =
                        post(relay.port(), "/send", R"({"text": ")" + text + "\"" + to + "}", id, "t-" + id);
                    // Only a 200 counts as acknowledged; a reply with no bytes at all is the kill,
                    // and the writer goes on until `stop` or a failed heartbeat ends it.
                    if (reply.status == 200) {
                        std::lock_guard lock(acknowledged_mutex);
                        acknowledged.push_back(text);
                    } else if (reply.answered) {
                        ADD_FAILURE() << "unexpected answer " << reply.status_line << " " << reply.body;
                        return;
                    }
                }
            });
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(150, 700)(random)));
        // The relay is killed and reaped before the writers stop, so the file is no longer held by
        // a live relay when it is inspected and before the next round opens it.
        relay.process().signal(SIGKILL);
        relay.process().wait();
        stop = true;
        for (auto& writer : writers)
            writer.join();

        // ASSERT ends the test at the first round whose file is damaged.
        ASSERT_EQ(integrity_of(database), "ok") << "round " << round;
        const std::set<std::string> texts = stored(database, "SELECT text FROM messages");
        const std::set<std::string> users = stored(database, "SELECT id FROM users");
        // All writers are joined, so the lists no longer change while they are compared.
        std::lock_guard lock(acknowledged_mutex);
        for (const auto& text : acknowledged)
            ASSERT_TRUE(texts.contains(text)) << text << " lost in round " << round;
        for (const auto& id : registered)
            ASSERT_TRUE(users.contains(id)) << id << " lost in round " << round;
    }
    EXPECT_GT(acknowledged.size(), 50u);  // the loop really wrote
}

}  // namespace
}  // namespace vopa::test
