// Two relay processes on one database, as behind a load balancer: what one stores the other serves, the send
// limit holds across both, no reader skips a message, and a killed relay loses nothing it acknowledged.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/integration/relay/relay_process.h"
#include "tests/unit/relay/test_database.h"

namespace vopa::test {
namespace {

// Asks again every few milliseconds until `condition` holds or ten seconds have passed.
bool eventually(const std::function<bool()>& condition) {
    // The deadline is fixed before the first check, so a condition already true returns at once;
    // after the deadline one more failing check returns false.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

// Parameterised by Backend, so every test runs once on SQLite and once on PostgreSQL, with two
// relay processes sharing one test database.
class RelayInstancesTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        try {
            // A backend that cannot be prepared fails the test with its error text; FAIL returns
            // from SetUp, so no relay is started.
            database = make_test_database(GetParam());
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        // Both relays get the same database location, which is what lets one serve what the other
        // stored.
        relays[0].emplace(database->location(), WITHOUT_RATE_LIMITS);
        relays[1].emplace(database->location(), WITHOUT_RATE_LIMITS);
    }

    static std::string token(const std::string& id) { return "token-" + id; }
    // `relay % 2` lets callers pass any counter: even numbers reach relays[0], odd ones relays[1],
    // so loops alternate; send_as(5, ...) uses relays[1].
    int port(int relay) { return relays[relay % 2]->port(); }

    // The token is derived from the id, so a client authenticates identically on either relay.
    HttpReply join(int relay, const std::string& id, const std::string& body = "{}") {
        return post(port(relay), "/heartbeat", body, id, token(id));
    }
    HttpReply send_as(int relay, const std::string& id, const std::string& text) {
        return post(port(relay), "/send", R"({"text": ")" + text + "\"}", id, token(id));
    }
    Json presence(int relay, const std::string& id) {
        return get(port(relay), "/presence", id, token(id)).json();
    }
    // `since` asks for messages after that id; 0 asks from the start.
    Json messages(int relay, const std::string& id, std::int64_t since = 0) {
        return get(port(relay), "/messages?since=" + std::to_string(since), id, token(id)).json();
    }

    // Declared before `relays`, so it is destroyed after them and the relays stop before their
    // database goes away.
    std::unique_ptr<TestDatabase> database;
    // Optional, so SetUp can start them once the database exists and a test can reset and restart
    // relays[0].
    std::optional<RelayProcess> relays[2];
};

TEST_P(RelayInstancesTest, RegisteredThroughOneIsOnlineThroughTheOther) {
    ASSERT_EQ(join(0, "anna", R"({"name": "Anna", "game": "Portal 2"})").status, 200);
    // The token is known to the other relay at once; the online list there follows within its interval.
    EXPECT_EQ(get(port(1), "/presence", "anna", "wrong").json().at("error"), "bad token");
    // Polled because the online list on relay 1 may lag; the user must show up there with the game
    // sent through relay 0.
    EXPECT_TRUE(eventually([&] {
        const Json users = presence(1, "anna").at("users");
        return users.size() == 1 && users[0].at("game") == "Portal 2";
    }));
    // The same update in the other direction: an empty game set through relay 1 must reach relay
    // 0's list.
    ASSERT_EQ(join(1, "anna", R"({"name": "Anna", "game": ""})").status, 200);
    EXPECT_TRUE(eventually([&] { return presence(0, "anna").at("users").at(0).at("game") == ""; }));
}

TEST_P(RelayInstancesTest, MessageSentThroughOneIsFetchedThroughTheOther) {
    ASSERT_EQ(join(0, "anna").status, 200);
    ASSERT_EQ(join(1, "bert").status, 200);
    ASSERT_EQ(send_as(0, "anna", "hallo").status, 200);
    // Fetched through the other relay without waiting, so a stored message must be visible at
    // once, unlike presence.
    const Json fetched = messages(1, "bert").at("messages");
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].at("text"), "hallo");
    EXPECT_EQ(fetched[0].at("from"), "anna");
    // A block set through one relay refuses the next private message through the other.
    ASSERT_EQ(post(port(1), "/block", R"({"target_id": "anna"})", "bert", token("bert")).status, 200);
    EXPECT_EQ(post(port(0), "/send", R"({"text": "hi", "to": "bert"})", "anna", token("anna")).status, 403);
}

TEST_P(RelayInstancesTest, SendLimitHoldsAcrossRelays) {
    ASSERT_EQ(join(0, "anna").status, 200);
    // `i` alternates the relays, six sends each; after twelve both refuse, so the count is kept in
    // the shared database and not per process.
    for (int i = 0; i < 12; ++i)
        ASSERT_EQ(send_as(i, "anna", "m" + std::to_string(i)).status, 200) << i;
    EXPECT_EQ(send_as(0, "anna", "one too many").status, 429);
    EXPECT_EQ(send_as(1, "anna", "one too many").status, 429);

    // At the same moment through both relays: still exactly twelve.
    ASSERT_EQ(join(1, "bert").status, 200);
    std::atomic<int> accepted = 0;
    std::atomic<int> limited = 0;
    std::vector<std::thread> senders;
    // 8 threads × 3 sends = 24 attempts for the fresh sender "bert"; with twelve allowed, exactly
    // 12 must pass and 12 get 429, whichever relay `t + i` picks.
    for (int t = 0; t < 8; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < 3; ++i) {
                const int status = send_as(t + i, "bert", "b" + std::to_string(t * 3 + i)).status;
                (status == 200 ? accepted : limited)++;
                if (status != 200) {
                    EXPECT_EQ(status, 429);
                }
            }
        });
    }
    for (auto& sender : senders)
        sender.join();
    EXPECT_EQ(accepted, 12);
    EXPECT_EQ(limited, 12);
}

