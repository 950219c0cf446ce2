// The request function of the relay: routing, refusal order, query and body parsing, JSON answers.
#include "relay/relay_api.h"

#include <string>

#include <gtest/gtest.h>

#include "relay/sqlite_relay_store.h"
#include "tests/support/gunzip.h"
#include "tests/support/temp_dir.h"
#include "tests/unit/relay/fake_clock.h"

namespace vopa::relay {
namespace {

TEST(ParseSince, ReadsAWholeDecimalNumberOrZero) {
    const std::pair<const char*, std::int64_t> cases[] = {
        {"since=42", 42},
        {"", 0},
        {"since=-5", 0},
        {"since=abc", 0},
        {"since=4.5", 0},
        {"since=%2B7", 7},
        {"since=+7", 7},  // "+" in a query is a blank, and blanks around the number are fine
        {"since=%207%20", 7},
        {"since=&since=9", 9},  // blank values do not count
        {"other=1&since=3&since=8", 3},
        {"since", 0},
        {"since=99999999999999999999999", INT64_MAX},
        {"since=12abc", 0},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(parse_since(query), expected) << query;
}

TEST(ParsePayload, AcceptsOnlyUtf8JsonObjects) {
    EXPECT_EQ(parse_payload(R"({"name": "Anna"})").at("name"), "Anna");
    for (const char* broken : {"", "not json", "[1, 2]", "\"text\"", "42", "{\"name\": \"\xFF\"}",
                               "\xEF\xBB\xBF{\"name\": \"x\"}", "{\"name\": \"Anna\""}) {
        EXPECT_TRUE(parse_payload(broken).empty()) << broken;
    }
}

TEST(IsTruthy, FollowsTheBlockedFlagRule) {
    EXPECT_TRUE(is_truthy(nullptr));
    for (const char* text : {"false", "0", "0.0", "null", "\"\"", "[]", "{}"}) {
        const Json value = Json::parse(text);
        EXPECT_FALSE(is_truthy(&value)) << text;
    }
    for (const char* text : {"true", "1", "-1", "\"no\"", "\"false\"", "[0]", "{\"a\": 0}"}) {
        const Json value = Json::parse(text);
        EXPECT_TRUE(is_truthy(&value)) << text;
    }
}

class RelayApiTest : public ::testing::Test {
  protected:
    static HeaderList auth(const std::string& id, const std::string& token = "") {
        return {{"X-Client-ID", id}, {"X-Client-Token", token.empty() ? "token-" + id : token}};
    }
    Json call(const std::string& method, const std::string& target, const HeaderList& headers,
              const std::string& body, int expected_status) {
        const ApiResponse response = api.handle(method, target, headers, body);
        EXPECT_EQ(response.status, expected_status) << method << " " << target << " " << response.body;
        return Json::parse(response.body);
    }
    std::string refusal(const std::string& method, const std::string& target, const HeaderList& headers,
                        const std::string& body, int expected_status) {
        const Json answer = call(method, target, headers, body, expected_status);
        EXPECT_EQ(answer.at("ok"), false);
        return answer.value("error", "");
    }

    test::TempDir dir;
    test::FakeClock clock;
    SqliteRelayStore store{dir / "relay.sqlite3"};
    RelayService service{store, clock, 0};  // the online list built for every call
    RelayApi api{service};
};

TEST_F(RelayApiTest, HealthNeedsNoCredentials) {
    EXPECT_EQ(call("GET", "/health", {}, "", 200), Json::parse(R"({"ok": true, "service": "Vopa Relay"})"));
    // Only the path counts, not the query.
    EXPECT_EQ(call("GET", "/health?x=1", {}, "", 200).at("ok"), true);
}

TEST_F(RelayApiTest, UnknownPathsRefuseAuthenticationFirst) {
    EXPECT_EQ(refusal("GET", "/nope", {}, "", 403), "missing auth");
    EXPECT_EQ(refusal("POST", "/nope", {}, "", 403), "missing auth");
    EXPECT_EQ(refusal("GET", "/nope", auth("anna"), "", 403), "unknown client");
    call("POST", "/heartbeat", auth("anna"), R"({"name": "Anna"})", 200);
    EXPECT_EQ(refusal("GET", "/nope", auth("anna", "bad"), "", 403), "bad token");
    EXPECT_EQ(refusal("GET", "/nope", auth("anna"), "", 404), "not found");
    // Endpoints answer only on their own method.
    EXPECT_EQ(refusal("GET", "/heartbeat", auth("anna"), "", 404), "not found");
    EXPECT_EQ(refusal("POST", "/health", {}, "", 403), "missing auth");
    EXPECT_EQ(refusal("POST", "/presence", auth("anna"), "", 404), "not found");
    EXPECT_EQ(refusal("GET", "/health/", auth("anna"), "", 404), "not found");
}

TEST_F(RelayApiTest, CredentialHeadersAreCaseInsensitiveAndCleaned) {
    const HeaderList headers = {{"x-client-id", "  anna\t"}, {"X-CLIENT-TOKEN", " secret "}};
    call("POST", "/heartbeat", headers, "{}", 200);
    const Json presence =
        call("GET", "/presence", {{"X-Client-ID", "anna"}, {"X-Client-Token", "secret"}}, "", 200);
    EXPECT_EQ(presence.at("users").at(0).at("id"), "anna");
    EXPECT_EQ(refusal("GET", "/presence", {{"X-Client-ID", "   "}, {"X-Client-Token", "secret"}}, "", 403),
              "missing auth");
    // The id is cut to 80 characters, so a longer one names the same client.
    const std::string long_id(100, 'z');
    call("POST", "/heartbeat", auth(long_id, "t"), "{}", 200);
    EXPECT_EQ(call("GET", "/presence", auth(std::string(80, 'z'), "t"), "", 200).at("ok"), true);
}

TEST_F(RelayApiTest, HeartbeatCleansEveryField) {
    const std::string body = R"({"name": "  )" + std::string(40, 'N') +
                             R"(  ", "game": "Doom\u0000 ", "join_uri": 7, "version": null})";
    call("POST", "/heartbeat", auth("anna"), body, 200);
    const Json user = call("GET", "/presence", auth("anna"), "", 200).at("users").at(0);
    EXPECT_EQ(user, Json::parse(R"({"id": "anna", "name": ")" + std::string(32, 'N') +
                                R"(", "game": "Doom", "join_uri": "7", "version": ""})"));
}

