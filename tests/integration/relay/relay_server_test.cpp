// The real vopa-relay program on a loopback port, on SQLite and on PostgreSQL: protocol, refusals, cleaning,
// limits and failures.
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/integration/relay/relay_process.h"
#include "tests/support/gunzip.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/relay/test_database.h"

namespace vopa::test {
namespace {

class RelayServerTest : public ::testing::TestWithParam<Backend> {
  protected:
    void SetUp() override {
        try {
            database = make_test_database(GetParam());
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        relay.emplace(database->location());
    }

    static std::string token(const std::string& id) { return "token-" + id; }

    HttpReply join(const std::string& id, const std::string& body = "{}") {
        return post(relay->port(), "/heartbeat", body, id, token(id));
    }
    HttpReply as(const std::string& id, const std::string& target) {
        return get(relay->port(), target, id, token(id));
    }
    HttpReply send_as(const std::string& id, const std::string& body) {
        return post(relay->port(), "/send", body, id, token(id));
    }
    std::vector<std::string> texts_for(const std::string& id, const std::string& since = "0") {
        std::vector<std::string> texts;
        const Json answer = as(id, "/messages?since=" + since).json();
        for (const auto& message : answer.at("messages"))
            texts.push_back(message.at("text"));
        return texts;
    }
    std::vector<std::string> online_for(const std::string& id) {
        std::vector<std::string> ids;
        const Json answer = as(id, "/presence").json();
        for (const auto& user : answer.at("users"))
            ids.push_back(user.at("id"));
        return ids;
    }
    // A statement on the relay's database from outside, while it runs.
    void sql(const std::string& statement) { database->exec(statement); }
    std::string stored_name(const std::string& id) {
        const auto names = database->column("SELECT name FROM users WHERE id = '" + id + "'");
        return names.empty() ? "" : names.front();
    }
    static double now() {
        return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    }

    std::unique_ptr<TestDatabase> database;
    std::optional<RelayProcess> relay;
};

TEST_P(RelayServerTest, StartupLinesAndOneLogLinePerRequest) {
    const auto lines = relay->process().lines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Vopa Relay läuft auf http://127.0.0.1:" + std::to_string(relay->port()));
    EXPECT_EQ(
        lines[1],
        "Für Internet-Nutzung: auf einem eigenen Server/VPS hosten oder den Port sicher erreichbar machen.");
    if (GetParam() == Backend::sqlite) {
        EXPECT_TRUE(std::filesystem::exists(database->location()));
    }

    ASSERT_EQ(get(relay->port(), "/health?probe=1").status, 200);
    const std::regex format(
        R"(^\[\d{2}/(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)/\d{4} \d{2}:\d{2}:\d{2}\] "GET /health\?probe=1 HTTP/1\.1" 200 -$)");
    EXPECT_TRUE(relay->process().wait_for_line(
        [&](const std::string& line) { return std::regex_match(line, format); }));
}

TEST_P(RelayServerTest, AnswersCarryTheRelayHeadersAndCloseTheConnection) {
    const HttpReply reply = get(relay->port(), "/health");
    EXPECT_EQ(reply.status_line, "HTTP/1.0 200 OK");
    EXPECT_EQ(reply.header("Content-Type"), "application/json; charset=utf-8");
    EXPECT_EQ(reply.header("Cache-Control"), "no-store");
    EXPECT_TRUE(reply.header("Server").starts_with("VopaRelay/1.0"));
    EXPECT_TRUE(reply.header("Date").ends_with(" GMT"));
    EXPECT_EQ(reply.header("Content-Length"), std::to_string(reply.body.size()));
    EXPECT_EQ(reply.json(), Json::parse(R"({"ok": true, "service": "Vopa Relay"})"));

    const HttpReply refused = get(relay->port(), "/presence");
    EXPECT_EQ(refused.status_line, "HTTP/1.0 403 Forbidden");
    EXPECT_EQ(refused.json(), Json::parse(R"({"ok": false, "error": "missing auth"})"));
}

TEST_P(RelayServerTest, RegistrationBindsTheTokenToTheId) {
    EXPECT_EQ(as("anna", "/presence").json().at("error"), "unknown client");
    EXPECT_EQ(join("anna", R"({"name": "Anna"})").status, 200);
    EXPECT_EQ(as("anna", "/presence").status, 200);
    const HttpReply other = get(relay->port(), "/presence", "anna", "someone-else");
    EXPECT_EQ(other.status, 403);
    EXPECT_EQ(other.json().at("error"), "bad token");
    EXPECT_EQ(post(relay->port(), "/heartbeat", "{}", "anna", "someone-else").json().at("error"),
              "bad token");
    EXPECT_EQ(post(relay->port(), "/heartbeat", "{}", "", "t").json().at("error"), "missing auth");
    EXPECT_EQ(post(relay->port(), "/heartbeat", "{}", "anna", "").json().at("error"), "missing auth");
}

TEST_P(RelayServerTest, NamesAreCleanedByCharacters) {
    join("anna", R"({"name": "   "})");
    join(
        "bert", R"({"name": " )" + [] {
            std::string s;
            for (int i = 0; i < 40; ++i)
                s += "ß";
            return s;
        }() + R"( "})");
    std::vector<std::string> names;
    const Json answer = as("anna", "/presence").json();
    for (const auto& user : answer.at("users"))
        names.push_back(user.at("name"));
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "Spieler");
    std::string expected;
    for (int i = 0; i < 32; ++i)
        expected += "ß";
    EXPECT_EQ(names[1], expected);
}

