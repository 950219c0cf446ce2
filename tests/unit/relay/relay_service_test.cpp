// The relay's rules against both real stores (SQLite and PostgreSQL) and a hand-moved clock.
#include "relay/relay_service.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <latch>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "relay/postgres_relay_store.h"
#include "relay/sqlite_relay_store.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/relay/fake_clock.h"
#include "tests/unit/relay/test_database.h"

namespace vopa::relay {
namespace {

using test::Backend;

std::unique_ptr<RelayStore> open_store(const std::string& location) {
    if (PostgresRelayStore::is_url(location)) return std::make_unique<PostgresRelayStore>(location);
    return std::make_unique<SqliteRelayStore>(location);
}

class RelayServiceTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        try {
            database = test::make_test_database(GetParam());
            store = open_store(database->location());
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        // The online list is built for every call here; the shared snapshot has tests of its own.
        service.emplace(*store, clock, 0);
    }

    static Credentials who(const std::string& id) { return {id, "token-" + id}; }

    void join(const std::string& id, const std::string& name = "") {
        ASSERT_EQ(service->heartbeat(who(id), {name.empty() ? id : name, "", "", "1.0.0"}), Outcome::ok);
    }
    std::vector<std::string> online_ids(const std::string& caller, RelayService* through = nullptr) {
        const PresenceResult result = (through ? *through : *service).presence(who(caller));
        EXPECT_EQ(result.outcome, Outcome::ok);
        std::vector<std::string> ids;
        for (const auto& user : result.users())
            ids.push_back(user.id);
        return ids;
    }
    std::vector<std::string> texts_for(const std::string& caller, std::int64_t since = 0) {
        const MessagesResult result = service->messages(who(caller), since);
        EXPECT_EQ(result.outcome, Outcome::ok);
        std::vector<std::string> texts;
        for (const auto& message : result.messages)
            texts.push_back(message.text);
        return texts;
    }
    // Statements on the database from outside, as an operator would run them.
    void sql(const std::string& statement) { database->exec(statement); }

    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<RelayStore> store;
    test::FakeClock clock;
    std::optional<RelayService> service;
};

// A store that reports every session call to `before` first, to fail at a chosen statement or count them.
class InterceptingStore : public RelayStore {
  public:
    using Hook = std::function<void(const std::string& call)>;
    InterceptingStore(RelayStore& inner, Hook before) : inner_(inner), before_(std::move(before)) {}
    void serve(bool writes, const std::function<void(RelaySession&)>& work) override {
        inner_.serve(writes, [&](RelaySession& session) {
            Session intercepted(session, before_);
            work(intercepted);
        });
    }

  private:
    class Session : public RelaySession {
      public:
        Session(RelaySession& inner, const Hook& before) : inner_(inner), before_(before) {}
        std::optional<std::string> token_hash(const std::string& id) override {
            before_("token_hash");
            return inner_.token_hash(id);
        }
        void insert_user(const std::string& id, const std::string& hash, const std::string& name,
                         double seen) override {
            before_("insert_user");
            inner_.insert_user(id, hash, name, seen);
        }
        void update_user(const std::string& id, const UserUpdate& update) override {
            before_("update_user");
            inner_.update_user(id, update);
        }
        bool has_block(const std::string& owner, const std::string& target) override {
            before_("has_block");
            return inner_.has_block(owner, target);
        }
        void set_block(const std::string& owner, const std::string& target, bool blocked) override {
            before_("set_block");
            inner_.set_block(owner, target, blocked);
        }
        std::vector<std::string> blocked_peers(const std::string& user) override {
            before_("blocked_peers");
            return inner_.blocked_peers(user);
        }
        std::int64_t count_messages_after(const std::string& sender, double after) override {
            before_("count_messages_after");
            return inner_.count_messages_after(sender, after);
        }
        void insert_message(const std::string& sender, const std::string& target, const std::string& text,
                            double created) override {
            before_("insert_message");
            inner_.insert_message(sender, target, text, created);
        }
        void delete_messages_before(double before) override {
            before_("delete_messages_before");
            inner_.delete_messages_before(before);
        }
        std::vector<RelayUser> users_seen_after(double after) override {
            before_("users_seen_after");
            return inner_.users_seen_after(after);
        }
        std::vector<RelayMessage> messages_for(const std::string& user, std::int64_t since,
                                               std::int64_t limit) override {
            before_("messages_for");
            return inner_.messages_for(user, since, limit);
        }
        void commit() override { inner_.commit(); }

