// Trusted phones and pairing without sockets: the device list and its check, the pairing book's
// limits and one-time values, the three routes through the phone companion's routing table, and the
// QR matrix.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/pairing/device_names.h"
#include "hub/pairing/pairing_book.h"
#include "hub/pairing/pairing_routes.h"
#include "hub/pairing/qr_code.h"
#include "hub/pairing/trusted_devices.h"
#include "hub/phone/phone_handler.h"
#include "hub/phone/phone_http.h"
#include "hub/platform/linux/openssl_crypto.h"

namespace vopa::pairing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One fixed clock in seconds, so the expiry and rate-limit tests can compute exact times.
constexpr double NOW = 1'700'000'000;
constexpr const char* PIXEL_CHROME =
    "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.6099.144 "
    "Mobile Safari/537.36";
constexpr const char* IPHONE_SAFARI =
    "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
    "Version/17.2 Mobile/15E148 Safari/604.1";

// The name is "device · browser"; a browser's own token wins over the generic token that the same
// user agent also carries.
TEST(DeviceNames, TheUserAgentNamesTheDeviceAndItsBrowser) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {PIXEL_CHROME, "Pixel 8 · Chrome"},
        {IPHONE_SAFARI, "iPhone · Safari"},
        {"Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
         "CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1",
         "iPhone · Chrome"},
        {"Mozilla/5.0 (iPad; CPU OS 16_6 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) FxiOS/120.0 "
         "Mobile/15E148 Safari/605.1.15",
         "iPad · Firefox"},
        {"Mozilla/5.0 (Linux; Android 13; SM-S911B) AppleWebKit/537.36 (KHTML, like Gecko) "
         "SamsungBrowser/23.0 "
         "Chrome/115.0.0.0 Mobile Safari/537.36",
         "SM-S911B · Samsung Internet"},
        // A web view names its build; a reduced user agent names no model ("K").
        {"Mozilla/5.0 (Linux; Android 9; SM-G960F Build/PPR1.180610.011; wv) AppleWebKit/537.36 (KHTML, like "
         "Gecko) Version/4.0 Chrome/74.0.3729.157 Mobile Safari/537.36",
         "SM-G960F · Chrome"},
        {"Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile "
         "Safari/537.36",
         "Android-Handy · Chrome"},
        {"Mozilla/5.0 (Android 14; Mobile; rv:121.0) Gecko/121.0 Firefox/121.0", "Android-Handy · Firefox"},
        {"Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
         "Safari/537.36 Edg/120.0.0.0",
         "Windows-PC · Edge"},
        {"", "Handy"},
        {"curl/8.5.0", "Handy"},
        // Whatever a phone claims is plain text: controls and bidirectional overrides go.
        {"Mozilla/5.0 (Linux; Android 14; <b>\u202Eevil\x01</b>) Chrome/1", "<b>evil</b> · Chrome"},
    };
    // Each user agent must give exactly its expected name.
    for (const auto& [agent, name] : cases)
        EXPECT_EQ(device_name_from_user_agent(agent), name) << agent;
}

TEST(DeviceNames, CleaningDropsControlsAndBadBytesAndCutsAtTheLimit) {
    // Whitespace and control runs collapse to a single space and the ends are trimmed.
    EXPECT_EQ(clean_device_name("  Mias\t\tHandy\r\n "), "Mias Handy");
    // DEL, a C1 control, a stray byte and a cut-off multi-byte sequence are removed, which leaves
    // just the letters.
    EXPECT_EQ(clean_device_name("A\x7f\xc2\x85"
                                "B\xff\xc3"
                                "C"),
              "ABC");
    // A name made only of controls and separators cleans to an empty string.
    EXPECT_EQ(clean_device_name("\n\x01 \u2029"), "");
    const std::string long_name(70, 'x');
    // The default limit is 64 characters; npos as the limit keeps the full length.
    EXPECT_EQ(clean_device_name(long_name), std::string(64, 'x'));
    EXPECT_EQ(clean_device_name(long_name, std::string::npos), long_name);
    // 63 x's plus " y" are cut at 64 to 63 x's and a space, then the trailing space is trimmed.
    EXPECT_EQ(clean_device_name(std::string(63, 'x') + " y"), std::string(63, 'x'))
        << "no space left at the end";
}