TEST_P(RelayServerTest, ThirteenthMessageWithinTenSecondsIsRefused) {
    join("anna");
    for (int i = 0; i < 12; ++i) {
        const std::string to = i % 3 == 0 ? R"(, "to": "bert")" : "";
        ASSERT_EQ(send_as("anna", R"({"text": "m)" + std::to_string(i) + "\"" + to + "}").status, 200) << i;
    }
    const HttpReply refused = send_as("anna", R"({"text": "one too many", "to": "bert"})");
    EXPECT_EQ(refused.status_line, "HTTP/1.0 429 Too Many Requests");
    EXPECT_EQ(refused.json().at("error"), "rate limit");
    EXPECT_EQ(send_as("anna", R"({"text": "global too"})").status, 429);
    EXPECT_EQ(texts_for("anna").size(), 12u);
}

TEST_P(RelayServerTest, BlocksWorkBothWays) {
    join("anna");
    join("bert");
    join("carl");
    ASSERT_EQ(post(relay->port(), "/block", R"({"target_id": "anna"})", "bert", token("bert")).status, 200);
    const HttpReply refused = send_as("anna", R"({"text": "hallo", "to": "bert"})");
    EXPECT_EQ(refused.status, 403);
    EXPECT_EQ(refused.json().at("error"), "blocked");
    ASSERT_EQ(send_as("anna", R"({"text": "an alle"})").status, 200);
    EXPECT_TRUE(texts_for("bert").empty());
    EXPECT_EQ(texts_for("carl"), std::vector<std::string>{"an alle"});
    EXPECT_EQ(texts_for("anna"), std::vector<std::string>{"an alle"});
    EXPECT_EQ(online_for("anna"), (std::vector<std::string>{"anna", "carl"}));
    EXPECT_EQ(online_for("bert"), (std::vector<std::string>{"bert", "carl"}));

    EXPECT_EQ(
        post(relay->port(), "/block", R"({"target_id": "bert"})", "bert", token("bert")).json().at("error"),
        "bad target");
    EXPECT_EQ(post(relay->port(), "/block", R"({"target_id": "  "})", "bert", token("bert")).status, 400);
    ASSERT_EQ(
        post(relay->port(), "/block", R"({"target_id": "anna", "blocked": false})", "bert", token("bert"))
            .status,
        200);
    EXPECT_EQ(texts_for("bert"), std::vector<std::string>{"an alle"});
    EXPECT_EQ(send_as("anna", R"({"text": "hallo", "to": "bert"})").status, 200);
}

TEST_P(RelayServerTest, SinceIsReadAsAWholeNumber) {
    join("anna");
    send_as("anna", R"({"text": "one"})");
    send_as("anna", R"({"text": "two"})");
    for (const char* since : {"-5", "abc", "", "1.5"})
        EXPECT_EQ(texts_for("anna", since).size(), 2u) << since;
    EXPECT_EQ(texts_for("anna", "1"), std::vector<std::string>{"two"});
    EXPECT_EQ(as("anna", "/messages").json().at("messages").size(), 2u);
}

