// The relay's rules against a real SQLite store and a hand-moved clock.
#include "relay/relay_service.h"

#include <string>
#include <vector>

#include <sqlite3.h>

#include <gtest/gtest.h>

#include "relay/sqlite_relay_store.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/relay/fake_clock.h"

namespace vopa::relay {
namespace {

class RelayServiceTest : public ::testing::Test {
  protected:
    static Credentials who(const std::string& id) { return {id, "token-" + id}; }

    void join(const std::string& id, const std::string& name = "") {
        ASSERT_EQ(service.heartbeat(who(id), {name.empty() ? id : name, "", "", "1.0.0"}), Outcome::ok);
    }
    std::vector<std::string> online_ids(const std::string& caller) {
        const PresenceResult result = service.presence(who(caller));
        EXPECT_EQ(result.outcome, Outcome::ok);
        std::vector<std::string> ids;
        for (const auto& user : result.users)
            ids.push_back(user.id);
        return ids;
    }
    std::vector<std::string> texts_for(const std::string& caller, std::int64_t since = 0) {
        const MessagesResult result = service.messages(who(caller), since);
        EXPECT_EQ(result.outcome, Outcome::ok);
        std::vector<std::string> texts;
        for (const auto& message : result.messages)
            texts.push_back(message.text);
        return texts;
    }
    // Runs one statement on the database file, as an operator with the sqlite3 shell would.
    void sql(const std::string& statement) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir / "relay.sqlite3").c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    test::TempDir dir;
    test::FakeClock clock;
    SqliteRelayStore store{dir / "relay.sqlite3"};
    RelayService service{store, clock};
};

TEST_F(RelayServiceTest, FirstHeartbeatRegistersAndTheTokenIsBoundToTheId) {
    EXPECT_EQ(service.presence(who("anna")).outcome, Outcome::unknown_client);
    join("anna");
    EXPECT_EQ(service.presence(who("anna")).outcome, Outcome::ok);
    EXPECT_EQ(service.heartbeat({"anna", "other"}, {"Anna", "", "", ""}), Outcome::bad_token);
    EXPECT_EQ(service.presence({"anna", "other"}).outcome, Outcome::bad_token);
    EXPECT_EQ(service.heartbeat({"", "t"}, {}), Outcome::missing_auth);
    EXPECT_EQ(service.send({"anna", ""}, "hi", ""), Outcome::missing_auth);
    EXPECT_EQ(service.authenticate(who("nobody")), Outcome::unknown_client);
}

TEST_F(RelayServiceTest, OnlyTheTokensDigestIsStored) {
    join("anna");
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((dir / "relay.sqlite3").c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "SELECT token_hash FROM users WHERE id = 'anna'", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    const std::string stored = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    EXPECT_EQ(stored, token_digest("token-anna"));
    EXPECT_EQ(token_digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST_F(RelayServiceTest, EmptyNameBecomesTheDefaultAndRenamesShowOnOldMessages) {
    ASSERT_EQ(service.heartbeat(who("anna"), {"", "", "", ""}), Outcome::ok);
    ASSERT_EQ(service.send(who("anna"), "hallo", ""), Outcome::ok);
    EXPECT_EQ(service.presence(who("anna")).users.at(0).name, "Spieler");
    EXPECT_EQ(service.messages(who("anna"), 0).messages.at(0).from_name, "Spieler");
    join("anna", "Anna");
    EXPECT_EQ(service.messages(who("anna"), 0).messages.at(0).from_name, "Anna");
    // A sender without a row (removed by an operator) reads as the default name.
    sql("DELETE FROM users WHERE id = 'anna'");
    join("bert");
    EXPECT_EQ(service.messages(who("bert"), 0).messages.at(0).from_name, "Spieler");
}

TEST_F(RelayServiceTest, TwelveMessagesWithinTenSecondsThenRateLimitAcrossGlobalAndPrivate) {
    join("anna");
    for (int i = 0; i < 12; ++i) {
        ASSERT_EQ(service.send(who("anna"), "m" + std::to_string(i), i % 2 ? "bert" : ""), Outcome::ok) << i;
        clock.advance(0.5);
    }
    EXPECT_EQ(service.send(who("anna"), "thirteenth", "bert"), Outcome::rate_limited);
    EXPECT_EQ(service.send(who("anna"), "thirteenth", ""), Outcome::rate_limited);
    // The first message was sent 6 s ago; 4.01 s later it leaves the 10 s window.
    clock.advance(4.01);
    EXPECT_EQ(service.send(who("anna"), "again", ""), Outcome::ok);
    EXPECT_EQ(service.send(who("anna"), "and again", ""), Outcome::rate_limited);
    // Refused messages were not stored.
    EXPECT_EQ(texts_for("anna").size(), 13u);
}

TEST_F(RelayServiceTest, SendChecksAuthenticationThenEmptyThenBlockThenRate) {
    join("anna");
    join("bert");
    ASSERT_EQ(service.block(who("bert"), "anna", true), Outcome::ok);
    EXPECT_EQ(service.send({"anna", "wrong"}, "", "bert"), Outcome::bad_token);
    EXPECT_EQ(service.send(who("anna"), "", "bert"), Outcome::empty);
    EXPECT_EQ(service.send(who("anna"), "hi", "bert"), Outcome::blocked);
    // The target's existence is not checked.
    EXPECT_EQ(service.send(who("anna"), "hi", "ghost"), Outcome::ok);
}

TEST_F(RelayServiceTest, BlocksHideMessagesAndPresenceBothWays) {
    join("anna");
    join("bert");
    join("carl");
    ASSERT_EQ(service.send(who("anna"), "from anna", ""), Outcome::ok);
    ASSERT_EQ(service.block(who("bert"), "anna", true), Outcome::ok);
    ASSERT_EQ(service.send(who("anna"), "global after block", ""), Outcome::ok);
    ASSERT_EQ(service.send(who("bert"), "from bert", ""), Outcome::ok);

    EXPECT_EQ(service.send(who("anna"), "private", "bert"), Outcome::blocked);
    EXPECT_EQ(texts_for("bert"), (std::vector<std::string>{"from bert"}));
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"from anna", "global after block"}));
    EXPECT_EQ(texts_for("carl"), (std::vector<std::string>{"from anna", "global after block", "from bert"}));
    EXPECT_EQ(online_ids("anna"), (std::vector<std::string>{"anna", "carl"}));
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"bert", "carl"}));

    // Blocking twice is harmless; "blocked": false lifts it.
    ASSERT_EQ(service.block(who("bert"), "anna", true), Outcome::ok);
    ASSERT_EQ(service.block(who("bert"), "anna", false), Outcome::ok);
    EXPECT_EQ(online_ids("bert"), (std::vector<std::string>{"anna", "bert", "carl"}));
    EXPECT_EQ(service.send(who("anna"), "private", "bert"), Outcome::ok);
}