      private:
        RelaySession& inner_;
        const Hook& before_;
    };

    RelayStore& inner_;
    Hook before_;
};

InterceptingStore::Hook fail_at(std::string call) {
    return [call = std::move(call)](const std::string& what) {
        if (what == call) throw StoreError("injected failure at " + what);
    };
}

TEST_P(RelayServiceTest, FirstHeartbeatRegistersAndTheTokenIsBoundToTheId) {
    EXPECT_EQ(service->presence(who("anna")).outcome, Outcome::unknown_client);
    join("anna");
    EXPECT_EQ(service->presence(who("anna")).outcome, Outcome::ok);
    EXPECT_EQ(service->heartbeat({"anna", "other"}, {"Anna", "", "", ""}), Outcome::bad_token);
    EXPECT_EQ(service->presence({"anna", "other"}).outcome, Outcome::bad_token);
    EXPECT_EQ(service->heartbeat({"", "t"}, {}), Outcome::missing_auth);
    EXPECT_EQ(service->send({"anna", ""}, "hi", ""), Outcome::missing_auth);
    EXPECT_EQ(service->authenticate(who("nobody")), Outcome::unknown_client);
}

TEST_P(RelayServiceTest, OnlyTheTokensDigestIsStored) {
    join("anna");
    EXPECT_EQ(database->column("SELECT token_hash FROM users WHERE id = 'anna'"),
              std::vector<std::string>{token_digest("token-anna")});
    EXPECT_EQ(token_digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_P(RelayServiceTest, EmptyNameBecomesTheDefaultAndRenamesShowOnOldMessages) {
    ASSERT_EQ(service->heartbeat(who("anna"), {"", "", "", ""}), Outcome::ok);
    ASSERT_EQ(service->send(who("anna"), "hallo", ""), Outcome::ok);
    EXPECT_EQ(service->presence(who("anna")).users().at(0).name, "Spieler");
    EXPECT_EQ(service->messages(who("anna"), 0).messages.at(0).from_name, "Spieler");
    join("anna", "Anna");
    EXPECT_EQ(service->messages(who("anna"), 0).messages.at(0).from_name, "Anna");
    // A sender without a row (removed by an operator) reads as the default name.
    sql("DELETE FROM users WHERE id = 'anna'");
    join("bert");
    EXPECT_EQ(service->messages(who("bert"), 0).messages.at(0).from_name, "Spieler");
}

TEST_P(RelayServiceTest, TwelveMessagesWithinTenSecondsThenRateLimitAcrossGlobalAndPrivate) {
    join("anna");
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(service->send(who("anna"), "m" + std::to_string(i), i % 2 ? "bert" : ""), Outcome::ok) << i;
        clock.advance(0.5);
    }
    EXPECT_EQ(service->send(who("anna"), "thirteenth", "bert"), Outcome::rate_limited);
    EXPECT_EQ(service->send(who("anna"), "thirteenth", ""), Outcome::rate_limited);
    // The first message was sent 6 s ago; 4.01 s later it leaves the 10 s window.
    clock.advance(4.01);
    EXPECT_EQ(service->send(who("anna"), "again", ""), Outcome::ok);
    EXPECT_EQ(service->send(who("anna"), "and again", ""), Outcome::rate_limited);
    // Refused messages were not stored.
    EXPECT_EQ(texts_for("anna").size(), 13u);
}

TEST_P(RelayServiceTest, SendChecksAuthenticationThenEmptyThenBlockThenRate) {
    join("anna");
    join("bert");
    ASSERT_EQ(service->block(who("bert"), "anna", true), Outcome::ok);
    EXPECT_EQ(service->send({"anna", "wrong"}, "", "bert"), Outcome::bad_token);
    EXPECT_EQ(service->send(who("anna"), "", "bert"), Outcome::empty);
    EXPECT_EQ(service->send(who("anna"), "hi", "bert"), Outcome::blocked);
    // The target's existence is not checked.
    EXPECT_EQ(service->send(who("anna"), "hi", "ghost"), Outcome::ok);
}

TEST_P(RelayServiceTest, ConcurrentSendsOfOneSenderStopAtTheLimit) {
    join("anna");
    std::atomic<int> accepted = 0;
    std::atomic<int> limited = 0;
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t) {
        senders.emplace_back([&, t] {
            for (int i = 0; i < 4; ++i) {
                const Outcome outcome = service->send(who("anna"), "m" + std::to_string(t * 4 + i), "");
                (outcome == Outcome::ok ? accepted : limited)++;
            }
        });
    }
    for (auto& sender : senders)
        sender.join();
    EXPECT_EQ(accepted, 12);
    EXPECT_EQ(limited, 20);
    EXPECT_EQ(texts_for("anna").size(), 12u);
}

TEST_P(RelayServiceTest, BlocksHideMessagesAndPresenceBothWays) {
    join("anna");
    join("bert");
    join("carl");
    ASSERT_EQ(service->send(who("anna"), "from anna", ""), Outcome::ok);
    ASSERT_EQ(service->block(who("bert"), "anna", true), Outcome::ok);
    ASSERT_EQ(service->send(who("anna"), "global after block", ""), Outcome::ok);
    ASSERT_EQ(service->send(who("bert"), "from bert", ""), Outcome::ok);

    EXPECT_EQ(service->send(who("anna"), "private", "bert"), Outcome::blocked);
    EXPECT_EQ(texts_for("bert"), (std::vector<std::string>{"from bert"}));
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"from anna", "global after block"}));
    EXPECT_EQ(texts_for("carl"), (std::vector<std::string>{"from anna", "global after block", "from bert"}));
    EXPECT_EQ(online_ids("anna"), (std::vector<std::string>{"anna", "carl"}));
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"bert", "carl"}));

    // Blocking twice is harmless; "blocked": false lifts it.
    ASSERT_EQ(service->block(who("bert"), "anna", true), Outcome::ok);
    ASSERT_EQ(service->block(who("bert"), "anna", false), Outcome::ok);
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"anna", "bert", "carl"}));
    EXPECT_EQ(service->send(who("anna"), "private", "bert"), Outcome::ok);
}