TEST_P(RelayServerTest, UnknownPathsAuthenticateFirst) {
    join("anna");
    EXPECT_EQ(get(relay->port(), "/admin").json().at("error"), "missing auth");
    EXPECT_EQ(post(relay->port(), "/admin", "{}").json().at("error"), "missing auth");
    const HttpReply not_found = as("anna", "/admin");
    EXPECT_EQ(not_found.status_line, "HTTP/1.0 404 Not Found");
    EXPECT_EQ(not_found.json(), Json::parse(R"({"ok": false, "error": "not found"})"));
    EXPECT_EQ(as("anna", "/heartbeat").status, 404);
}

TEST_P(RelayServerTest, BrokenBodiesBehaveAsEmptyPayloads) {
    join("anna", R"({"name": "Anna"})");
    const std::string auth = auth_headers("anna", token("anna"));
    const std::string head = "POST /heartbeat HTTP/1.1\r\nHost: x\r\n" + auth;
    // Without Content-Length nothing is read, and the answer comes at once.
    EXPECT_EQ(http_exchange(relay->port(), head + "\r\n{\"name\": \"ignored\"}").status, 200);
    EXPECT_EQ(stored_name("anna"), "Spieler");
    for (const char* length : {"-5", "abc", "0", ""}) {
        join("anna", R"({"name": "Anna"})");
        EXPECT_EQ(
            http_exchange(relay->port(), head + "Content-Length: " + length + "\r\n\r\n{\"name\": \"x\"}")
                .status,
            200);
        EXPECT_EQ(stored_name("anna"), "Spieler") << length;
    }
    for (const std::string body : {"\xFF\xFE garbage", "{\"text\": ", "[\"text\"]"}) {
        EXPECT_EQ(send_as("anna", body).json().at("error"), "empty");
        EXPECT_EQ(post(relay->port(), "/block", body, "anna", token("anna")).json().at("error"),
                  "bad target");
    }
    // A body past 64 KiB is cut there, which breaks this JSON; the answer still arrives whole.
    const std::string huge = R"({"text": ")" + std::string(100'000, 'a') + R"("})";
    const HttpReply cut = send_as("anna", huge);
    EXPECT_EQ(cut.status, 400);
    EXPECT_EQ(cut.json().at("error"), "empty");
    // A short body followed by more bytes than announced: only Content-Length bytes count.
    EXPECT_EQ(http_exchange(relay->port(), "POST /send HTTP/1.1\r\n" + auth +
                                               "Content-Length: 14\r\n\r\n{\"text\": \"ab\"}XYZ")
                  .status,
              200);
    EXPECT_EQ(texts_for("anna"), std::vector<std::string>{"ab"});
}

TEST_P(RelayServerTest, OnlyGetAndPostAreServed) {
    for (const char* method : {"PUT", "DELETE", "HEAD", "OPTIONS", "PATCH", "BREW"}) {
        const HttpReply reply =
            http_exchange(relay->port(), std::string(method) + " /health HTTP/1.1\r\n\r\n");
        EXPECT_EQ(reply.status_line, "HTTP/1.0 501 Not Implemented") << method;
    }
    EXPECT_TRUE(relay->process().wait_for_line([](const std::string& line) {
        return line.ends_with("] code 501, message Unsupported method ('BREW')");
    }));
    EXPECT_EQ(http_exchange(relay->port(), "nonsense\r\n\r\n").status, 400);
    // A bare connect without a request (a port probe) is closed quietly and the relay goes on.
    const int probe = connect_loopback(relay->port());
    ::close(probe);
    EXPECT_EQ(get(relay->port(), "/health").status, 200);
}

TEST_P(RelayServerTest, SlowSendersDoNotHoldUpOthers) {
    join("anna");
    std::vector<int> stalled;
    for (int i = 0; i < 40; ++i) {
        // From two addresses of their own, each under its connection limit.
        const int sock = connect_loopback(relay->port(), i % 2 ? "127.0.0.2" : "127.0.0.3");
        ASSERT_GE(sock, 0);
        send_all(sock, "POST /send HTTP/1.1\r\nContent-Length: 100\r\n" +
                           auth_headers("anna", token("anna")) + "\r\n{\"te");
        stalled.push_back(sock);
    }
    // The stalled ones wait for their body; everybody else is served meanwhile.
    for (int i = 0; i < 10; ++i) {
        const int sock = connect_loopback(relay->port());
        send_all(sock, "GET /presence HTTP/1.1\r\n" + auth_headers("anna", token("anna")) + "\r\n");
        EXPECT_EQ(read_reply(sock, std::chrono::seconds(10)).status, 200);
        ::close(sock);
    }
    for (int sock : stalled)
        ::close(sock);
}