// Hex SHA-256 of a token, which is the form the device list stores instead of the token.
std::string sha256_hex(const platform::Crypto& crypto, std::string_view text) {
    return platform::hex(crypto.sha256(text));
}

// Each TrustedDevices made here reads its clock from iso and seconds, so a test can move time by
// changing them; saves counts every save callback.
struct DevicesTest : ::testing::Test {
    TrustedDevices make(Json stored = Json::array()) {
        return TrustedDevices(crypto, DeviceClock{[this] { return iso; }, [this] { return seconds; }},
                              std::move(stored), [this] { ++saves; });
    }

    platform::OpenSslCrypto crypto;
    std::string iso = "2026-12-15T20:00:00+01:00";
    double seconds = NOW;
    // Atomic because the thread test below saves from several threads.
    std::atomic<int> saves{0};
};

// add saves once per call and returns a 12-hex-digit id; the stored record keeps the token's hash
// and the creation time, never the token.
TEST_F(DevicesTest, AddedDevicesKeepOnlyTheHashAndTheCheckFindsTheirName) {
    TrustedDevices devices = make();
    const std::string id = devices.add("token-a", "Mias Handy");
    devices.add("token-b", "");
    EXPECT_EQ(saves, 2);

    const Json stored = devices.stored();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0]["id"], id);
    EXPECT_THAT(id, ::testing::MatchesRegex("[0-9a-f]{12}"));
    EXPECT_EQ(stored[0]["token_hash"], sha256_hex(crypto, "token-a"));
    EXPECT_EQ(stored[0]["created"], iso);
    // An empty name is replaced by "Handy".
    EXPECT_EQ(stored[1]["name"], "Handy");
    EXPECT_THAT(stored.dump(), Not(HasSubstr("token-a")));

    EXPECT_EQ(devices.check("token-a")->name, "Mias Handy");
    EXPECT_EQ(devices.check("token-b")->name, "Handy");
    // check matches the token exactly: empty, unknown, extra space and other case are all
    // rejected.
    for (const char* wrong : {"", "token-c", "token-a ", "TOKEN-A"})
        EXPECT_FALSE(devices.check(wrong)) << wrong;
}

// The cut counts characters, not bytes, so a two-byte letter is never split.
TEST_F(DevicesTest, NamesAreCutToSixtyFourCharactersNeverInsideOne) {
    TrustedDevices devices = make();
    std::string name = "Handy-Code • ";
    for (int i = 0; i < 70; ++i)
        name += "ä";
    devices.add("t", name);
    const std::string stored = devices.devices().at(0).name;
    EXPECT_EQ(stored, cut_to_characters(name, 64));
    // "Handy-Code • " is 13 characters, leaving 64 − 13 = 51 letters of two bytes each.
    EXPECT_EQ(stored.size(), std::string("Handy-Code • ").size() + 51 * 2);
}

// A rename is cleaned like a new name, saved once, and seen by the next check.
TEST_F(DevicesTest, ARenameIsStoredCleanedAndFoundByTheNextCheck) {
    TrustedDevices devices = make();
    const std::string id = devices.add("token-a", "Pixel 8 · Chrome");
    const int saved = saves;
    EXPECT_TRUE(devices.rename(id, "  Mias\nPixel "));
    EXPECT_EQ(saves, saved + 1);
    EXPECT_EQ(devices.stored()[0]["name"], "Mias Pixel");
    EXPECT_EQ(devices.check("token-a")->name, "Mias Pixel");
    // A name that cleans to nothing is refused, and so is an unknown id; neither changes the
    // stored name.
    EXPECT_FALSE(devices.rename(id, " \t\x01")) << "nothing left to name it";
    EXPECT_FALSE(devices.rename("unknown", "Tablet"));
    EXPECT_EQ(devices.devices().at(0).name, "Mias Pixel");
}

