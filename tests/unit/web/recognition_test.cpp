// Recognition against pages served on 127.0.0.1: portal games named from their slugs, the general game
// test, covers resolved after redirects, media kinds, the order of a new entry's stored fields, and pages
// that are huge, endless, slow, binary or declare a charset the hub cannot read.
#include "hub/web/recognition.h"

#include <atomic>
#include <thread>

#include <httplib.h>

#include <gtest/gtest.h>

#include "hub/platform/platform.h"
#include "hub/web/web_link.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/free_port.h"

namespace vopa::web {
namespace {

using test::FakeAnswer;
using test::FakeHttpServer;

// The keys of an item in the order the library file stores them.
std::vector<std::string> stored_keys(const WebItem& item) {
    const Json stored = web_item_to_json(item);
    std::vector<std::string> keys;
    for (const auto& [key, value] : stored.items())
        keys.push_back(key);
    return keys;
}

class RecognitionTest : public ::testing::Test {
  protected:
    platform::Platform platform = platform::make_platform();
    FakeHttpServer server;
    Recognizer recognizer{PortalSite::from_origin(server.origin()), *platform.crypto,
                          [](const std::string& url) { return fetch_page(url); }};

    std::string html(const std::string& head, const std::string& body = "") {
        return "<html><head>" + head + "</head><body>" + body + "</body></html>";
    }
};

TEST_F(RecognitionTest, PortalGameWithoutPageIsNamedFromItsSlug) {
    const auto game = recognizer.detect_online_game(server.origin() + "/game/space-waves-x7q");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->name, "Space Waves");
    EXPECT_EQ(game->source, "CrazyGames");
    EXPECT_EQ(game->kind, "online_game");
    EXPECT_EQ(game->url, server.origin() + "/game/space-waves-x7q");
    EXPECT_EQ(game->play_url, game->url);
    EXPECT_EQ(game->cover_url, "");
    EXPECT_EQ(game->description, "Online-Spiel von CrazyGames, direkt im Vopa Fullscreen Player.");
    const std::string id = game->id.value();
    EXPECT_EQ(id, "user-" + platform::hex(platform.crypto->sha1("crazygames|space-waves-x7q")).substr(0, 16));
    EXPECT_EQ(stored_keys(*game),
              (std::vector<std::string>{"id", "name", "url", "play_url", "description", "source", "cover_url",
                                        "kind", "saved_at", "user_added"}));
}

TEST_F(RecognitionTest, GeneralGameTestNeedsWordsAndAPlayer) {
    const std::string head =
        "<title>Tower Crash - Free Online Game</title><meta property='og:site_name' content='Arcade Hall'>";
    server.answer("/plain", {.content_type = "text/html", .body = html(head)});
    server.answer("/player", {.content_type = "text/html", .body = html(head, "<canvas></canvas>")});
    // "localhost" is not the portal (which lives on 127.0.0.1 here).
    const std::string site = "http://localhost:" + server.origin().substr(server.origin().rfind(':') + 1);
    EXPECT_FALSE(recognizer.detect_online_game(site + "/plain"));
    const auto game = recognizer.detect_online_game(site + "/player");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->name, "Tower Crash - Free Online Game");
    EXPECT_EQ(game->source, "Arcade Hall");
}

TEST_F(RecognitionTest, CoverResolvesAgainstTheFinalAddressAndForeignSchemesAreDropped) {
    server.answer("/old", {.status = 302,
                           .content_type = "text/html",
                           .body = "",
                           .headers = {{"Location", "/new/page.html"}}});
    server.answer(
        "/new/page.html",
        {.content_type = "text/html",
         .body = html("<meta property='og:image' content='img/cover.png'><title>A play game page</title>",
                      "<iframe></iframe>")});
    const auto game = recognizer.detect_online_game(server.origin() + "/old");
    ASSERT_TRUE(game);
    EXPECT_EQ(game->url, server.origin() + "/new/page.html");
    EXPECT_EQ(game->cover_url, server.origin() + "/new/img/cover.png");

    for (const char* cover : {"javascript:alert(1)", "file:///etc/passwd", "data:image/png;base64,AA"}) {
        server.answer("/media",
                      {.content_type = "text/html",
                       .body = html(std::string("<meta property='og:image' content='") + cover + "'>")});
        const auto site = recognizer.detect_media_site(server.origin() + "/media");
        ASSERT_TRUE(site);
        EXPECT_EQ(site->cover_url, "") << cover;
    }
}

TEST_F(RecognitionTest, MediaKindsAndNames) {
    server.answer("/anime", {.content_type = "text/html",
                             .body = html("<meta property='og:title' content='Season 2 - AniWorld'>"
                                          "<meta property='og:site_name' content='AniWorld'>"
                                          "<meta name='description' content='Anime   im Stream'>")});
    const auto anime = recognizer.detect_media_site(server.origin() + "/anime");
    ASSERT_TRUE(anime);
    EXPECT_EQ(anime->kind, "anime");
    EXPECT_EQ(anime->name, "Season 2");
    EXPECT_EQ(anime->source, "AniWorld");
    EXPECT_EQ(anime->description, "Anime im Stream");
    EXPECT_EQ(stored_keys(*anime),
              (std::vector<std::string>{"id", "name", "url", "kind", "source", "description", "cover_url",
                                        "saved_at", "user_added"}));
    const auto forced =
        recognizer.detect_media_site(server.origin() + "/anime", "Movie", "My List - AniWorld");
    EXPECT_EQ(forced->kind, "movie");
    EXPECT_EQ(forced->name, "My List");

    const auto unreachable = recognizer.detect_media_site("http://127.0.0.1:1/x");
    ASSERT_TRUE(unreachable);
    EXPECT_EQ(unreachable->name, "127");
    EXPECT_EQ(unreachable->kind, "media");
    EXPECT_EQ(unreachable->description, "Eigene Streaming-/Medienseite, im Vopa Game Hub gespeichert.");
}