TEST_P(RelayServerTest, PresenceWindowAndRetentionOnTheLiveDatabase) {
    join("anna");
    join("bert");
    join("carl");
    sql("UPDATE users SET last_seen = " + std::to_string(now() - 15) + " WHERE id = 'bert'");
    sql("UPDATE users SET last_seen = " + std::to_string(now() - 10) + " WHERE id = 'carl'");
    auto online = online_for("anna");
    std::sort(online.begin(), online.end());
    EXPECT_EQ(online, (std::vector<std::string>{"anna", "carl"}));

    const double month = 2'592'000;
    sql("INSERT INTO messages (sender, target, text, created) VALUES ('bert', '*', 'ancient', " +
        std::to_string(now() - month - 60) + "), ('bert', '*', 'recent', " +
        std::to_string(now() - month + 3600) + ")");
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"ancient", "recent"}));
    ASSERT_EQ(send_as("carl", R"({"text": "hallo"})").status, 200);
    EXPECT_EQ(texts_for("anna"), (std::vector<std::string>{"recent", "hallo"}));
}

TEST_P(RelayServerTest, PagesHoldThreeHundredAndBlockedSendersDropAfterTheLimit) {
    join("anna");
    join("bert");
    join("carl");
    std::string insert = "BEGIN;";
    for (int i = 0; i < 300; ++i) {
        insert += "INSERT INTO messages (sender, target, text, created) VALUES ('bert', '*', 'b" +
                  std::to_string(i) + "', " + std::to_string(now()) + ");";
    }
    insert += "INSERT INTO messages (sender, target, text, created) VALUES ('carl', '*', 'c', " +
              std::to_string(now()) + ");";
    sql(insert + "COMMIT;");
    const Json page = as("carl", "/messages?since=0").json().at("messages");
    ASSERT_EQ(page.size(), 300u);
    EXPECT_EQ(page.back().at("id"), 300);
    EXPECT_EQ(texts_for("carl", "300"), std::vector<std::string>{"c"});

    ASSERT_EQ(post(relay->port(), "/block", R"({"target_id": "bert"})", "anna", token("anna")).status, 200);
    EXPECT_TRUE(texts_for("anna", "0").empty());
    EXPECT_EQ(texts_for("anna", "300"), std::vector<std::string>{"c"});
}

TEST_P(RelayServerTest, DataSurvivesARestart) {
    join("anna");
    join("bert");
    send_as("anna", R"({"text": "bleibt"})");
    post(relay->port(), "/block", R"({"target_id": "bert"})", "anna", token("anna"));
    RelayProcess second(database->location());
    // Opening a database that already has its tables adds nothing to the output before the first line.
    EXPECT_TRUE(second.process().lines().at(0).starts_with("Vopa Relay")) << second.process().lines().at(0);
    EXPECT_EQ(get(second.port(), "/messages", "anna", token("anna")).json().at("messages").at(0).at("text"),
              "bleibt");
    EXPECT_EQ(get(second.port(), "/messages", "anna", "new-token").json().at("error"), "bad token");
    EXPECT_EQ(get(second.port(), "/messages", "bert", token("bert")).json().at("messages").size(), 0u);
}

TEST_P(RelayServerTest, BusyDatabaseDropsTheRequestWithoutAnAnswer) {
    join("anna");
    {
        const auto lock = database->lock_tables();
        // The relay waits its ten seconds for the lock, then gives up on this request only.
        const HttpReply dropped = send_as("anna", R"({"text": "lost"})");
        EXPECT_FALSE(dropped.answered) << dropped.raw;
    }
    EXPECT_TRUE(relay->process().wait_for_line(
        [](const std::string& line) { return line.find("error while serving") != std::string::npos; }));
    EXPECT_TRUE(texts_for("anna").empty());
    EXPECT_EQ(send_as("anna", R"({"text": "kept"})").status, 200);
    EXPECT_EQ(texts_for("anna"), std::vector<std::string>{"kept"});
}