TEST_P(RelayServiceTest, BlockRefusesEmptyAndOwnTarget) {
    join("anna");
    EXPECT_EQ(service->block(who("anna"), "", true), Outcome::bad_target);
    EXPECT_EQ(service->block(who("anna"), "anna", true), Outcome::bad_target);
    EXPECT_EQ(service->block(who("ghost"), "", true), Outcome::unknown_client);  // authentication first
}

TEST_P(RelayServiceTest, PrivateMessagesReachOnlySenderAndRecipient) {
    join("anna");
    join("bert");
    join("carl");
    ASSERT_EQ(service->send(who("anna"), "secret", "bert"), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"secret"}));
    EXPECT_EQ(texts_for("bert"), (std::vector<std::string>{"secret"}));
    EXPECT_TRUE(texts_for("carl").empty());
    const RelayMessage message = service->messages(who("bert"), 0).messages.at(0);
    EXPECT_EQ(message.from, "anna");
    EXPECT_EQ(message.to, "bert");
    EXPECT_DOUBLE_EQ(message.created, clock.now());
}

TEST_P(RelayServiceTest, PresenceWindowIsStrictlyFifteenSeconds) {
    const double start = clock.now();
    join("anna");
    clock.set(start + 5);
    join("bert");
    clock.set(start + 14.999);
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"anna", "bert"}));
    clock.set(start + 15);  // anna's heartbeat is now exactly 15 s old
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"bert"}));
    // The caller needs no fresh heartbeat to ask.
    clock.advance(60);
    EXPECT_TRUE(online_ids("bert").empty());
}

