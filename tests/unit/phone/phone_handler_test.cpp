// The phone companion's request handling without sockets: peer rule, login and its limits, sessions,
// the routing table, the standard headers, the phone state and the actions.
#include "hub/phone/phone_handler.h"

#include <chrono>
#include <future>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/phone/phone_pages.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "tests/support/wait.h"

namespace vopa::phone {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A fixed clock in seconds passed to every call, so limits and expiries are checked by adding
// seconds to it.
constexpr double NOW = 1'700'000'000;

// Each test starts with a fresh connection code and one phone already logged in with it; requests
// default to a private peer with a Host header naming this server.
struct HandlerTest : ::testing::Test {
    HandlerTest() {
        // renew makes the code that login then checks; the token is the session with_session
        // sends.
        access.renew();
        token = access.login("192.168.1.99", access.code(), NOW).token;
    }

    // Host checks run before anything else, so a request without a Host naming this server is
    // refused with 421.
    PhoneRequest get(const std::string& path, const std::string& peer = "192.168.1.20") const {
        PhoneRequest request;
        request.method = "GET";
        request.path = path;
        request.peer = peer;
        request.headers.emplace_back("Host", "192.168.1.5:8767");
        return request;
    }
    // The JSON content type is needed too: a state change without it gets 415.
    PhoneRequest post(const std::string& path, const Json& body, const std::string& peer = "192.168.1.20") const {
        PhoneRequest request = get(path, peer);
        request.method = "POST";
        request.body = body.dump();
        request.headers.emplace_back("Content-Type", "application/json");
        return request;
    }
    // The session cookie follows another cookie, so the handler must find it in a list of several.
    PhoneRequest with_session(PhoneRequest request) const {
        request.headers.emplace_back("Cookie", "theme=dark; VopaHubSession=" + token);
        return request;
    }
    // Uses the shared snapshot, which a test may fill before the call.
    PhoneExchange run(const PhoneRequest& request, double now = NOW) const {
        return handler.handle(request, snapshot, now);
    }
    static Json body(const PhoneExchange& exchange) { return Json::parse(exchange.response.body); }
    PhoneExchange login(const std::string& pin, const std::string& peer = "192.168.1.20", double now = NOW) {
        return run(post("/api/login", Json{{"pin", pin}}, peer), now);
    }
    // Any code that differs from the current one.
    std::string wrong_code() const { return access.code() == "000000" ? "000001" : "000000"; }