TEST_F(DevicesTest, TheTwentyFirstDeviceDropsTheOldestAndJunkGoesOnlyWhenOneIsAdded) {
    // Of the six entries, only the last has an id, a name and a string token_hash, so it alone
    // counts as a device.
    const Json junk =
        Json::array({"junk", 5, nullptr, Json{{"name", "ohne Hash"}}, Json{{"token_hash", 7}},
                     Json{{"id", "old"}, {"name", "Alt"}, {"token_hash", sha256_hex(crypto, "again")}}});
    TrustedDevices devices = make(junk);
    EXPECT_EQ(devices.count(), 1u);
    EXPECT_EQ(devices.check("again")->name, "Alt");
    // stored() returns the raw list unchanged until an add rewrites it.
    EXPECT_EQ(devices.stored().size(), 6u) << "junk stays while nothing is added";

    // Pairing the same token again replaces its record.
    devices.add("again", "Neu");
    // The repeated token replaces its record, and this rewrite also drops the junk.
    EXPECT_EQ(devices.stored().size(), 1u);
    EXPECT_EQ(devices.check("again")->name, "Neu");

    // Twenty more adds make 21 records, so the oldest, the re-paired "again", is dropped to keep
    // 20.
    for (int i = 0; i < 20; ++i)
        devices.add("token-" + std::to_string(i), "Gerät " + std::to_string(i));
    const std::vector<TrustedDevice> list = devices.devices();
    ASSERT_EQ(list.size(), 20u);
    EXPECT_EQ(list.front().name, "Gerät 0");
    EXPECT_EQ(list.back().name, "Gerät 19");
    EXPECT_FALSE(devices.check("again"));

    // A stored value that is no list at all reads as an empty one.
    EXPECT_EQ(make(Json{{"x", 1}}).count(), 0u);
}

// The first check after adding saves; later checks update last_used in memory and save again only
// once an hour has passed since the last save.
TEST_F(DevicesTest, LastUseIsNotedAtEveryCheckAndSavedAtMostHourly) {
    TrustedDevices devices = make();
    const std::string id = devices.add("token", "Handy");
    saves = 0;
    iso = "2026-12-15T20:05:00+01:00";
    ASSERT_TRUE(devices.check("token"));
    EXPECT_EQ(saves, 1);
    iso = "2026-12-15T20:30:00+01:00";
    // 1500 s (25 minutes) after the saved check, the new time is only held in memory.
    seconds += 1500;
    ASSERT_TRUE(devices.check("token"));
    EXPECT_EQ(saves, 1) << "within the hour nothing is saved";
    EXPECT_EQ(devices.devices().at(0).last_used, iso) << "but the list knows";
    // Now 3700 s have passed since the last save, more than an hour, so a check saves again.
    seconds += 2200;
    ASSERT_TRUE(devices.check("token"));
    EXPECT_EQ(saves, 2);
    // remove succeeds once, and the removed token no longer checks.
    EXPECT_TRUE(devices.remove(id));
    EXPECT_FALSE(devices.remove(id));
    EXPECT_FALSE(devices.check("token"));
}

// devices is declared first, so it exists before book is built with a reference to it.
struct BookTest : DevicesTest {
    TrustedDevices devices = make();
    PairingBook book{devices};
};

// Five requests are accepted; each has a 24-character id and a six-digit code.
TEST_F(BookTest, TheSixthRequestOfAClientWithinAMinuteIsRefused) {
    for (int i = 0; i < 5; ++i) {
        const auto requested = book.request("10.0.0.5", NOW + i);
        ASSERT_FALSE(requested.too_many) << i;
        EXPECT_EQ(requested.id.size(), 24u);
        EXPECT_THAT(requested.code, ::testing::MatchesRegex("[0-9]{6}"));
    }
    EXPECT_TRUE(book.request("10.0.0.5", NOW + 10).too_many);
    EXPECT_FALSE(book.request("10.0.0.6", NOW + 10).too_many) << "other clients have their own count";
    EXPECT_TRUE(book.request("10.0.0.5", NOW + 59.5).too_many);
    // The minute has passed, but the five pending requests still block a sixth.
    EXPECT_TRUE(book.request("10.0.0.5", NOW + 60.5).too_many) << "five of its requests are still pending";
    // Once the five requests have outlived REQUEST_LIFETIME_S, the client may ask again.
    EXPECT_FALSE(book.request("10.0.0.5", NOW + REQUEST_LIFETIME_S + 1).too_many) << "they expired";
}