TEST_F(RecognitionTest, LinksThatAreNotWebLinksSendNothing) {
    for (const char* link : {"file:///etc/passwd", "data:text/html,<title>x</title>", "javascript:alert(1)",
                             "http://user:pw@127.0.0.1/", "ftp://127.0.0.1/"}) {
        EXPECT_FALSE(recognizer.detect_online_game(link)) << link;
        EXPECT_FALSE(recognizer.detect_media_site(link)) << link;
    }
    EXPECT_TRUE(server.seen().empty());
}

TEST_F(RecognitionTest, BinaryPagesAndUnknownCharsetsGiveNoMetadata) {
    server.answer("/binary",
                  {.content_type = "image/png", .body = std::string("\x89PNG\r\n\x1a\n\0\0\0", 11)});
    server.answer("/sjis",
                  {.content_type = "text/html; charset=shift_jis", .body = html("<title>Spiel</title>")});
    server.answer("/latin", {.content_type = "text/html; charset=ISO-8859-1",
                             .body = html("<title>M\xfcnchen</title>")});
    EXPECT_TRUE(fetch_page(server.origin() + "/binary").metadata.meta.empty());
    EXPECT_EQ(fetch_page(server.origin() + "/sjis").metadata.title, "");
    EXPECT_EQ(fetch_page(server.origin() + "/latin").metadata.title, "München");
}

// A server that streams without end, or one byte at a time and slowly.
class StreamingServer {
  public:
    StreamingServer() {
        server_.Get("/endless", [](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/html", [](std::size_t, httplib::DataSink& sink) {
                static const std::string start = "<html><head><title>Endless</title></head><body>";
                static const std::string filler(16 * 1024, 'x');
                thread_local bool started = false;
                if (!started) {
                    started = true;
                    return sink.write(start.data(), start.size());
                }
                return sink.write(filler.data(), filler.size());
            });
        });
        // Takes the request and never answers while the test runs.
        server_.Get("/silent", [this](const httplib::Request&, httplib::Response& response) {
            while (!stopping_)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            response.set_content("", "text/html");
        });
        server_.Get("/drip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_chunked_content_provider("text/html", [this](std::size_t, httplib::DataSink& sink) {
                if (stopping_) return false;
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                return sink.write("<", 1);
            });
        });
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~StreamingServer() {
        stopping_ = true;
        server_.stop();
        thread_.join();
    }
    std::string origin() const { return "http://127.0.0.1:" + std::to_string(port_); }

  private:
    httplib::Server server_;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

TEST(PageFetch, EndlessPagesStopAtTheCapAndDripFedPagesAtTheTimeLimit) {
    StreamingServer server;
    const FetchedPage endless = fetch_page(server.origin() + "/endless");
    EXPECT_EQ(endless.metadata.title, "Endless");
    const FetchedPage drip = fetch_page(server.origin() + "/drip", {}, std::chrono::seconds(1));
    EXPECT_TRUE(drip.metadata.meta.empty());
    EXPECT_EQ(drip.final_url, server.origin() + "/drip");
}

TEST(LinkFailures, GamesOnAddressesWithPortsAreRecognisedAndPagesThatDidNotLoadSaySoInsteadOfAVerdict) {
    platform::Platform platform = platform::make_platform();
    FakeHttpServer pages;
    StreamingServer streaming;
    const std::string head = "<title>Tower Crash - Free Online Game</title>";
    pages.answer("/arcade/tower",
                 {.content_type = "text/html",
                  .body = "<html><head>" + head + "</head><body><canvas></canvas></body></html>"});
    pages.answer("/article",
                 {.content_type = "text/html", .body = "<html><head><title>Weather</title></head></html>"});
    pages.answer("/gone", {.status = 410,
                           .content_type = "text/html",
                           .body = "<html><head>" + head + "</head><body><canvas></canvas></body></html>"});
    // No portal on these hosts; a short limit so the silent server times out quickly.
    const Recognizer recognizer{
        PortalSite::from_origin("https://portal.example"), *platform.crypto,
        [](const std::string& url) { return fetch_page(url, {}, std::chrono::milliseconds(400)); }};

    const std::string port = pages.origin().substr(pages.origin().rfind(':') + 1);
    for (const std::string& link :
         {pages.origin() + "/arcade/tower", "HTTP://127.0.0.1:" + port + "/arcade/tower",
          "http://localhost:" + port + "/arcade/tower"}) {
        std::string failure = "left over";
        const auto game = recognizer.detect_online_game(link, &failure);
        ASSERT_TRUE(game) << link;
        EXPECT_EQ(game->name, "Tower Crash - Free Online Game");
        EXPECT_EQ(game->url, normalize_http_url(link));
        EXPECT_EQ(failure, "") << link;
    }

    const std::pair<std::string, std::string> cases[] = {
        {pages.origin() + "/article", ""},  // loaded, just not a game
        {pages.origin() + "/missing", "Seite nicht geladen: HTTP 404"},
        {pages.origin() + "/gone", "Seite nicht geladen: HTTP 410"},
        {"http://127.0.0.1:" + std::to_string(test::free_loopback_port()) + "/",
         "Seite nicht geladen: Server nicht erreichbar"},
        {streaming.origin() + "/silent", "Seite nicht geladen: keine Antwort innerhalb der Zeitgrenze"},
    };
    for (const auto& [link, expected] : cases) {
        std::string failure;
        EXPECT_FALSE(recognizer.detect_online_game(link, &failure)) << link;
        EXPECT_EQ(failure, expected) << link;
    }
}

}  // namespace
}  // namespace vopa::web