TEST_P(RelayServerTest, PresenceComesGzipCompressedWhenAskedFor) {
    relay.reset();  // a relay that lets one address register all of them
    relay.emplace(database->location(), WITHOUT_RATE_LIMITS);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(
            join("user-" + std::to_string(i), R"({"name": "Spieler )" + std::to_string(i) + "\"}").status,
            200);
    const HttpReply plain = as("user-0", "/presence");
    const HttpReply packed =
        get(relay->port(), "/presence", "user-0", token("user-0"), "Accept-Encoding: gzip\r\n");
    EXPECT_EQ(plain.header("Content-Encoding"), "");
    ASSERT_EQ(packed.header("Content-Encoding"), "gzip");
    EXPECT_EQ(packed.header("Content-Length"), std::to_string(packed.body.size()));
    EXPECT_LT(packed.body.size() * 4, plain.body.size());
    EXPECT_EQ(Json::parse(gunzip(packed.body)).at("users").size(), 200u);
    EXPECT_EQ(Json::parse(gunzip(packed.body)), plain.json());
}

INSTANTIATE_TEST_SUITE_P(Stores, RelayServerTest, ::testing::Values(Backend::sqlite, Backend::postgres),
                         backend_name);

TEST(RelayProgram, TakenPortEndsWithAnErrorAndHelpExplainsTheOptions) {
    TempDir dir;
    RelayProcess first(dir / "a.sqlite3");
    ChildProcess second({relay_binary(), "--host", "127.0.0.1", "--port", std::to_string(first.port()),
                         "--database", (dir / "b.sqlite3").string()});
    EXPECT_NE(second.wait(), 0);
    EXPECT_NE(second.all_output().find(std::to_string(first.port())), std::string::npos)
        << second.all_output();

    ChildProcess help({relay_binary(), "--help"});
    EXPECT_EQ(help.wait(), 0);
    const std::string text = help.all_output();
    for (const char* option :
         {"--host", "--port", "--database", "0.0.0.0", "8765", "vopa_relay.sqlite3", "--workers", "--queue",
          "--connections-per-address", "--registrations-per-hour", "--messages-per-minute",
          "--global-chat-per-second"}) {
        EXPECT_NE(text.find(option), std::string::npos) << option;
    }
    ChildProcess bad({relay_binary(), "--port", "99999"});
    EXPECT_NE(bad.wait(), 0);
    ChildProcess bad_limit({relay_binary(), "--connections-per-address", "-1"});
    EXPECT_EQ(bad_limit.wait(), 2);
    ChildProcess naive_postgres({relay_binary(), "--naive", "--database", "postgresql://127.0.0.1:1/vopa"});
    EXPECT_EQ(naive_postgres.wait(), 2);
}

TEST(RelayProgram, UnreachablePostgresEndsWithAnErrorThatKeepsThePasswordOut) {
    ChildProcess relay({relay_binary(), "--host", "127.0.0.1", "--port", "0", "--database",
                        "postgresql://relay:s3cret-word@127.0.0.1:1/vopa"});
    EXPECT_EQ(relay.wait(), 1);
    const std::string output = relay.all_output();
    EXPECT_NE(output.find("Datenbank nicht nutzbar"), std::string::npos) << output;
    EXPECT_EQ(output.find("s3cret-word"), std::string::npos) << output;
}

TEST(RelayProgram, NaiveVariantKeepsTheSameRules) {
    TempDir dir;
    RelayProcess relay(dir / "relay.sqlite3", {"--naive"});
    ASSERT_EQ(post(relay.port(), "/heartbeat", R"({"name": "Anna"})", "anna", "t").status, 200);
    ASSERT_EQ(post(relay.port(), "/send", R"({"text": "hallo"})", "anna", "t").status, 200);
    EXPECT_EQ(get(relay.port(), "/messages", "anna", "t").json().at("messages").at(0).at("from_name"),
              "Anna");
    EXPECT_EQ(get(relay.port(), "/presence", "anna", "x").json().at("error"), "bad token");
}

}  // namespace
}  // namespace vopa::test