    platform::OpenSslCrypto crypto;
    PhoneAccess access{crypto};
    std::vector<PhoneRoute> routes;
    // Built after access, as members are initialised in declaration order, with the default
    // config: no trusted-device check, no tunnel, no extra routes.
    PhoneHandler handler{access, HandlerConfig{}, {}};
    PhoneSnapshot snapshot;
    std::string token;  // a phone's session, logged in from 192.168.1.99
};

// Private ranges, loopback, link-local and the documentation range count as private; the shared
// carrier range and public addresses do not. IPv6 loopback, link-local and unique-local addresses
// are private, an IPv4-mapped address is judged by its IPv4 part, and anything unparsable, empty
// included, is not private.
TEST(PhonePeerRule, PrivateAddressesAreThoseNotGloballyReachable) {
    struct Case {
        const char* address;
        bool is_private;
    };
    const std::vector<Case> cases = {
        {"10.1.2.3", true},        {"172.16.0.1", true},     {"172.31.255.255", true}, {"172.32.0.1", false},
        {"192.168.178.20", true},  {"127.0.0.1", true},      {"169.254.3.4", true},    {"100.64.0.1", false},
        {"100.127.255.254", false}, {"8.8.8.8", false},      {"192.0.2.5", true},      {"::1", true},
        {"fe80::1", true},         {"fd00::5", true},        {"2a00:1450::1", false},  {"::ffff:192.168.0.2", true},
        {"::ffff:8.8.8.8", false}, {"not an address", false}, {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(is_private_address(c.address), c.is_private) << c.address;
}

// Both refusals are 403 but each route words its own error; with lan_only off the same public
// peers load the page and log in.
TEST_F(HandlerTest, PublicPeersAreRefusedWithTheRoutesTextUnlessLanOnlyIsOff) {
    for (const char* peer : {"100.64.10.1", "8.8.8.8"}) {
        const PhoneExchange page = run(get("/", peer));
        EXPECT_EQ(page.response.status, 403);
        EXPECT_EQ(body(page)["error"], "Nur lokales Netzwerk erlaubt");
        const PhoneExchange sent = login(access.code(), peer);
        EXPECT_EQ(sent.response.status, 403);
        EXPECT_EQ(body(sent)["error"], "Zugriff nicht erlaubt");
    }
    snapshot.lan_only = false;
    EXPECT_EQ(run(get("/", "8.8.8.8")).response.status, 200);
    EXPECT_EQ(login(access.code(), "8.8.8.8").response.status, 200);
}

TEST_F(HandlerTest, TheRightCodeGivesTheSessionCookieWhichOpensTheProtectedRoutes) {
    // Without a session the state route answers 401, while the root path serves the login page
    // instead of refusing.
    EXPECT_EQ(run(get("/api/state")).response.status, 401);
    EXPECT_EQ(body(run(get("/api/state")))["error"], "Nicht angemeldet");
    EXPECT_THAT(run(get("/")).response.body, HasSubstr("Mit Hub-Code anmelden"));

    const PhoneExchange wrong = login(wrong_code());
    EXPECT_EQ(wrong.response.status, 401);
    EXPECT_EQ(body(wrong)["error"], "Verbindungscode ist falsch.");
    // A wrong code sets no cookie.
    EXPECT_EQ(wrong.response.header("Set-Cookie"), "");

    // Blanks around the code are trimmed.
    const PhoneExchange right = login("  " + access.code() + " ");
    EXPECT_EQ(right.response.status, 200);
    EXPECT_EQ(body(right), (Json{{"ok", true}}));
    const std::string cookie = right.response.header("Set-Cookie");
    // The cookie holds 43 URL-safe characters and is sent for the whole site, hidden from scripts
    // and withheld from cross-site requests.
    EXPECT_THAT(cookie, ::testing::MatchesRegex(
                            "VopaHubSession=[-_A-Za-z0-9]{43}; Path=/; HttpOnly; SameSite=Strict"));
    PhoneRequest with_new_cookie = get("/api/state");
    // Only the name=value part before the first semicolon goes back, as a browser sends it.
    with_new_cookie.headers.emplace_back("Cookie", cookie.substr(0, cookie.find(';')));
    const PhoneExchange state = run(with_new_cookie);
    EXPECT_EQ(state.response.status, 200);
    // The exchange reports the login that opened it, with its address.
    EXPECT_EQ(state.login.address, "192.168.1.20");

    // The fixture's session was made from another address, yet it opens the route from this one: a
    // session is not bound to its peer.
    EXPECT_EQ(run(with_session(get("/api/state"))).response.status, 200);
    EXPECT_THAT(run(with_session(get("/"))).response.body, HasSubstr("Dein Hub auf dem Handy"));
}

TEST_F(HandlerTest, ALoginThroughTheTunnelGetsASecureCookie) {
    // Tunnel requests arrive on loopback; X-Forwarded-Proto is matched without regard to case, and
    // HTTPS adds Secure to the cookie.
    PhoneRequest request = post("/api/login", Json{{"pin", access.code()}}, "127.0.0.1");
    request.headers.emplace_back("X-Forwarded-Proto", "HTTPS");
    EXPECT_THAT(run(request).response.header("Set-Cookie"), HasSubstr("; Secure"));
}

TEST_F(HandlerTest, CodesThatAreNotPlainTextNeverMatch) {
    // Empty, non-ASCII digits, null, an array and the code with a letter before it all fail; the
    // peer is built from each pin's dump length.
    for (const Json& pin : {Json(""), Json("١٢٣٤٥٦"), Json(nullptr), Json::array(), Json("ä" + access.code())}) {
        EXPECT_EQ(run(post("/api/login", Json{{"pin", pin}}, "10.0.0." + std::to_string(pin.dump().size())))
                      .response.status,
                  401)
            << pin.dump();
    }
    // A number is turned into text, as the page's input would send it.
    if (access.code()[0] != '0') {
        // stoi would drop a leading zero, so the numeric form is tried only when the code starts
        // with another digit.
        EXPECT_EQ(run(post("/api/login", Json{{"pin", std::stoi(access.code())}})).response.status, 200);
    }
    // Bodies that are no JSON object count as empty.
    for (const std::string raw : {"[1,2]", "\"pin\"", "{broken", "\xff\xfe"}) {
        // A JSON object is built and its body then replaced by an array, a bare string, broken
        // JSON and invalid UTF-8; each reads as empty, so the missing pin fails with 401.
        PhoneRequest request = post("/api/login", Json::object(), "10.9.9.9");
        request.body = raw;
        EXPECT_EQ(run(request, NOW + 400).response.status, 401) << raw;
    }
}

TEST_F(HandlerTest, EightWrongCodesFromOneClientBlockTheNinthEvenWhenRight) {
    // Eight failures from one client within eight seconds.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(login(wrong_code(), "192.168.1.20", NOW + i).response.status, 401);
    const PhoneExchange ninth = login(access.code(), "192.168.1.20", NOW + 10);
    // The ninth attempt is refused with 429 whatever its code.
    EXPECT_EQ(ninth.response.status, 429);
    EXPECT_EQ(body(ninth)["error"], "Zu viele Code-Versuche. Bitte später erneut versuchen.");
    // Another client is still served, and after 300 seconds this one is again.
    EXPECT_EQ(login(access.code(), "192.168.1.21", NOW + 11).response.status, 200);
    // At NOW + 301, more than 300 seconds after the first failure, this client is served again.
    EXPECT_EQ(login(access.code(), "192.168.1.20", NOW + 301).response.status, 200);
}

TEST_F(HandlerTest, ARightCodeEmptiesTheClientsCount) {
    for (int i = 0; i < 7; ++i) login(wrong_code(), "192.168.1.20", NOW + i);
    // Seven failures, then a success: had the count been kept, the second failure after it would
    // be the ninth and get 429; all seven get 401.
    EXPECT_EQ(login(access.code(), "192.168.1.20", NOW + 8).response.status, 200);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(login(wrong_code(), "192.168.1.20", NOW + 9 + i).response.status, 401);
}

TEST_F(HandlerTest, ThirtyFiveAttemptsAMinuteBlockEveryClient) {
    // Thirty-five failures from thirty-five clients within 3.5 seconds, so no single client
    // reaches its own limit of eight.
    for (int i = 0; i < 35; ++i) login(wrong_code(), "10.0.1." + std::to_string(i), NOW + i * 0.1);
    // A new client five seconds later is refused too: this limit counts all clients together.
    EXPECT_EQ(login(access.code(), "10.0.2.1", NOW + 5).response.status, 429);
    // At NOW + 61 more than a minute has passed since the first attempt.
    EXPECT_EQ(login(access.code(), "10.0.2.1", NOW + 61).response.status, 200);
}

TEST_F(HandlerTest, TheForwardedClientAddressCountsOnlyFromTheTunnel) {
    // From the home network a changing header does not give new attempts.
    for (int i = 0; i < 8; ++i) {
        // From a home-network peer the forwarded header is ignored, so all eight failures count
        // for that peer and the ninth, right code and all, gets 429.
        PhoneRequest request = post("/api/login", Json{{"pin", wrong_code()}}, "192.168.1.30");
        request.headers.emplace_back("CF-Connecting-IP", "203.0.113." + std::to_string(i));
        EXPECT_EQ(run(request).response.status, 401);
    }
    PhoneRequest ninth = post("/api/login", Json{{"pin", access.code()}}, "192.168.1.30");
    ninth.headers.emplace_back("CF-Connecting-IP", "203.0.113.99");
    EXPECT_EQ(run(ninth).response.status, 429);

    // Through the running tunnel (loopback) each forwarded address has its own count; while no tunnel
    // runs, the header is nobody's word.
    PhoneRequest tunnelled = post("/api/login", Json{{"pin", access.code()}}, "127.0.0.1");
    tunnelled.headers.emplace_back("CF-Connecting-IP", " 198.51.100.7 ");
    // client_key's second argument says whether a tunnel runs; blanks around the header value are
    // trimmed.
    EXPECT_EQ(client_key(tunnelled, true), "198.51.100.7");
    // With no tunnel the key is the loopback peer itself.
    EXPECT_EQ(client_key(tunnelled, false), "127.0.0.1");
    // IPv6 clients count by their /64.
    for (const auto& [address, key] :
         std::vector<std::pair<std::string, std::string>>{{"2001:db8:1:2::5", "2001:db8:1:2::/64"},
                                                          {"2001:DB8:1:2:ffff:1:2:3", "2001:db8:1:2::/64"},
                                                          {"2001:db8:1:3::5", "2001:db8:1:3::/64"},
                                                          {"::ffff:203.0.113.5", "203.0.113.5"},
                                                          {"203.0.113.5", "203.0.113.5"}}) {
        // IPv6 addresses are keyed by their first 64 bits in lower case, so one network shares a
        // count; an IPv4-mapped address is keyed by its IPv4 form.
        EXPECT_EQ(client_group(address), key) << address;
    }
    // The forwarded client has no failures of its own, so the login passes.
    EXPECT_EQ(run(tunnelled).response.status, 200);
    tunnelled.headers.back().second = "not-an-ip";
    // A value that is not an address falls back to the peer.
    EXPECT_EQ(client_key(tunnelled, true), "127.0.0.1");
}

// From the internet six digits are too few: after ten wrong codes through the tunnel, code logins
// through it stop until the PC user allows them again; the home network's phones log in meanwhile,
// and the internet's attempts never use up the home network's limit.
TEST_F(HandlerTest, WrongCodesThroughTheTunnelStopCodeLoginsThereOnly) {
    // Its third config entry reports the tunnel's host name; it shares access with the fixture's
    // handler, so the lock it sets holds for both.
    PhoneHandler tunnel_handler{
        access, HandlerConfig{{}, {}, [] { return std::string("abc.trycloudflare.com"); }}, {}};
    // Each call comes through loopback with the tunnel host and its own forwarded client, so no
    // client reaches its per-client limit and only the tunnel's count grows.
    auto through_tunnel = [&](const std::string& pin, int client) {
        PhoneRequest request = post("/api/login", Json{{"pin", pin}}, "127.0.0.1");
        request.headers = {{"Host", "abc.trycloudflare.com"},
                           {"Content-Type", "application/json"},
                           {"CF-Connecting-IP", "198.51.100." + std::to_string(client)}};
        return tunnel_handler.handle(request, snapshot, NOW).response.status;
    };
    // Nine failures leave the tunnel open; the tenth locks it.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(through_tunnel(wrong_code(), i), 401) << i;
    EXPECT_FALSE(access.tunnel_locked());
    EXPECT_EQ(through_tunnel(wrong_code(), 9), 401);
    EXPECT_TRUE(access.tunnel_locked());
    // 423 rather than 429: the lock holds whatever the code.
    EXPECT_EQ(through_tunnel(access.code(), 10), 423) << "even the right code, until the PC user acts";
    // Forty more while locked make fifty failures at one instant, more than the thirty-five a
    // minute that would block every client, yet the home login below passes.
    for (int i = 0; i < 40; ++i)
        through_tunnel(wrong_code(), 11 + i);

    EXPECT_EQ(login(access.code(), "192.168.1.44").response.status, 200)
        << "the home network is not locked out";
    // allow_tunnel_logins lifts the lock, and the next tunnel login with the right code passes.
    access.allow_tunnel_logins();
    EXPECT_EQ(through_tunnel(access.code(), 60), 200);
}

TEST_F(HandlerTest, AHundredWrongCodesMakeANewCodeButLeaveThePhonesLoggedIn) {
    bool heard = false;
    // The callback runs when guessing made a new code.
    access.on_renewed_after_guessing([&heard] { heard = true; });
    const PhoneRequest old_session = with_session(get("/api/state"));
    const std::string old_code = access.code();
    const std::string wrong = wrong_code();
    // Spread over time and clients, as a patient guesser through the tunnel would send them.
    for (int i = 0; i < 99; ++i) login(wrong, "10.3." + std::to_string(i) + ".1", NOW + i * 40.0);
    // Ninety-nine failures keep the code.
    EXPECT_EQ(access.code(), old_code);
    EXPECT_FALSE(heard);
    // The hundredth makes a new code and runs the callback.
    login(wrong, "10.4.0.1", NOW + 99 * 40.0);
    EXPECT_TRUE(heard);
    EXPECT_TRUE(access.renewed_after_guessing());
    EXPECT_NE(access.code(), old_code);
    // A renewal caused by guessing keeps existing logins, so the old session still opens the state
    // route.
    EXPECT_EQ(run(old_session, NOW + 99 * 40.0).response.status, 200) << "the guesser logs nobody out";
    access.renew();
    // A renewal by the PC user clears the flag.
    EXPECT_FALSE(access.renewed_after_guessing());
}

TEST_F(HandlerTest, ANewCodeLogsOutPhonesWithTheOldCookie) {
    const PhoneRequest old_session = with_session(get("/api/state"));
    EXPECT_EQ(run(old_session).response.status, 200);
    access.renew();
    // A renewal by the user ends the session that came from the old code.
    EXPECT_EQ(run(old_session).response.status, 401);
}

// Every code entry makes a login of its own, which consent and streams are bound to: a phone that
// logs in later is another login. Present are the logins seen within two minutes that still hold.
TEST_F(HandlerTest, EachCodeEntryMakesALoginOfItsOwnAndThePresentOnesAreThoseSeenLately) {
    // A second code entry from another phone gets its own token.
    const std::string second = access.login("192.168.1.30", access.code(), NOW).token;
    ASSERT_FALSE(second.empty());
    EXPECT_NE(second, token);
    const PhoneExchange first_seen = run(with_session(get("/api/state")), NOW + 1);
    PhoneRequest other = get("/api/state", "192.168.1.30");
    other.headers.emplace_back("Cookie", "VopaHubSession=" + second);
    const PhoneExchange second_seen = run(other, NOW + 100);
    // Each session is its own login with its own id and address.
    EXPECT_NE(first_seen.login.id, second_seen.login.id);
    EXPECT_EQ(second_seen.login.address, "192.168.1.30");

    const auto present = [this](double now) {
        std::vector<std::string> ids;
        for (const PhoneLogin& login : access.present(now))
            ids.push_back(login.id);
        return ids;
    };
    // At NOW + 110 both are present, the first seen 109 seconds before and the second 10, in the
    // order they logged in.
    EXPECT_EQ(present(NOW + 110), (std::vector<std::string>{first_seen.login.id, second_seen.login.id}));
    EXPECT_EQ(present(NOW + 125), std::vector<std::string>{second_seen.login.id})
        << "the first was seen 124 s ago";

    // With the fixture's and the second login already held, MAX_CODE_SESSIONS - 1 more make one
    // too many, so the oldest, the fixture's, is dropped and the second kept.
    for (std::size_t i = 0; i < MAX_CODE_SESSIONS - 1; ++i)
        access.login("10.7.0." + std::to_string(i), access.code(), NOW + 130 + i);
    EXPECT_FALSE(access.session(token)) << "too many logins end the oldest";
    EXPECT_TRUE(access.session(second));
    access.renew();
    EXPECT_FALSE(access.session(second));
    // present is empty even for the earlier time, since the logins themselves were ended.
    EXPECT_TRUE(present(NOW + 110).empty()) << "a new code ends every code login";
}

TEST_F(HandlerTest, BrokenCookieHeadersCarryNoCookies) {
    // A name without value, a value without name, an invalid name after a good cookie, an unclosed
    // quote: each makes the whole header carry no cookies, even where the valid token is in it.
    for (const std::string& header :
         std::vector<std::string>{"VopaHubSession", "=x", "VopaHubSession=" + token + "; bad name=1",
                                  "VopaHubSession=\"" + token}) {
        PhoneRequest request = get("/api/state");
        request.headers.emplace_back("Cookie", header);
        EXPECT_EQ(run(request).response.status, 401) << header;
    }
}

TEST_F(HandlerTest, TrustedDeviceCookiesAskTheDeviceCheck) {
    // The check gets the VopaHubTrusted cookie's value and answers with the device's id and name,
    // or nothing for an unknown cookie.
    PhoneHandler trusting(access,
                          HandlerConfig{{}, [](std::string_view cookie) -> std::optional<KnownDevice> {
                                            if (cookie == "device-1") return KnownDevice{"d1", "QR-Handy"};
                                            return std::nullopt;
                                        }});
    PhoneRequest request = get("/api/state");
    request.headers.emplace_back("Cookie", "VopaHubTrusted=device-1");
    const PhoneExchange trusted = trusting.handle(request, snapshot, NOW);
    EXPECT_EQ(trusted.response.status, 200);
    EXPECT_TRUE(trusted.login.trusted_device);
    EXPECT_EQ(trusted.login.device_name, "QR-Handy");
    // A trusted device's login id is its device id with "device-" in front.
    EXPECT_EQ(trusted.login.id, "device-d1");
    // The fixture's handler has no device check, so the same cookie is no login there.
    EXPECT_EQ(run(request).response.status, 401);  // no devices without the check
    request.headers.back().second = "VopaHubTrusted=device-2";
    EXPECT_EQ(trusting.handle(request, snapshot, NOW).response.status, 401);
}

// Answers that stream for long ask again whether their login holds: a new code ends a session login.
TEST_F(HandlerTest, ALoginsValidityIsAskedAgainAndEndsWithANewCode) {
    // An exchange without a login never holds.
    EXPECT_FALSE(run(get("/api/state")).login_still_valid());
    const PhoneExchange streaming = run(with_session(get("/api/state")));
    ASSERT_TRUE(streaming.login.authenticated);
    EXPECT_TRUE(streaming.login_still_valid());
    access.renew();
    // After a renewal the same exchange answers no: it asks access each time instead of keeping
    // its first answer.
    EXPECT_FALSE(streaming.login_still_valid());
}

// Pages run only their own inline scripts and styles, named by their hashes: the same page keeps its
// policy, a changed script gets another one, and JSON answers carry none.
TEST_F(HandlerTest, PagesCarryAPolicyNamingTheirOwnScriptsAndStyles) {
    // The policy names each inline script and style by its SHA-256 hash instead of allowing inline
    // code at large.
    const std::string policy = run(get("/")).response.header("Content-Security-Policy");
    EXPECT_THAT(policy, HasSubstr("default-src 'none'; script-src 'sha256-"));
    EXPECT_THAT(policy, HasSubstr("style-src 'sha256-"));
    EXPECT_THAT(policy, HasSubstr("frame-ancestors 'none'"));
    EXPECT_THAT(policy, Not(HasSubstr("unsafe-inline")));
    // The same page gives the same policy on each request.
    EXPECT_EQ(run(get("/")).response.header("Content-Security-Policy"), policy);
    // A login page with another script and no style gets another hash and style-src 'none'.
    snapshot.login_page = "<html><script>alert(1)</script></html>";
    const std::string other = run(get("/")).response.header("Content-Security-Policy");
    EXPECT_NE(other, policy);
    EXPECT_THAT(other, HasSubstr("style-src 'none'"));
    // JSON answers carry no policy header.
    EXPECT_EQ(run(get("/api/ping")).response.header("Content-Security-Policy"), "");
}

// No login through a link: a session token in a URL ends up in histories, logs and referrers.
TEST_F(HandlerTest, ATokenInTheQueryOpensNothing) {
    PhoneRequest request = get("/api/state");
    // The fixture's valid token put in the query under "key" opens nothing and sets no cookie.
    request.query.emplace("key", token);
    const PhoneExchange answer = run(request);
    EXPECT_EQ(answer.response.status, 401);
    EXPECT_EQ(answer.response.header("Set-Cookie"), "");
}

// Only requests naming this server are answered (a rebound host name is not), before any login is
// counted; a state change must be JSON from the hub's own pages.
TEST_F(HandlerTest, OtherHostNamesAndCrossSiteRequestsAreRefusedBeforeAnythingElse) {
    // host is the Host header sent, local_port the port the request came in on, tunnel what the
    // tunnel callback reports.
    struct HostCase {
        std::string host;  // "" for none
        int local_port;
        std::string tunnel;
        int status;
    };
    // Accepted: an address, loopback name or bracketed IPv6 with the request's own port, case
    // ignored, and the tunnel host with or without port 443 only while the tunnel reports that
    // very host. Refused with 421: other names, a wrong or missing port, a broken bracket and no
    // Host header.
    for (const HostCase& c : std::vector<HostCase>{
             {"192.168.1.5:8767", 8767, "", 200},
             {"127.0.0.1:8767", 8767, "", 200},
             {"[::1]:8767", 8767, "", 200},
             {"LOCALHOST:8767", 8767, "", 200},
             {"abc.trycloudflare.com", 8767, "abc.trycloudflare.com", 200},
             {"abc.trycloudflare.com:443", 8767, "abc.trycloudflare.com", 200},
             {"attacker.example", 8767, "", 421},
             {"attacker.example:8767", 8767, "", 421},
             {"abc.trycloudflare.com", 8767, "", 421},
             {"other.trycloudflare.com", 8767, "abc.trycloudflare.com", 421},
             {"192.168.1.5:9999", 8767, "", 421},
             {"192.168.1.5", 8767, "", 421},
             {"[::1", 8767, "", 421},
             {"", 8767, "", 421},
         }) {
        // A new handler per case, so its tunnel callback returns this case's host.
        PhoneHandler tunnel_handler{access, HandlerConfig{{}, {}, [&] { return c.tunnel; }}, {}};
        PhoneRequest request = get("/api/ping");
        request.headers.clear();
        if (!c.host.empty()) request.headers.emplace_back("Host", c.host);
        request.local_port = c.local_port;
        EXPECT_EQ(tunnel_handler.handle(request, snapshot, NOW).response.status, c.status) << c.host;
    }

    // The tunnel's host name as the cloud feature reports its address.
    for (const auto& [url, host] : std::vector<std::pair<std::string, std::string>>{
             {"https://abc-def.trycloudflare.com", "abc-def.trycloudflare.com"},
             {"HTTPS://ABC.trycloudflare.com/path?x=1", "abc.trycloudflare.com"},
             {"http://192.168.1.5:8767/", "192.168.1.5"},
             {"https://[::1]:443", "::1"},
             {"ftp://abc.example", ""},
             {"", ""}}) {
        EXPECT_EQ(host_of_url(url), host) << url;
    }

    // Each case's headers and the status expected from the login route, sent with a wrong code.
    struct PostCase {
        std::vector<std::pair<std::string, std::string>> headers;
        int status;
    };
    const std::string wrong = wrong_code();
    // JSON with a charset, a matching Origin and same-origin fetch metadata reach the code check
    // and fail there with 401; a missing or other content type gives 415; a foreign or null Origin
    // and cross-site or same-site metadata give 403.
    for (const PostCase& c : std::vector<PostCase>{
             {{{"Content-Type", "application/json"}}, 401},
             {{{"Content-Type", "application/json; charset=utf-8"}, {"Origin", "http://192.168.1.5:8767"}},
              401},
             {{{"Content-Type", "application/json"}, {"Sec-Fetch-Site", "same-origin"}}, 401},
             {{{"Content-Type", "text/plain"}}, 415},
             {{}, 415},
             {{{"Content-Type", "application/json"}, {"Origin", "https://attacker.example"}}, 403},
             {{{"Content-Type", "application/json"}, {"Origin", "null"}}, 403},
             {{{"Content-Type", "application/json"}, {"Sec-Fetch-Site", "cross-site"}}, 403},
             {{{"Content-Type", "application/json"}, {"Sec-Fetch-Site", "same-site"}}, 403},
         }) {
        PhoneRequest request = get("/api/login");
        request.method = "POST";
        request.body = Json{{"pin", wrong}}.dump();
        for (const auto& header : c.headers)
            request.headers.push_back(header);
        EXPECT_EQ(run(request).response.status, c.status) << request.headers.back().second;
    }
    // Only the three 401 cases counted as failures; had the six refused requests counted too, this
    // login would be the tenth from this peer and get 429.
    EXPECT_EQ(login(access.code()).response.status, 200) << "refused requests count no failed login";
}

TEST_F(HandlerTest, RoutesAnswerWithTheStandardHeaders) {
    // With an icon present, /icon.png is served and may be cached for 86400 seconds, one day.
    snapshot.icon_png = "png";
    struct Case {
        PhoneRequest request;
        int status;
        std::string content_type;
        std::string cache;
    };
    const std::vector<Case> cases = {
        {get("/api/ping"), 200, "application/json; charset=utf-8", "no-store"},
        {get("/"), 200, "text/html; charset=utf-8", "no-store"},
        {get("/icon.png"), 200, "image/png", "public, max-age=86400"},
        {get("/manifest.webmanifest"), 200, "application/manifest+json", "no-store"},
        {get("/index.html"), 404, "application/json; charset=utf-8", "no-store"},
        {get("/pair"), 404, "application/json; charset=utf-8", "no-store"},
        {post("/api/remote/input", Json::object()), 401, "application/json; charset=utf-8", "no-store"},
        {post("/nothing", Json::object()), 404, "application/json; charset=utf-8", "no-store"},
    };
    // Every answer, found or not, carries the same three security headers and exactly one
    // Content-Type.
    for (const Case& c : cases) {
        const PhoneExchange exchange = run(c.request);
        const PhoneResponse& r = exchange.response;
        EXPECT_EQ(r.status, c.status) << c.request.path;
        EXPECT_EQ(r.header("Content-Type"), c.content_type) << c.request.path;
        EXPECT_EQ(r.header("Cache-Control"), c.cache) << c.request.path;
        EXPECT_EQ(r.header("Referrer-Policy"), "no-referrer");
        EXPECT_EQ(r.header("X-Content-Type-Options"), "nosniff");
        EXPECT_EQ(r.header("X-Frame-Options"), "DENY");
        int content_types = 0;
        for (const auto& header : r.headers) content_types += header.first == "Content-Type";
        EXPECT_EQ(content_types, 1);
    }
    EXPECT_EQ(body(run(get("/index.html")))["error"], "Nicht gefunden");
    EXPECT_EQ(body(run(get("/api/ping"))), (Json{{"ok", true}, {"name", "Vopa Game Hub"}, {"version", "1.0.0"}}));
    EXPECT_EQ(body(run(get("/manifest.webmanifest")))["icons"][0]["sizes"], "512x512");
    // Without an icon the route answers with a JSON error instead.
    snapshot.icon_png.clear();
    EXPECT_EQ(body(run(get("/icon.png")))["error"], "Icon nicht verfügbar");
}

TEST_F(HandlerTest, RegisteredRoutesKeepTheTablesLoginRule) {
    // calls counts only answers that ran the route's own function.
    int calls = 0;
    const auto answer = [&calls](PhoneExchange& exchange) {
        ++calls;
        exchange.response = json_response(200, Json{{"ok", true}});
    };
    PhoneHandler extended(access, HandlerConfig{},
                          {{"GET", "/api/remote/status", answer}, {"GET", "/extra", answer, false}});
    // Without a session the registered route is refused before its function runs.
    EXPECT_EQ(extended.handle(get("/api/remote/status"), snapshot, NOW).response.status, 401);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(extended.handle(with_session(get("/api/remote/status")), snapshot, NOW).response.status, 200);
    EXPECT_EQ(extended.handle(get("/extra"), snapshot, NOW).response.status, 200);
    // A login-free route still keeps the peer rule: a public peer gets 403 and the function is not
    // called.
    EXPECT_EQ(extended.handle(get("/extra", "8.8.8.8"), snapshot, NOW).response.status, 403);
    EXPECT_EQ(calls, 2);
}

TEST_F(HandlerTest, TheStateListsTheSnapshotWithTheBuiltInEntries) {
    // The name goes into the state as it is; only the JSON encoding carries its markup.
    snapshot.display_name = "<b>Mia</b>";
    snapshot.games = {{"abc", "Portal", "Steam", true}};
    // An app with empty name and source gets "App" for both.
    snapshot.apps = {{"app1", "", "", false}};
    // The built-in launcher entry is listed before the snapshot's online game, whose missing
    // description becomes "".
    snapshot.online_games = {Json{{"id", "g1"}, {"name", "Slope"}, {"url", "https://slope.io/"}}};
    // Built-in media entries come first, then library entries of the kinds movie, video and anime,
    // each dropped when its address is already listed; the entry of kind "web" is left out, and
    // both entries without an address are kept.
    snapshot.web_library = Json::array({
        Json{{"id", "n2"}, {"name", "Netflix again"}, {"kind", "movie"}, {"url", "https://www.netflix.com/"}},
        Json{{"id", "v1"}, {"name", "Vimeo"}, {"kind", "video"}, {"url", "https://vimeo.com/"}},
        Json{{"id", "v2"}, {"name", "Vimeo twice"}, {"kind", "video"}, {"url", "https://vimeo.com/"}},
        Json{{"id", "x"}, {"name", "No address"}, {"kind", "anime"}},
        Json{{"id", "y"}, {"name", "No address"}, {"kind", "anime"}},
        Json{{"id", "w"}, {"name", "Game"}, {"kind", "web"}, {"url", "https://web.example/"}},
    });
    // 500 history entries of 3725 seconds each.
    for (int i = 0; i < 500; ++i) snapshot.history.push_back(Json{{"title", "T" + std::to_string(i)}, {"duration", 3725}});
    const Json state = body(run(with_session(get("/api/state"))));
    EXPECT_EQ(state["display_name"], "<b>Mia</b>");
    EXPECT_EQ(state["games"], Json::parse(R"([{"id":"abc","title":"Portal","launcher":"Steam","running":true}])"));
    EXPECT_EQ(state["apps"][0]["name"], "App");
    EXPECT_EQ(state["apps"][0]["source"], "App");
    ASSERT_EQ(state["online_games"].size(), 2U);
    EXPECT_EQ(state["online_games"][0]["id"], "crazygames-launcher");
    EXPECT_EQ(state["online_games"][1]["description"], "");
    std::vector<std::string> media;
    for (const Json& entry : state["media"]) media.push_back(entry["id"]);
    EXPECT_THAT(media, ::testing::ElementsAre("netflix", "primevideo", "disney", "ard", "zdf", "youtube", "twitch",
                                              "crunchyroll", "anilist", "v1", "x", "y"));
    // Only the newest 120 are sent: 500 - 120 = 380, so the first is T380.
    ASSERT_EQ(state["history"].size(), 120U);
    EXPECT_EQ(state["history"][0]["title"], "T380");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the text drops the seconds.
    EXPECT_EQ(state["history"][119]["duration_text"], "1 Std. 2 Min.");
    // A missing end time becomes "".
    EXPECT_EQ(state["history"][0]["ended_at"], "");
}

TEST_F(HandlerTest, APhoneThatHasTheStateGets304UntilTheStateChanges) {
    // The board holds the current published snapshot; each publish replaces it.
    SnapshotBoard board;
    const auto publish = [&board](bool running) {
        auto published = std::make_shared<PhoneSnapshot>();
        published->games = {{"abc", "Portal", "Steam", running}};
        board.publish(published);
        return board.current();
    };
    // poll sends the tag the phone last got, if any, as If-None-Match.
    const auto poll = [this](const PhoneSnapshot& current, const std::string& tag) {
        PhoneRequest request = with_session(get("/api/state"));
        if (!tag.empty()) request.headers.emplace_back("If-None-Match", tag);
        return handler.handle(request, current, NOW).response;
    };

    const PhoneResponse first = poll(*publish(false), "");
    const std::string tag = first.header("ETag");
    EXPECT_EQ(first.status, 200);
    // The tag is 16 hex digits in quotes.
    EXPECT_THAT(tag, ::testing::MatchesRegex("\"[0-9a-f]{16}\""));
    // Published again with the same content: same tag, no body.
    const PhoneResponse same = poll(*publish(false), tag);
    EXPECT_EQ(same.status, 304);
    EXPECT_EQ(same.body, "");
    EXPECT_EQ(same.header("ETag"), tag);
    // A game started: the full state with a new tag; an unknown tag always gets the body.
    const PhoneResponse changed = poll(*publish(true), tag);
    EXPECT_EQ(changed.status, 200);
    EXPECT_NE(changed.header("ETag"), tag);
    EXPECT_EQ(Json::parse(changed.body)["games"][0]["running"], true);
    // A tag the server never made gets the full state.
    EXPECT_EQ(poll(*board.current(), "\"0\"").status, 200);
    // Without a login the tag is no way in.
    PhoneRequest stranger = get("/api/state");
    stranger.headers.emplace_back("If-None-Match", changed.header("ETag"));
    // The login is checked first, so a matching tag answers nothing to a stranger.
    EXPECT_EQ(handler.handle(stranger, *board.current(), NOW).response.status, 401);
}

TEST_F(HandlerTest, ActionsTheSnapshotAnswersAreToldAtOnceTheOthersQueued) {
    // The fifth field says whether the entry can be started; g2 is running, g3 cannot be started.
    snapshot.games = {{"g1", "Portal", "Steam", false, true},
                      {"g2", "Celeste", "Epic", true, true},
                      {"g3", "Lost Disc", "", false, false}};
    snapshot.apps = {{"a1", "Notes", "Start", false, true}, {"a2", "Broken", "Start", false, false}};
    snapshot.online_games = {Json{{"id", "slope"}, {"name", "Slope"}, {"url", "https://slope.io/"}}};
    struct Case {
        Json body;
        int status;
        std::string outcome;  // "": a refusal
        std::string text;
        bool queued;
    };
    // What the snapshot settles is answered at once: already running, not running, nothing to
    // start, unknown id or action. Only a start or stop that can go ahead is queued and answered
    // 202 pending. The id " g1 " is trimmed before lookup, and an empty id with a known address
    // finds the online game.
    const std::vector<Case> cases = {
        {{{"action", "start_game"}, {"id", " g1 "}},
         202,
         "pending",
         "Spiel wird auf dem PC gestartet …",
         true},
        {{{"action", "stop_game"}, {"id", "g2"}}, 202, "pending", "Spiel wird auf dem PC gestoppt …", true},
        {{{"action", "start_game"}, {"id", "g2"}}, 200, "already_running", "Celeste läuft bereits", false},
        {{{"action", "stop_game"}, {"id", "g1"}}, 200, "not_running", "Portal läuft nicht", false},
        {{{"action", "start_game"}, {"id", "g3"}},
         409,
         "failed",
         "Lost Disc konnte nicht gestartet werden.\n\nKein Startziel gefunden",
         false},
        {{{"action", "start_game"}, {"id", "gone"}}, 400, "", "Spiel nicht gefunden", false},
        {{{"action", "start_app"}, {"id", "a1"}}, 202, "pending", "App wird auf dem PC gestartet …", true},
        {{{"action", "start_app"}, {"id", "a2"}},
         409,
         "failed",
         "Broken konnte nicht gestartet werden.\n\nKein Startziel gefunden",
         false},
        {{{"action", "start_app"}, {"id", "a"}}, 400, "", "App nicht gefunden", false},
        {{{"action", "start_online_pc"}, {"id", ""}, {"url", "https://slope.io/"}},
         202,
         "pending",
         "Online-Spiel wird auf dem PC gestartet …",
         true},
        {{{"action", "start_online_pc"}, {"id", "other"}}, 400, "", "Online-Spiel nicht gefunden", false},
        {{{"action", "start_online_pc"}, {"id", "crazygames-launcher"}},
         202,
         "pending",
         "CrazyGames wird auf dem PC gestartet …",
         true},
        {{{"action", "crazygames_pc"}}, 202, "pending", "CrazyGames wird auf dem PC gestartet …", true},
        {{{"action", "format_disk"}}, 400, "", "Aktion wird nicht unterstützt", false},
    };
    for (const Case& c : cases) {
        const PhoneExchange exchange = run(with_session(post("/api/action", c.body)));
        const Json answer = body(exchange);
        EXPECT_EQ(exchange.response.status, c.status) << c.body.dump();
        EXPECT_EQ(answer.value("outcome", ""), c.outcome) << c.body.dump();
        // A success carries its text as message, a failure as error.
        EXPECT_EQ(answer[c.status < 300 ? "message" : "error"], c.text) << c.body.dump();
        // Queued actions are handed back in the exchange for the server to post to the hub.
        EXPECT_EQ(exchange.actions.size(), c.queued ? 1U : 0U) << c.body.dump();
    }
    // Without a session nothing is run.
    EXPECT_EQ(run(post("/api/action", Json{{"action", "start_game"}, {"id", "g1"}})).response.status, 401);
}

// The hub's side of an action as a test drives it: each call's promise, kept until the test settles it.
struct ScriptedRunner {
    // Each call records its action and makes a promise; with answer set the promise is fulfilled
    // at once, with break_promise it is destroyed so the future reports a broken promise, and
    // otherwise it waits in promises until the test sets it.
    ActionRunner runner() {
        return [this](const PhoneAction& action) {
            // The runner is called from handler threads while the test reads count and settles
            // promises, so all of them go through the mutex.
            std::lock_guard lock(mutex);
            asked.push_back(action);
            promises.emplace_back();
            std::future<ActionResult> future = promises.back().get_future();
            if (answer) {
                promises.back().set_value(*answer);
            } else if (break_promise) {
                promises.pop_back();
            }
            return future;
        };
    }
    std::size_t count() {
        std::lock_guard lock(mutex);
        return asked.size();
    }
    std::optional<ActionResult> answer;  // set: every call answers at once
    bool break_promise = false;          // the result can never come
    std::mutex mutex;
    std::vector<PhoneAction> asked;
    // A list keeps each promise in place while later calls add theirs.
    std::list<std::promise<ActionResult>> promises;
};

TEST_F(HandlerTest, AnActionWaitsForTheHubsResultAndFallsBackToPendingInTime) {
    snapshot.games = {{"g1", "Portal", "Steam", false, true}};
    ScriptedRunner hub;
    HandlerConfig config;
    config.run_action = hub.runner();
    // How long the handler waits for the result before it answers pending.
    config.action_wait = std::chrono::milliseconds(50);
    const PhoneHandler waiting(access, config);
    const auto start = [&] {
        return waiting.handle(with_session(post("/api/action", Json{{"action", "start_game"}, {"id", "g1"}})),
                              snapshot, NOW);
    };
    struct Case {
        std::optional<ActionResult> answer;
        bool break_promise;
        int status;
        std::string outcome;
        std::string text;
    };
    // Results given in time are passed on: started 200, failed 409 with the hub's own text,
    // already running 200; no result within the wait, or a broken promise, gives 202 pending.
    const std::vector<Case> cases = {
        {ActionResult{Outcome::STARTED, {}}, false, 200, "started", "Portal wurde auf dem PC gestartet"},
        // The desktop's error box text reaches the phone as it is.
        {ActionResult{Outcome::FAILED, "Portal konnte nicht gestartet werden.\n\nDatei nicht gefunden"},
         false, 409, "failed", "Portal konnte nicht gestartet werden.\n\nDatei nicht gefunden"},
        // Started from the PC meanwhile: the window thread's own check.
        {ActionResult{Outcome::ALREADY_RUNNING, {}}, false, 200, "already_running", "Portal läuft bereits"},
        {std::nullopt, false, 202, "pending", "Spiel wird auf dem PC gestartet …"},
        {std::nullopt, true, 202, "pending", "Spiel wird auf dem PC gestartet …"},
    };
    for (const Case& c : cases) {
        hub.answer = c.answer;
        hub.break_promise = c.break_promise;
        const PhoneExchange exchange = start();
        const Json answer = body(exchange);
        EXPECT_EQ(exchange.response.status, c.status) << c.outcome;
        EXPECT_EQ(answer["outcome"], c.outcome);
        EXPECT_EQ(answer[c.status < 300 ? "message" : "error"], c.text);
        // The runner has the action: the server must not post it a second time.
        EXPECT_TRUE(exchange.actions.empty()) << c.outcome;
    }
    // The runner was called once per case.
    ASSERT_EQ(hub.count(), cases.size());
    EXPECT_EQ(hub.asked[0].kind, PhoneAction::Kind::START_GAME);
    EXPECT_EQ(hub.asked[0].id, "g1");
}

TEST_F(HandlerTest, OnlyAFewAnswersWaitForABusyWindowThread) {
    snapshot.games = {{"g1", "Portal", "Steam", false, true}};
    ScriptedRunner hub;
    HandlerConfig config;
    config.run_action = hub.runner();
    // A long wait keeps these calls waiting until the test settles them.
    config.action_wait = std::chrono::seconds(30);
    const PhoneHandler waiting(access, config);
    const PhoneRequest request =
        with_session(post("/api/action", Json{{"action", "start_game"}, {"id", "g1"}}));
    std::vector<std::future<PhoneExchange>> held;
    // Each call runs on its own thread and waits in the handler, holding one of the
    // MAX_WAITING_ACTIONS places.
    for (int i = 0; i < MAX_WAITING_ACTIONS; ++i)
        held.push_back(
            std::async(std::launch::async, [&] { return waiting.handle(request, snapshot, NOW); }));
    // All places are taken once the runner has seen that many calls.
    ASSERT_TRUE(test::wait_until([&] { return hub.count() == static_cast<std::size_t>(MAX_WAITING_ACTIONS); },
                                 std::chrono::seconds(20)));

    // One more answers "pending" at once and leaves its action to the server.
    const PhoneExchange extra = waiting.handle(request, snapshot, NOW);
    EXPECT_EQ(extra.response.status, 202);
    // It hands back its action for the server to post, and the runner is not called.
    EXPECT_EQ(extra.actions.size(), 1U);
    EXPECT_EQ(hub.count(), static_cast<std::size_t>(MAX_WAITING_ACTIONS));

    {
        // Settling every held promise lets the waiting calls finish with 200.
        std::lock_guard lock(hub.mutex);
        for (auto& promise : hub.promises)
            promise.set_value({Outcome::STARTED, {}});
    }
    for (auto& answer : held)
        EXPECT_EQ(answer.get().response.status, 200);
    // The places are free again.
    hub.answer = ActionResult{Outcome::STARTED, {}};
    // With the waiting calls returned, a new call gets a place again and waits for its result.
    EXPECT_EQ(waiting.handle(request, snapshot, NOW).response.status, 200);
}

TEST(PhonePages, TextsAreEscapedAndColoursFallBackToTheirDefaults) {
    // The login page's error text is HTML-escaped.
    EXPECT_THAT(render_login_page("<script>x</script>"), HasSubstr("&lt;script&gt;x&lt;/script&gt;"));
    // With no error given, no error element is drawn.
    EXPECT_THAT(render_login_page(), Not(HasSubstr("class=\"error\"")));
    PageColours colours = default_page_colours();
    colours[0] = "#102030";
    // A value that is not a colour; the page must still carry the default accent.
    colours[6] = "red;}body{display:none";
    const std::string page = render_phone_page(colours);
    EXPECT_THAT(page, HasSubstr("--bg:#102030;"));
    EXPECT_THAT(page, HasSubstr("--accent:#8b5cf6;"));
    // The background colour also goes into the browser's theme-color tag.
    EXPECT_THAT(page, HasSubstr("<meta name=\"theme-color\" content=\"#102030\">"));
    // No template marker is left unfilled.
    EXPECT_THAT(page, Not(HasSubstr("/*{{")));
    EXPECT_THAT(page, HasSubstr("function esc("));
}

// A text's every place gets it escaped; the scripts' data block gives it back unchanged and cannot be
// ended early by it. The pages keep none of their own places unfilled.
TEST(PhonePages, PageTextsFillEveryPlaceAndTheScriptsBlockSafely) {
    // One text with markup, quotes and an ampersand, and one plain text.
    static constexpr PageText TEXTS[] = {{"tricky", VOPA_TEXT("phone", "</script><b>\"A & B\"")},
                                         {"plain", VOPA_TEXT("phone", "Eins")}};
    // Each {{name}} is replaced by its escaped text, in attributes and content alike; {{other}},
    // which has no text, stays as it was.
    EXPECT_EQ(
        fill_page_texts("<p title=\"{{tricky}}\">{{tricky}}</p>{{plain}}{{other}}", TEXTS),
        "<p title=\"&lt;/script&gt;&lt;b&gt;&quot;A &amp; B&quot;\">&lt;/script&gt;&lt;b&gt;&quot;A &amp; "
        "B&quot;</p>Eins{{other}}");
    // The block is a JSON script element whose content holds no '<', so the text's "</script>"
    // cannot close it, yet it parses back to the original texts.
    const std::string block = page_texts_block("demo", TEXTS);
    const std::string open = "<script type=\"application/json\" id=\"demo\">";
    ASSERT_EQ(block.rfind(open, 0), 0u) << block;
    const std::string json =
        block.substr(open.size(), block.size() - open.size() - std::string("</script>").size());
    EXPECT_EQ(json.find('<'), std::string::npos) << json;
    EXPECT_EQ(Json::parse(json), (Json{{"tricky", "</script><b>\"A & B\""}, {"plain", "Eins"}}));
    // The markers other features fill (pairing, the screen section) stay.
    for (const std::string& page : {render_login_page(), render_phone_page(default_page_colours())}) {
        for (const PageText& text : texts::LOGIN_PAGE)
            EXPECT_THAT(page, Not(HasSubstr("{{" + std::string(text.name))));
        for (const PageText& text : texts::PHONE_PAGE)
            EXPECT_THAT(page, Not(HasSubstr("{{" + std::string(text.name))));
        EXPECT_THAT(page, Not(HasSubstr("{{texts}}")));
        EXPECT_THAT(page, HasSubstr("<html lang=\"de\">"));
    }
}

TEST(PhoneTokens, CodesAreSixDigitsAndTokensUrlSafe) {
    platform::OpenSslCrypto crypto;
    for (int i = 0; i < 50; ++i) {
        const std::string code = make_connection_code(crypto);
        // Exactly six characters, all digits.
        ASSERT_EQ(code.size(), 6U);
        EXPECT_EQ(code.find_first_not_of("0123456789"), std::string::npos);
        // The length fits 40 bytes in unpadded URL-safe base64: 40 × 4 / 3 = 53.3, rounded up to
        // 54.
        const std::string token = make_session_token(crypto, 40);
        EXPECT_EQ(token.size(), 54U);
        EXPECT_EQ(token.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
                  std::string::npos);
    }
    // The URL-safe form uses '-' and '_' for '+' and '/' and drops padding: the same two bytes
    // give "+/8=" in the standard form below.
    EXPECT_EQ(base64url("\xfb\xff"), "-_8");
    // RFC 4648's test vectors (the page policy's hashes are in this form).
    for (const auto& [plain, encoded] : std::vector<std::pair<std::string, std::string>>{
             {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}, {"\xfb\xff", "+/8="}}) {
        EXPECT_EQ(base64(plain), encoded) << plain;
    }
    // A negative or non-numeric Content-Length reads nothing, one too large to parse is capped at
    // BODY_LIMIT_BYTES, and a plain number is read as given.
    EXPECT_EQ(body_bytes_to_read(std::string("-1")), 0U);
    EXPECT_EQ(body_bytes_to_read(std::string("abc")), 0U);
    EXPECT_EQ(body_bytes_to_read(std::string("99999999999999999999999")), BODY_LIMIT_BYTES);
    EXPECT_EQ(body_bytes_to_read(std::string("12")), 12U);
}

}  // namespace
}  // namespace vopa::phone