TEST_F(RelayApiTest, BrokenBodiesActAsEmptyPayloads) {
    for (const char* body : {"", "garbage", "[1]", "{\"name\": \"\xC3\x28\"}"}) {
        call("POST", "/heartbeat", auth("anna"), body, 200);
        EXPECT_EQ(call("GET", "/presence", auth("anna"), "", 200).at("users").at(0).at("name"), "Spieler")
            << body;
        EXPECT_EQ(refusal("POST", "/send", auth("anna"), body, 400), "empty");
        EXPECT_EQ(refusal("POST", "/block", auth("anna"), body, 400), "bad target");
    }
}

TEST_F(RelayApiTest, SendAndMessagesRoundTrip) {
    call("POST", "/heartbeat", auth("anna"), R"({"name": "Änna"})", 200);
    call("POST", "/send", auth("anna"), R"({"text": "  Grüße 😀 ", "to": ""})", 200);
    call("POST", "/send", auth("anna"), R"({"text": "privat", "to": "bert"})", 200);
    const Json messages = call("GET", "/messages?since=-5", auth("anna"), "", 200).at("messages");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].at("text"), "Grüße 😀");
    EXPECT_EQ(messages[0].at("to"), "*");
    EXPECT_EQ(messages[0].at("from_name"), "Änna");
    EXPECT_EQ(messages[1].at("to"), "bert");
    std::vector<std::string> keys;
    for (const auto& [key, value] : messages[0].items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "from", "from_name", "to", "text", "created"}));
    EXPECT_TRUE(messages[0].at("id").is_number_integer());
    EXPECT_DOUBLE_EQ(messages[0].at("created").get<double>(), clock.now());
    EXPECT_EQ(call("GET", "/messages?since=1", auth("anna"), "", 200).at("messages").size(), 1u);
    // Non-ASCII text is written as it is, not as \u escapes.
    EXPECT_NE(api.handle("GET", "/messages", auth("anna"), "").body.find("Grüße"), std::string::npos);
}