TEST_F(RelayServiceTest, BlockRefusesEmptyAndOwnTarget) {
    join("anna");
    EXPECT_EQ(service.block(who("anna"), "", true), Outcome::bad_target);
    EXPECT_EQ(service.block(who("anna"), "anna", true), Outcome::bad_target);
    EXPECT_EQ(service.block(who("ghost"), "", true), Outcome::unknown_client);  // authentication first
}

TEST_F(RelayServiceTest, PrivateMessagesReachOnlySenderAndRecipient) {
    join("anna");
    join("bert");
    join("carl");
    ASSERT_EQ(service.send(who("anna"), "secret", "bert"), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"secret"}));
    EXPECT_EQ(texts_for("bert"), (std::vector<std::string>{"secret"}));
    EXPECT_TRUE(texts_for("carl").empty());
    const RelayMessage message = service.messages(who("bert"), 0).messages.at(0);
    EXPECT_EQ(message.from, "anna");
    EXPECT_EQ(message.to, "bert");
    EXPECT_DOUBLE_EQ(message.created, clock.now());
}

TEST_F(RelayServiceTest, PresenceWindowIsStrictlyFifteenSeconds) {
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

TEST_F(RelayServiceTest, PresenceIsOrderedByNameIgnoringAsciiCase) {
    join("u1", "Bert");
    join("u2", "anna");
    join("u3", "Carl");
    join("u4", "bea");
    const PresenceResult result = service.presence(who("u1"));
    std::vector<std::string> names;
    for (const auto& user : result.users)
        names.push_back(user.name);
    EXPECT_EQ(names, (std::vector<std::string>{"anna", "bea", "Bert", "Carl"}));
}

TEST_F(RelayServiceTest, HeartbeatStoresGameJoinLinkAndVersion) {
    ASSERT_EQ(service.heartbeat(who("anna"), {"Anna", "Portal 2", "steam://run/620", "1.0.0"}), Outcome::ok);
    const RelayUser user = service.presence(who("anna")).users.at(0);
    EXPECT_EQ(user.game, "Portal 2");
    EXPECT_EQ(user.join_uri, "steam://run/620");
    EXPECT_EQ(user.version, "1.0.0");
    ASSERT_EQ(service.heartbeat(who("anna"), {"Anna", "", "", "1.0.0"}), Outcome::ok);
    EXPECT_EQ(service.presence(who("anna")).users.at(0).game, "");
}

TEST_F(RelayServiceTest, MessagesOlderThanThirtyDaysVanishAtTheNextSend) {
    join("anna");
    join("bert");
    ASSERT_EQ(service.send(who("anna"), "old", ""), Outcome::ok);
    clock.advance(RETENTION_S);  // exactly 30 days: not yet earlier than the cut-off
    join("anna");
    join("bert");
    ASSERT_EQ(service.send(who("bert"), "new", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"old", "new"}));
    clock.advance(0.5);
    // Reading alone does not delete; the next send of any user does.
    EXPECT_EQ(texts_for("anna").size(), 2u);
    ASSERT_EQ(service.send(who("bert"), "newer", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"new", "newer"}));
}