// A swarm of addresses (a whole IPv6 /64 is one client) cannot fill the book: it holds a bounded
// number of pending requests, and a trusted phone's check stays quick meanwhile.
TEST_F(BookTest, PendingRequestsAreBoundedPerClientGroupAndOverall) {
    std::size_t accepted = 0;
    for (int i = 0; i < 500; ++i) {
        char address[64];
        std::snprintf(address, sizeof address, "2001:db8:1:2::%x", i + 1);
        // client_group maps all 500 addresses in this one /64 to the same key, so only
        // PENDING_PER_CLIENT get through.
        accepted += book.request(phone::client_group(address), NOW).too_many ? 0 : 1;
    }
    EXPECT_EQ(accepted, PENDING_PER_CLIENT) << "one /64 is one client";
    for (int i = 0; i < 500; ++i)
        book.request("10.1." + std::to_string(i / 250) + "." + std::to_string(i % 250), NOW);
    EXPECT_EQ(book.pending_count(), MAX_PENDING_REQUESTS);
}

// The request is named at creation; the trailing newline is cleaned away before the device is
// stored.
TEST_F(BookTest, AnApprovedRequestHandsItsTokenOutOnceThenIsGone) {
    const auto requested = book.request("192.168.1.7", NOW, "Pixel 8 · Chrome\n");
    auto status = book.status(requested.id, NOW + 10.7);
    EXPECT_EQ(status.kind, PairingBook::Status::PENDING);
    // 300 − 10.7 = 289.3 seconds are left, reported as the whole number 289.
    EXPECT_EQ(status.seconds, 289);

    EXPECT_FALSE(book.approve("", NOW + 20));
    // The wrong code is picked to differ from the real one, so this approve must fail.
    EXPECT_FALSE(book.approve(requested.code == "000000" ? "000001" : "000000", NOW + 20));
    EXPECT_EQ(devices.count(), 0u);
    ASSERT_TRUE(book.approve(requested.code, NOW + 20));
    // An approved request's code cannot approve again.
    EXPECT_FALSE(book.approve(requested.code, NOW + 21)) << "one code pairs one phone";
    ASSERT_EQ(devices.count(), 1u);
    EXPECT_EQ(devices.devices()[0].name, "Pixel 8 · Chrome");

    status = book.status(requested.id, NOW + 30);
    ASSERT_EQ(status.kind, PairingBook::Status::PAIRED);
    // A PAIRED status carries the 54-character device token that check accepts; the next status
    // call already answers GONE.
    EXPECT_EQ(status.token.size(), 54u);
    EXPECT_EQ(devices.check(status.token).value_or(phone::KnownDevice{}).name, "Pixel 8 · Chrome");
    EXPECT_EQ(book.status(requested.id, NOW + 31).kind, PairingBook::Status::GONE);
    EXPECT_EQ(book.status("unknown", NOW).kind, PairingBook::Status::GONE);
}

// The request is pending at 299 s; at 301 s it can no longer be approved and is gone from the
// book.
TEST_F(BookTest, RequestsExpireAfterFiveMinutesAndTheirCodeNoLongerApproves) {
    const auto requested = book.request("192.168.1.7", NOW);
    EXPECT_EQ(book.status(requested.id, NOW + 299).kind, PairingBook::Status::PENDING);
    EXPECT_FALSE(book.approve(requested.code, NOW + 301));
    EXPECT_EQ(book.status(requested.id, NOW + 301).kind, PairingBook::Status::GONE);
    EXPECT_EQ(book.pending_count(), 0u);
    EXPECT_EQ(devices.count(), 0u);
}