TEST_F(RelayApiTest, BlockFlagAndRefusals) {
    call("POST", "/heartbeat", auth("anna"), "{}", 200);
    call("POST", "/heartbeat", auth("bert"), "{}", 200);
    call("POST", "/block", auth("bert"), R"({"target_id": " anna "})", 200);
    EXPECT_EQ(refusal("POST", "/send", auth("anna"), R"({"text": "hi", "to": "bert"})", 403), "blocked");
    call("POST", "/block", auth("bert"), R"({"target_id": "anna", "blocked": 0})", 200);
    call("POST", "/send", auth("anna"), R"({"text": "hi", "to": "bert"})", 200);
    EXPECT_EQ(refusal("POST", "/block", auth("bert"), R"({"target_id": "bert"})", 400), "bad target");
    for (int i = 0; i < 11; ++i)
        call("POST", "/send", auth("anna"), R"({"text": "x"})", 200);
    EXPECT_EQ(refusal("POST", "/send", auth("anna"), R"({"text": "x"})", 429), "rate limit");
}

TEST_F(RelayApiTest, LimitsInMemoryAreAnsweredLikeTheSendLimit) {
    const auto from = [&](const std::string& method, const std::string& target, const HeaderList& headers,
                          const std::string& body, const std::string& address) {
        return api.handle(method, target, headers, body, address);
    };
    for (const char* id : {"a0", "a1", "a2", "a3", "a4", "a5", "a6", "a7", "a8", "a9"})
        ASSERT_EQ(from("POST", "/heartbeat", auth(id), "{}", "203.0.113.9").status, 200) << id;
    const ApiResponse refused = from("POST", "/heartbeat", auth("x"), "{}", "203.0.113.9");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(Json::parse(refused.body), Json::parse(R"({"ok": false, "error": "rate limit"})"));
    EXPECT_EQ(from("POST", "/heartbeat", auth("x"), "{}", "203.0.113.10").status, 200);

    // The global chat over everyone: twenty within the second, from any address.
    for (const char* id : {"a0", "a1"}) {
        for (int i = 0; i < 10; ++i)
            ASSERT_EQ(from("POST", "/send", auth(id), R"({"text": "hi"})", "203.0.113.10").status, 200)
                << id << i;
    }
    EXPECT_EQ(refusal("POST", "/send", auth("x"), R"({"text": "hi"})", 429), "rate limit");
    EXPECT_EQ(from("POST", "/send", auth("x"), R"({"text": "hi", "to": "a0"})", "203.0.113.10").status, 200);
}

TEST_F(RelayApiTest, PresenceIsGzipCompressedWhenTheCallerTakesIt) {
    for (const char* id : {"anna", "bert", "carl"})
        call("POST", "/heartbeat", auth(id), R"({"name": "Ü )" + std::string(id) + "\"}", 200);
    auto with_gzip = [](HeaderList headers) {
        headers.emplace_back("accept-encoding", "deflate, gzip");
        return headers;
    };
    const ApiResponse plain = api.handle("GET", "/presence", auth("anna"), "");
    const ApiResponse packed = api.handle("GET", "/presence", with_gzip(auth("anna")), "");
    EXPECT_FALSE(plain.gzip);
    ASSERT_TRUE(packed.gzip);
    EXPECT_EQ(test::gunzip(packed.body), plain.body);
    EXPECT_EQ(Json::parse(plain.body).at("users").size(), 3u);

    // A caller with blocks gets a cut of the shared list, compressed as well.
    call("POST", "/block", auth("bert"), R"({"target_id": "carl"})", 200);
    const ApiResponse cut = api.handle("GET", "/presence", with_gzip(auth("bert")), "");
    ASSERT_TRUE(cut.gzip);
    const Json users = Json::parse(test::gunzip(cut.body)).at("users");
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].at("name"), "Ü anna");
    EXPECT_EQ(users[1].at("id"), "bert");

    // Refusals and other answers stay plain.
    EXPECT_FALSE(api.handle("GET", "/presence", with_gzip(auth("dora")), "").gzip);
    EXPECT_FALSE(api.handle("GET", "/messages", with_gzip(auth("anna")), "").gzip);
}

TEST_F(RelayApiTest, OtherMethodsAreNotImplemented) {
    EXPECT_EQ(api.handle("PUT", "/send", auth("anna"), "").status, 501);
}

}  // namespace
}  // namespace vopa::relay