TEST_P(RelayServiceTest, PresenceIsOrderedByNameIgnoringAsciiCase) {
    // Only ASCII letters are folded, to lower case, and the rest compares by bytes: "[" and "_" sort
    // between "Z" and "a" folded upwards but before the letters folded down, and "Ä" stays apart from "ä".
    const std::vector<std::string> names = {"Bert", "anna", "Carl", "bea", "_x",
                                            "[",    "zed",  "Zulu", "ä",   "Ärger"};
    for (std::size_t i = 0; i < names.size(); ++i)
        join("u" + std::to_string(i), names[i]);
    std::vector<std::string> listed;
    for (const auto& user : service->presence(who("u1")).users())
        listed.push_back(user.name);
    EXPECT_EQ(listed, (std::vector<std::string>{"[", "_x", "anna", "bea", "Bert", "Carl", "zed", "Zulu",
                                                "Ärger", "ä"}));
}

TEST_P(RelayServiceTest, SharedOnlineListIsBuiltAtMostOncePerInterval) {
    int builds = 0;
    InterceptingStore counting(*store,
                               [&](const std::string& call) { builds += call == "users_seen_after"; });
    RelayService shared(counting, clock, 0.5);
    join("anna");
    EXPECT_EQ(online_ids("anna", &shared), std::vector<std::string>{"anna"});
    join("bert");
    // Within the interval every caller gets the list as it was built: bert is not in it yet.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(online_ids("bert", &shared), std::vector<std::string>{"anna"});
        clock.advance(0.09);
    }
    EXPECT_EQ(builds, 1);
    clock.advance(0.1);
    EXPECT_EQ(online_ids("bert", &shared), (std::vector<std::string>{"anna", "bert"}));
    EXPECT_EQ(builds, 2);
    // A clock that went back does not keep an old list alive.
    clock.advance(-5);
    online_ids("bert", &shared);
    EXPECT_EQ(builds, 3);
}

TEST_P(RelayServiceTest, CallersArrivingTogetherWaitForOneBuildInsteadOfEachMakingOne) {
    std::atomic<int> builds = 0;
    InterceptingStore counting(*store, [&](const std::string& call) {
        if (call != "users_seen_after") return;
        ++builds;
        // A slow build, so the other callers arrive while it runs (the count holds at any speed).
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    RelayService shared(counting, clock, 0.5);
    for (int i = 0; i < 20; ++i)
        join("user-" + std::to_string(i));
    std::latch start(8);
    std::atomic<int> complete = 0;
    std::vector<std::thread> callers;
    for (int t = 0; t < 8; ++t) {
        callers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < 10; ++i)
                complete += shared.presence(who("user-" + std::to_string(t))).users().size() == 20;
        });
    }
    for (auto& caller : callers)
        caller.join();
    EXPECT_EQ(complete, 80);
    EXPECT_EQ(builds, 1);
}

TEST_P(RelayServiceTest, SharedOnlineListDropsUsersOnTimeAndAppliesBlocksAtOnce) {
    RelayService shared(*store, clock, 0.5);
    const double start = clock.now();
    join("anna");
    clock.set(start + 5);
    join("bert");
    join("carl");
    clock.set(start + 14.8);
    EXPECT_EQ(online_ids("bert", &shared), (std::vector<std::string>{"anna", "bert", "carl"}));
    clock.set(start + 15);  // the same list, but anna's heartbeat is now exactly 15 s old
    EXPECT_EQ(online_ids("bert", &shared), (std::vector<std::string>{"bert", "carl"}));
    ASSERT_EQ(service->block(who("carl"), "bert", true), Outcome::ok);
    EXPECT_EQ(online_ids("bert", &shared), std::vector<std::string>{"bert"});
    EXPECT_EQ(online_ids("carl", &shared), std::vector<std::string>{"carl"});
    EXPECT_EQ(shared.presence({"bert", "wrong"}).outcome, Outcome::bad_token);
}