TEST_F(RelayServiceTest, MessageIdsAreNeverReused) {
    join("anna");
    ASSERT_EQ(service.send(who("anna"), "one", ""), Outcome::ok);
    ASSERT_EQ(service.send(who("anna"), "two", ""), Outcome::ok);
    sql("DELETE FROM messages");
    clock.advance(20);
    ASSERT_EQ(service.send(who("anna"), "three", ""), Outcome::ok);
    EXPECT_EQ(service.messages(who("anna"), 0).messages.at(0).id, 3);
}

TEST_F(RelayServiceTest, PageHoldsAtMostThreeHundredAndBlockedSendersAreDroppedAfterTheLimit) {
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

    const auto first = service.messages(who("carl"), 0).messages;
    ASSERT_EQ(first.size(), 300u);
    EXPECT_EQ(first.front().id, 1);
    EXPECT_EQ(first.back().id, 300);
    EXPECT_EQ(service.messages(who("carl"), 300).messages.size(), 5u);

    ASSERT_EQ(service.block(who("anna"), "bert", true), Outcome::ok);
    EXPECT_TRUE(texts_for("anna", 0).empty());  // more exist, but the first page held only bert's
    EXPECT_EQ(texts_for("anna", 300).size(), 5u);
    EXPECT_EQ(texts_for("anna", 302), (std::vector<std::string>{"c2", "c3", "c4"}));
}

// A store whose session fails at a chosen statement, to show what a failed request leaves behind.
class FailingStore : public RelayStore {
  public:
    FailingStore(RelayStore& inner, std::string fail_at) : inner_(inner), fail_at_(std::move(fail_at)) {}
    void serve(bool writes, const std::function<void(RelaySession&)>& work) override {
        inner_.serve(writes, [&](RelaySession& session) {
            Session failing(session, fail_at_);
            work(failing);
        });
    }

  private:
    class Session : public RelaySession {
      public:
        Session(RelaySession& inner, const std::string& fail_at) : inner_(inner), fail_at_(fail_at) {}
        std::optional<std::string> token_hash(const std::string& id) override {
            return inner_.token_hash(id);
        }
        void insert_user(const std::string& id, const std::string& hash, const std::string& name,
                         double seen) override {
            inner_.insert_user(id, hash, name, seen);
        }
        void update_user(const std::string& id, const UserUpdate& update) override {
            fail("update_user");
            inner_.update_user(id, update);
        }
        bool has_block(const std::string& owner, const std::string& target) override {
            return inner_.has_block(owner, target);
        }
        void set_block(const std::string& owner, const std::string& target, bool blocked) override {
            inner_.set_block(owner, target, blocked);
        }
        std::vector<std::string> blocked_peers(const std::string& user) override {
            return inner_.blocked_peers(user);
        }
        std::int64_t count_messages_after(const std::string& sender, double after) override {
            return inner_.count_messages_after(sender, after);
        }
        void insert_message(const std::string& sender, const std::string& target, const std::string& text,
                            double created) override {
            inner_.insert_message(sender, target, text, created);
        }
        void delete_messages_before(double before) override {
            fail("delete_messages_before");
            inner_.delete_messages_before(before);
        }
        std::vector<RelayUser> users_seen_after(double after) override {
            return inner_.users_seen_after(after);
        }
        std::vector<RelayMessage> messages_for(const std::string& user, std::int64_t since,
                                               std::int64_t limit) override {
            return inner_.messages_for(user, since, limit);
        }
        void commit() override { inner_.commit(); }

      private:
        void fail(const char* what) {
            if (fail_at_ == what) throw StoreError(std::string("injected failure at ") + what);
        }
        RelaySession& inner_;
        const std::string& fail_at_;
    };

    RelayStore& inner_;
    std::string fail_at_;
};

TEST_F(RelayServiceTest, FailedRegistrationUpdateKeepsTheRegisteredRowWithInitialValues) {
    FailingStore failing(store, "update_user");
    RelayService broken(failing, clock);
    EXPECT_THROW(broken.heartbeat(who("anna"), {"Anna", "Portal", "", "1.0.0"}), StoreError);
    const RelayUser user = service.presence(who("anna")).users.at(0);
    EXPECT_EQ(user.name, "Anna");
    EXPECT_EQ(user.game, "");  // the update was rolled back
}

TEST_F(RelayServiceTest, FailedSendLeavesNoMessage) {
    join("anna");
    FailingStore failing(store, "delete_messages_before");
    RelayService broken(failing, clock);
    EXPECT_THROW(broken.send(who("anna"), "lost", ""), StoreError);
    EXPECT_TRUE(texts_for("anna").empty());
    // The store keeps serving after the failure.
    EXPECT_EQ(service.send(who("anna"), "kept", ""), Outcome::ok);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"kept"}));
}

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

}  // namespace
}  // namespace vopa::relay