// A QR token pairs one device, reports it through the on_qr_used callback with its name, and is
// then spent.
TEST_F(BookTest, AQrTokenWorksOnceAndOnlyForThreeMinutes) {
    std::vector<std::pair<std::string, std::string>> used;  // what the QR window would be told
    book.on_qr_used(
        [&used](const std::string& token, const std::string& name) { used.emplace_back(token, name); });
    const std::string token = book.make_qr_token(NOW);
    EXPECT_EQ(token.size(), 38u);
    const auto device = book.redeem_qr_token(token, NOW + 5, "iPhone · Safari");
    ASSERT_TRUE(device);
    EXPECT_EQ(devices.check(*device).value_or(phone::KnownDevice{}).name, "iPhone · Safari");
    // A second redeem of the same token fails and adds no device.
    EXPECT_FALSE(book.redeem_qr_token(token, NOW + 6, "Other"));
    EXPECT_EQ(used, (std::vector<std::pair<std::string, std::string>>{{token, "iPhone · Safari"}}));

    const std::string late = book.make_qr_token(NOW);
    // A token is refused at exactly 180 s, and an empty token is refused as well.
    EXPECT_FALSE(book.redeem_qr_token(late, NOW + 180));
    EXPECT_FALSE(book.redeem_qr_token("", NOW));
    EXPECT_EQ(devices.count(), 1u);
    EXPECT_EQ(used.size(), 1u) << "refused links tell nothing";
}