TEST_P(RelayServiceTest, HeartbeatStoresGameJoinLinkAndVersion) {
    ASSERT_EQ(service->heartbeat(who("anna"), {"Anna", "Portal 2", "steam://run/620", "1.0.0"}), Outcome::ok);
    const RelayUser user = service->presence(who("anna")).users().at(0);
    EXPECT_EQ(user.game, "Portal 2");
    EXPECT_EQ(user.join_uri, "steam://run/620");
    EXPECT_EQ(user.version, "1.0.0");
    ASSERT_EQ(service->heartbeat(who("anna"), {"Anna", "", "", "1.0.0"}), Outcome::ok);
    EXPECT_EQ(service->presence(who("anna")).users().at(0).game, "");
}

TEST_P(RelayServiceTest, MessagesOlderThanThirtyDaysVanishAtTheNextSend) {
    join("anna");
    join("bert");
    ASSERT_EQ(service->send(who("anna"), "old", ""), Outcome::ok);
    clock.advance(RETENTION_S);  // exactly 30 days: not yet earlier than the cut-off
    join("anna");
    join("bert");
    ASSERT_EQ(service->send(who("bert"), "new", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"old", "new"}));
    clock.advance(0.5);
    // Reading alone does not delete; the next send of any user does.
    EXPECT_EQ(texts_for("anna").size(), 2u);
    ASSERT_EQ(service->send(who("bert"), "newer", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"new", "newer"}));
}

TEST_P(RelayServiceTest, MessageIdsAreNeverReused) {
    join("anna");
    ASSERT_EQ(service->send(who("anna"), "one", ""), Outcome::ok);
    ASSERT_EQ(service->send(who("anna"), "two", ""), Outcome::ok);
    sql("DELETE FROM messages");
    clock.advance(20);
    ASSERT_EQ(service->send(who("anna"), "three", ""), Outcome::ok);
    EXPECT_EQ(service->messages(who("anna"), 0).messages.at(0).id, 3);
}

TEST_P(RelayServiceTest, PageHoldsAtMostThreeHundredAndBlockedSendersAreDroppedAfterTheLimit) {
    join("anna");
    join("bert");
    join("carl");
    // 300 messages of bert followed by 5 of carl, written directly to skip the rate limit.
    std::string insert = "BEGIN;";
    for (int i = 0; i < 300; ++i) {
        insert += "INSERT INTO messages (sender, target, text, created) VALUES ('bert', '*', 'b" +
                  std::to_string(i) + "', " + std::to_string(clock.now()) + ");";
    }
    for (int i = 0; i < 5; ++i) {
        insert += "INSERT INTO messages (sender, target, text, created) VALUES ('carl', '*', 'c" +
                  std::to_string(i) + "', " + std::to_string(clock.now()) + ");";
    }
    sql(insert + "COMMIT;");

    const auto first = service->messages(who("carl"), 0).messages;
    ASSERT_EQ(first.size(), 300u);
    EXPECT_EQ(first.front().id, 1);
    EXPECT_EQ(first.back().id, 300);
    EXPECT_EQ(service->messages(who("carl"), 300).messages.size(), 5u);

    ASSERT_EQ(service->block(who("anna"), "bert", true), Outcome::ok);
    EXPECT_TRUE(texts_for("anna", 0).empty());  // more exist, but the first page held only bert's
    EXPECT_EQ(texts_for("anna", 300).size(), 5u);
    EXPECT_EQ(texts_for("anna", 302), (std::vector<std::string>{"c2", "c3", "c4"}));
}