// A reader that always continues from the highest id it has would lose a message for good if a later id
// became visible before an earlier one.
TEST_P(RelayInstancesTest, ReadersFollowingTheNewestIdMissNoMessage) {
    constexpr int SENDERS = 8;
    constexpr int MESSAGES_PER_SENDER = 10;
    ASSERT_EQ(join(0, "reader").status, 200);
    for (int s = 0; s < SENDERS; ++s)
        ASSERT_EQ(join(s, "sender-" + std::to_string(s)).status, 200);

    std::atomic<bool> sending = true;
    std::set<std::string> received;
    std::thread reader([&] {
        std::int64_t since = 0;
        for (int round = 0;; ++round) {
            // Read before the fetch, so after the senders finish one more fetch still runs, which
            // then follows every acknowledged send.
            const bool last = !sending;  // one more fetch after every sender finished
            // `round` alternates the relay for every fetch.
            const Json page = messages(round, "reader", since);
            for (const auto& message : page.at("messages")) {
                received.insert(message.at("text").get<std::string>());
                // `since` only moves up to the highest id seen; a message that became visible with
                // an id below it would never be fetched, which the final comparison detects.
                since = std::max(since, message.at("id").get<std::int64_t>());
            }
            if (last) break;
        }
    });
    std::vector<std::thread> senders;
    std::mutex acknowledged_mutex;
    std::set<std::string> acknowledged;
    for (int s = 0; s < SENDERS; ++s) {
        senders.emplace_back([&, s] {
            const std::string id = "sender-" + std::to_string(s);
            for (int i = 0; i < MESSAGES_PER_SENDER; ++i) {
                const std::string text = id + "-" + std::to_string(i);
                // `s + i` spreads each sender's ten messages over both relays.
                if (send_as(s + i, id, text).status == 200) {
                    std::lock_guard lock(acknowledged_mutex);
                    acknowledged.insert(text);
                }
            }
        });
    }
    for (auto& sender : senders)
        sender.join();
    sending = false;
    reader.join();
    EXPECT_EQ(acknowledged.size(), static_cast<std::size_t>(SENDERS * MESSAGES_PER_SENDER));
    // The reader must hold exactly the acknowledged texts: none skipped, none extra.
    EXPECT_EQ(received, acknowledged);
}

// Three rounds of writers on both relays; relays[0] is killed each round, then the survivor must
// serve every message either relay acknowledged, and relays[0] is restarted.
TEST_P(RelayInstancesTest, KilledRelayLosesNoAcknowledgedMessage) {
    constexpr int WRITERS = 4;
    constexpr int MESSAGES_PER_SENDER = 10;  // below the send limit, so every send is accepted
    std::mt19937 random(std::random_device{}());
    std::mutex acknowledged_mutex;
    std::vector<std::string> acknowledged;
    // The reader lives on relays[1], the one never killed, and stays registered across rounds.
    ASSERT_EQ(join(1, "reader").status, 200);

    for (int round = 0; round < 3; ++round) {
        std::atomic<bool> stop = false;
        std::vector<std::thread> writers;
        for (int w = 0; w < WRITERS; ++w) {
            writers.emplace_back([&, w] {
                const std::string prefix = "r" + std::to_string(round) + "-w" + std::to_string(w) + "-";
                for (int n = 0; !stop; ++n) {
                    // Even writers talk to the relay that gets killed, odd ones to the survivor.
                    const std::string id = prefix + std::to_string(n / MESSAGES_PER_SENDER);
                    // `w` also picks the relay, so a failed heartbeat ends writers on the killed
                    // relay; a new sender joins every ten messages.
                    if (n % MESSAGES_PER_SENDER == 0 && join(w, id).status != 200) return;
                    const std::string text = prefix + std::to_string(n);
                    const HttpReply reply = send_as(w, id, text);
                    if (reply.status == 200) {
                        std::lock_guard lock(acknowledged_mutex);
                        acknowledged.push_back(text);
                    } else if (reply.answered) {
                        ADD_FAILURE() << "unexpected answer " << reply.status_line << " " << reply.body;
                        return;
                    } else {
                        return;  // killed
                    }
                }
            });
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution(150, 600)(random)));
        relays[0]->process().signal(SIGKILL);
        relays[0]->process().wait();
        // Writers on the surviving relay stop here; those on the killed one have usually ended at
        // a failed reply.
        stop = true;
        for (auto& writer : writers)
            writer.join();

        // Everything either relay acknowledged is served by the survivor.
        std::set<std::string> stored;
        // Pages through the survivor from id 0, continuing after the id of each page's last
        // message until an empty page, so every stored message is seen however many pages there
        // are.
        for (std::int64_t since = 0;;) {
            const Json page = messages(1, "reader", since).at("messages");
            if (page.empty()) break;
            for (const auto& message : page)
                stored.insert(message.at("text").get<std::string>());
            since = page.back().at("id").get<std::int64_t>();
        }
        std::lock_guard lock(acknowledged_mutex);
        for (const auto& text : acknowledged)
            ASSERT_TRUE(stored.contains(text)) << text << " lost in round " << round;
        // reset runs the destructor, which signals and reaps the killed process; a new relay on
        // the same database serves the next round.
        relays[0].reset();
        relays[0].emplace(database->location(), WITHOUT_RATE_LIMITS);
    }
    EXPECT_GT(acknowledged.size(), 30u);  // the loop really wrote
}

// backend_name gives each instance its readable name.
INSTANTIATE_TEST_SUITE_P(Stores, RelayInstancesTest, ::testing::Values(Backend::sqlite, Backend::postgres),
                         backend_name);

}  // namespace
}  // namespace vopa::test