// Four threads each pair ten phones by QR (40 adds in all) and make requests, while checks run on
// the same list.
TEST_F(BookTest, HandlerThreadsPairingWhileTheWindowChecksKeepTheListWhole) {
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t] {
            for (int i = 0; i < 10; ++i) {
                const std::string token = book.make_qr_token(NOW);
                const auto device = book.redeem_qr_token(token, NOW + 1);
                if (device) devices.check(*device);
                book.request("10.0.0." + std::to_string(t), NOW + i * 61);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    // Despite the concurrent adds, the list ends at its limit of 20.
    EXPECT_EQ(devices.count(), 20u);
}

// The routes as the phone companion's routing table serves them.
struct RoutesTest : BookTest {
    // access.renew() gives the access a connection code; the handler checks cookies against
    // devices.
    RoutesTest() {
        access.renew();
        // The aliasing shared_ptr points at book but owns nothing, so the routes use the fixture's
        // book and never delete it.
        handler = std::make_unique<phone::PhoneHandler>(
            access,
            phone::HandlerConfig{{}, [this](std::string_view cookie) { return devices.check(cookie); }},
            pairing_routes(
                [this] { return std::shared_ptr<PairingBook>(std::shared_ptr<PairingBook>(), &book); }));
    }
    // Every request gets a LAN Host header, and a POST also gets a JSON content type.
    phone::PhoneRequest request(const std::string& method, const std::string& path,
                                const std::string& peer = "192.168.1.20") const {
        phone::PhoneRequest r;
        r.method = method;
        r.path = path;
        r.peer = peer;
        r.headers.emplace_back("Host", "192.168.1.5:8767");
        if (method == "POST") r.headers.emplace_back("Content-Type", "application/json");
        return r;
    }
    PhoneExchange run(const phone::PhoneRequest& r, double now = NOW) {
        return handler->handle(r, snapshot, now);
    }
    static Json body(const PhoneExchange& e) { return Json::parse(e.response.body); }
    // Takes the cookie value between the first '=' and the first ';' of Set-Cookie.
    static std::string trusted_value(const PhoneExchange& e) {
        const std::string cookie = e.response.header("Set-Cookie");
        const std::size_t start = cookie.find('=') + 1;
        return cookie.substr(start, cookie.find(';') - start);
    }

    phone::PhoneAccess access{crypto};
    phone::PhoneSnapshot snapshot;
    std::unique_ptr<phone::PhoneHandler> handler;
};

// A phone asks for pairing, polls its status, the PC approves the code, and the next poll sets the
// trusted cookie.
TEST_F(RoutesTest, PhoneCodePairingFromRequestToATrustedPhonePage) {
    phone::PhoneRequest ask = request("POST", "/api/pair/request");
    ask.headers.emplace_back("User-Agent", PIXEL_CHROME);
    const PhoneExchange requested = run(ask);
    ASSERT_EQ(requested.response.status, 200);
    const Json answer = body(requested);
    EXPECT_EQ(answer["ok"], true);
    EXPECT_EQ(answer["expires"], 300);

    phone::PhoneRequest status = request("GET", "/api/pair/status");
    status.query.emplace("id", answer["request_id"].get<std::string>());
    // At NOW + 2 the answer shows 300 − 2 = 298 seconds left.
    EXPECT_EQ(body(run(status, NOW + 2)), (Json{{"ok", true}, {"pending", true}, {"expires", 298}}));

    ASSERT_TRUE(book.approve(answer["code"].get<std::string>(), NOW + 3));
    const PhoneExchange paired = run(status, NOW + 4);
    EXPECT_EQ(body(paired), (Json{{"ok", true}, {"paired", true}}));
    const std::string cookie = paired.response.header("Set-Cookie");
    EXPECT_THAT(cookie, HasSubstr("VopaHubTrusted="));
    // Max-Age 315360000 is 3650 days; without HTTPS the cookie is not marked Secure.
    EXPECT_THAT(cookie, HasSubstr("; Path=/; Max-Age=315360000; HttpOnly; SameSite=Strict"));
    EXPECT_THAT(cookie, Not(HasSubstr("Secure")));
    EXPECT_EQ(devices.devices().at(0).name, "Pixel 8 · Chrome");

    const PhoneExchange again = run(status, NOW + 5);
    // The pairing token is handed out once, so a later poll gets 410.
    EXPECT_EQ(again.response.status, 410);
    EXPECT_EQ(body(again)["error"], "Kopplung abgelaufen");

    // The cookie logs the phone in, also after a new connection code; after revoking it does not.
    phone::PhoneRequest state = request("GET", "/api/state");
    state.headers.emplace_back("Cookie", "VopaHubTrusted=" + trusted_value(paired));
    // A renewed connection code does not affect the trusted cookie.
    access.renew();
    EXPECT_EQ(run(state).response.status, 200);
    EXPECT_TRUE(run(state).login.trusted_device);
    devices.clear();
    // After the device list is cleared, the same cookie is refused with 401.
    EXPECT_EQ(run(state).response.status, 401);
}

// Five requests from one peer succeed, and the sixth gets 429 with a text for the user.
TEST_F(RoutesTest, TheSixthRequestGets429AndUnknownIdsGet410) {
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(run(request("POST", "/api/pair/request")).response.status, 200);
    const PhoneExchange refused = run(request("POST", "/api/pair/request"));
    EXPECT_EQ(refused.response.status, 429);
    EXPECT_EQ(body(refused)["error"], "Zu viele Kopplungsanfragen. Bitte kurz warten.");
    // Requests through the tunnel count per phone, by the address the tunnel names.
    phone::PhoneRequest tunnelled = request("POST", "/api/pair/request", "127.0.0.1");
    // From loopback, the tunnel's client-address header decides which client is counted, so this
    // new address still gets 200.
    tunnelled.headers.emplace_back("CF-Connecting-IP", "203.0.113.9");
    EXPECT_EQ(run(tunnelled).response.status, 200);

    // An empty or unknown request id gets 410.
    for (const char* id : {"", "nope"}) {
        phone::PhoneRequest status = request("GET", "/api/pair/status");
        status.query.emplace("id", id);
        EXPECT_EQ(run(status).response.status, 410) << id;
    }
}

// The forwarded protocol is given in upper case and still counts as HTTPS, so the cookie is marked
// Secure.
TEST_F(RoutesTest, AQrLinkSetsTheCookieOnceThenShowsTheLoginPageWith410) {
    const std::string token = book.make_qr_token(NOW);
    phone::PhoneRequest link = request("GET", "/pair");
    link.query.emplace("token", token);
    link.headers.emplace_back("X-Forwarded-Proto", "HTTPS");
    link.headers.emplace_back("User-Agent", IPHONE_SAFARI);
    const PhoneExchange first = run(link, NOW + 1);
    // The redirect to "/" has an empty body; no-referrer tells the browser to send no Referer from
    // this response, which carries the token in its URL.
    EXPECT_EQ(first.response.status, 302);
    EXPECT_EQ(first.response.header("Location"), "/");
    EXPECT_EQ(first.response.header("Referrer-Policy"), "no-referrer");
    EXPECT_THAT(first.response.header("Set-Cookie"), HasSubstr("; Secure"));
    EXPECT_TRUE(first.response.body.empty());
    EXPECT_EQ(devices.check(trusted_value(first)).value_or(phone::KnownDevice{}).name, "iPhone · Safari");

    // The spent token gets a 410 HTML login page whose template placeholders are all filled in.
    const PhoneExchange second = run(link, NOW + 2);
    EXPECT_EQ(second.response.status, 410);
    EXPECT_EQ(second.response.header("Content-Type"), "text/html; charset=utf-8");
    EXPECT_THAT(second.response.body, HasSubstr("Der QR-Code ist abgelaufen. Erzeuge am PC einen neuen."));
    EXPECT_THAT(second.response.body, HasSubstr("📱 Code auf diesem Handy anzeigen"));
    EXPECT_THAT(second.response.body, Not(HasSubstr("{{pairing")));
}

// A public address gets 403 on all three routes, and no request is added to the book.
TEST_F(RoutesTest, PublicPeersAreRefusedBeforeAnythingIsCounted) {
    for (const auto& [method, path] : std::vector<std::pair<std::string, std::string>>{
             {"POST", "/api/pair/request"}, {"GET", "/api/pair/status"}, {"GET", "/pair"}}) {
        const PhoneExchange refused = run(request(method, path, "8.8.8.8"));
        EXPECT_EQ(refused.response.status, 403) << path;
        EXPECT_EQ(body(refused)["error"], "Zugriff nicht erlaubt") << path;
    }
    EXPECT_EQ(book.pending_count(), 0u);
}

TEST(QrCode, AKnownLinkGivesTheSmallestVersionMWithItsQuietZone) {
    // A home-network link with its 38-character token is 76 bytes: version 5 at level M (37 × 37
    // modules; version 4 holds 62 bytes), plus 4 light modules on each side.
    const std::string link =
        "http://192.168.178.20:8767/pair?token=" + std::string(23, 'A') + "bcdefghijklmn-_";
    // The link's length must stay at 76 bytes for the version checks below to hold.
    ASSERT_EQ(link.size(), 76u);
    const QrResult result = encode_qr(link);
    ASSERT_TRUE(result.ok) << result.error;
    const QrMatrix& m = result.matrix;
    // 37 modules plus 4 light modules on each side give 45.
    EXPECT_EQ(m.size, 37 + 8);
    // Each edge's first QR_QUIET_ZONE rows and columns must be light.
    for (int i = 0; i < m.size; ++i) {
        for (int edge = 0; edge < QR_QUIET_ZONE; ++edge) {
            EXPECT_FALSE(m.at(i, edge));
            EXPECT_FALSE(m.at(edge, i));
            EXPECT_FALSE(m.at(i, m.size - 1 - edge));
            EXPECT_FALSE(m.at(m.size - 1 - edge, i));
        }
    }
    // The finder pattern's dark ring in the top-left corner, right after the quiet zone.
    for (int i = 0; i < 7; ++i) {
        EXPECT_TRUE(m.at(4 + i, 4));
        EXPECT_TRUE(m.at(4, 4 + i));
    }
    // One module in is the light ring, and two modules in starts the dark 3 × 3 center.
    EXPECT_FALSE(m.at(5, 5));
    EXPECT_TRUE(m.at(6, 6));
    // Version 1 holds 14 bytes at level M.
    EXPECT_EQ(encode_qr("http://x.de/ab").matrix.size, 21 + 8);
    // One byte more than the 14 that version 1 holds moves to version 2, which is 25 modules wide.
    EXPECT_EQ(encode_qr("http://x.de/abc").matrix.size, 25 + 8);
}

}  // namespace
}  // namespace vopa::pairing