TEST_P(RelayServiceTest, FailedRegistrationUpdateKeepsTheRegisteredRowWithInitialValues) {
    InterceptingStore failing(*store, fail_at("update_user"));
    RelayService broken(failing, clock, 0);
    EXPECT_THROW(broken.heartbeat(who("anna"), {"Anna", "Portal", "", "1.0.0"}), StoreError);
    const RelayUser user = service->presence(who("anna")).users().at(0);
    EXPECT_EQ(user.name, "Anna");
    EXPECT_EQ(user.game, "");  // the update was rolled back
}

TEST_P(RelayServiceTest, FailedSendLeavesNoMessage) {
    join("anna");
    InterceptingStore failing(*store, fail_at("delete_messages_before"));
    RelayService broken(failing, clock, 0);
    EXPECT_THROW(broken.send(who("anna"), "lost", ""), StoreError);
    EXPECT_TRUE(texts_for("anna").empty());
    // The store keeps serving after the failure.
    EXPECT_EQ(service->send(who("anna"), "kept", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"kept"}));
}

INSTANTIATE_TEST_SUITE_P(Stores, RelayServiceTest, ::testing::Values(Backend::sqlite, Backend::postgres),
                         test::backend_name);

TEST(SqliteRelayStoreModes, PerRequestConnectionsSeeTheSameData) {
    test::TempDir dir;
    test::FakeClock clock;
    SqliteRelayStore store(dir / "relay.sqlite3", SqliteRelayStore::ConnectionMode::per_request);
    RelayService service(store, clock);
    ASSERT_EQ(service.heartbeat({"anna", "t"}, {"Anna", "", "", ""}), Outcome::ok);
    ASSERT_EQ(service.send({"anna", "t"}, "hi", ""), Outcome::ok);
    EXPECT_EQ(service.messages({"anna", "t"}, 0).messages.size(), 1u);
    SqliteRelayStore reopened(dir / "relay.sqlite3");
    RelayService again(reopened, clock);
    EXPECT_EQ(again.messages({"anna", "t"}, 0).messages.size(), 1u);
}

TEST(SqliteRelayStoreModes, UnopenableFileIsAStoreError) {
    test::TempDir dir;
    EXPECT_THROW(SqliteRelayStore(dir / "missing-folder" / "relay.sqlite3"), StoreError);
}

TEST(PostgresRelayStoreStart, UnreachableServerIsAStoreErrorWithoutThePassword) {
    try {
        PostgresRelayStore store("postgresql://relay:s3cret-word@127.0.0.1:1/vopa?connect_timeout=5");
        FAIL() << "connected to a closed port";
    } catch (const StoreError& error) {
        EXPECT_NE(std::string(error.what()).find("127.0.0.1"), std::string::npos) << error.what();
        EXPECT_EQ(std::string(error.what()).find("s3cret-word"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(PostgresRelayStore::is_url("postgres://h/db"));
    EXPECT_FALSE(PostgresRelayStore::is_url("relay.sqlite3"));
}

// The limits kept in memory, run as scripts against one service each: who calls from which address at
// which moment, and what every call must give.
enum class LimitCall { join, say, whisper, authenticate };

struct LimitStep {
    double at_s;          // on the fake clock, after the start
    const char* address;  // as the HTTP front passes it; "" for calls that count per address nowhere
    LimitCall call;
    const char* callers;  // identities, separated by blanks; each one makes the call `each` times
    int each;
    Outcome expected;
};

struct LimitCase {
    const char* name;
    RelayLimits limits;
    std::vector<LimitStep> steps;
};

constexpr const char* HOME = "198.51.100.7";
constexpr const char* NEIGHBOUR = "198.51.100.8";
constexpr const char* FAR = "2001:db8:1:2::/64";
constexpr const char* TEN_CALLERS = "a0 a1 a2 a3 a4 a5 a6 a7 a8 a9";

TEST(RelayServiceLimits, RegistrationsMessagesAndTheGlobalChatPerScript) {
    using enum LimitCall;
    using enum Outcome;
    const LimitCase cases[] = {
        {"new identities per address and hour",
         {},
         {{0, HOME, join, TEN_CALLERS, 1, ok},
          {0, HOME, join, "x0", 1, rate_limited},
          {0, HOME, authenticate, "x0", 1, unknown_client},  // the refused one is not stored
          {0, NEIGHBOUR, join, "b0", 1, ok},
          {0, FAR, join, "c0", 1, ok},
          {10, HOME, join, TEN_CALLERS, 3, ok},  // heartbeats of known identities are no registrations
          {361, HOME, join, "x0", 1, ok},        // one comes back every six minutes
          {361, HOME, join, "x1", 1, rate_limited}}},
        {"messages per address over all its identities",
         {},
         {{0, "", join, "a0 a1 a2 a3 a4 a5 b0", 1, ok},
          {0, HOME, whisper, "a0 a1 a2 a3 a4", 12, ok},  // sixty, each identity under its own twelve
          {0, HOME, whisper, "a5", 1, rate_limited},
          {0, HOME, say, "a5", 1, rate_limited},
          {0, NEIGHBOUR, whisper, "b0", 1, ok},
          {1.5, HOME, whisper, "a5", 1, ok},  // one comes back every second
          {1.5, HOME, whisper, "a5", 1, rate_limited}}},
        {"the global chat over every address",
         {},
         {{0, "", join, "a0 a1 b0 b1 c0", 1, ok},
          {0, HOME, say, "a0 a1", 5, ok},
          {0, NEIGHBOUR, say, "b0 b1", 5, ok},
          {0, FAR, say, "c0", 1, rate_limited},  // the twenty-first within a second
          {0, FAR, whisper, "c0", 1, ok},        // private messages are not the global chat
          {0, "", say, "c0", 1, rate_limited},   // nor does calling without an address get past it
          {0.06, FAR, say, "c0", 1, ok},         // one comes back every 50 ms
          {0.06, FAR, say, "c0", 1, rate_limited}}},
        {"a refusal spends nothing",
         {},
         {{0, "", join, "a0 a1 a2 a3 a4 a5 a6", 1, ok},
          {0, HOME, say, "a0 a1", 10, ok},
          {0, HOME, say, "a2", 5, rate_limited},  // the global chat is full
          {0, HOME, whisper, "a0 a1", 2, ok},     // a0 and a1 now at their twelve
          {0, HOME, whisper, "a0 a1", 3, rate_limited},
          {0, HOME, whisper, "a2 a3 a4", 12, ok},  // so the address still has 36
          {0, HOME, whisper, "a5", 1, rate_limited}}},
        {"0 turns a limit off",
         {0, 0, 0},
         {{0, HOME, join, TEN_CALLERS, 1, ok},
          {0, HOME, join, "x0 x1 x2 x3 x4 x5 x6 x7 x8 x9 y0", 1, ok},
          {0, HOME, say, TEN_CALLERS, 12, ok}}},
    };
    for (const LimitCase& limit_case : cases) {
        SCOPED_TRACE(limit_case.name);
        test::TempDir dir;
        SqliteRelayStore store(dir / "relay.sqlite3");
        const double start = 1'700'000'000;
        test::FakeClock clock(start);
        RelayService service(store, clock, 0, limit_case.limits);
        for (const LimitStep& step : limit_case.steps) {
            clock.set(start + step.at_s);
            std::istringstream callers(step.callers);
            for (std::string id; callers >> id;) {
                const Credentials caller{id, "token-" + id, step.address};
                for (int i = 0; i < step.each; ++i) {
                    Outcome outcome = Outcome::ok;
                    switch (step.call) {
                        case join:
                            outcome = service.heartbeat(caller, {id, "", "", "1.0.0"});
                            break;
                        case say:
                            outcome = service.send(caller, "hallo", "");
                            break;
                        case whisper:
                            outcome = service.send(caller, "psst", "someone");
                            break;
                        case authenticate:
                            outcome = service.authenticate(caller);
                            break;
                    }
                    ASSERT_EQ(outcome, step.expected)
                        << id << " from \"" << step.address << "\" at " << step.at_s << " s, call " << i;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vopa::relay
