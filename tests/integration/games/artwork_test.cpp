// Cover pictures against local fakes of the Steam CDNs and SteamGridDB: the order of the sources, what
// is stored, bad answers, and the worker with its paced application on the window thread.
#include <filesystem>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "hub/foundation/base_settings.h"
#include "hub/foundation/constants.h"
#include "hub/foundation/paths.h"
#include "hub/games/ui/artwork_provider.h"
#include "hub/games/ui/cover_art.h"
#include "hub/pictures/pictures.h"
#include "hub/platform/fake/fake_environment.h"
#include "hub/platform/fake/fake_exe_icons.h"
#include "hub/platform/fake/fake_secret_protector.h"
#include "hub/platform/linux/openssl_crypto.h"
#include "hub/shell/qt_window_queue.h"
#include "hub/shell/ui_busy.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/qt_helpers.h"
#include "tests/support/temp_dir.h"

namespace vopa::games {
namespace {

namespace fs = std::filesystem;
using test::FakeAnswer;
using test::FakeHttpServer;

// The fake server answers the grids request only at this full target, so the provider must ask for
// static grids in exactly these two sizes with these filters for any grid to come back.
const std::string GRID_QUERY = "?dimensions=460x215,920x430&types=static&nsfw=false&humor=false";

// Encodes an image in memory in the given Qt format; when Qt has no writer for the format the save
// fails and the result is the empty string, which the format test below checks.
std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// The white top-left quarter gives every picture a known pattern, so scaling checks can tell where
// source pixels went; at 460 × 215 it covers columns 0 to 229 and rows 0 to 106.
QImage picture(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter(&image).fillRect(0, 0, width / 2, height / 2, Qt::white);
    return image;
}

// Built once at start-up, so every test serves and compares against the very same bytes, and
// byte-for-byte checks on stored covers can hold.
const std::string JPEG = encoded(picture(460, 215, Qt::darkBlue), "JPEG");
const std::string PNG = encoded(picture(460, 215, Qt::darkGreen), "PNG");
const std::string ICON_PNG = encoded(picture(32, 32, Qt::red), "PNG");

// Returns file names only, not paths; the error code swallows a missing folder, so tests can
// assert that nothing is stored before the art folder has been created.
std::vector<fs::path> files_in(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored))
        files.push_back(entry.path().filename());
    return files;
}

// Joins fake environment and icon services, OpenSSL crypto, three fake HTTP servers and a settings
// store in a temporary data folder, so covers are fetched and stored without any real network.
class Artwork : public ::testing::Test {
  protected:
    Artwork() {
        platform_.environment = std::make_unique<platform::FakeEnvironment>();
        platform_.crypto = std::make_unique<platform::OpenSslCrypto>();
        auto icons = std::make_unique<platform::FakeExeIcons>();
        // Keeps a raw pointer to the fake icons before ownership moves into the platform, so tests
        // can still seed icons and read which executables were asked.
        icons_ = icons.get();
        platform_.exe_icons = std::move(icons);
        // The icon fallback needs the executable to exist on disk; a two-byte stub is enough
        // because the fake icon service answers by path.
        test::write_file(exe_, "MZ");
    }

    // A provider is built for each call from the current settings; its origins are the two CDNs
    // and then SteamGridDB, and the tests below see the first CDN asked before the second.
    ArtworkProvider provider() const {
        return ArtworkProvider(settings_, art_folder_, {cdn1_.origin(), cdn2_.origin(), sgdb_.origin()},
                               platform_);
    }
    // A missing cover file reads as the empty text, which the fallback test uses to show that
    // nothing was stored before a fetch.
    std::string cover_bytes(const Game& game) const { return test::read_file(provider().cache_path(game)); }
    // The app id alone forms the CDN path, so tests vary it to get separate requests and separate
    // cache files.
    Game steam_game(std::string app_id = "620") const {
        return {.title = "Portal 2",
                .launcher = "Steam",
                .install_dir = "C:/Steam/Portal 2",
                .app_id = std::move(app_id)};
    }
    // The title holds a slash, a colon and a space, so the SteamGridDB search path shows how it
    // gets encoded; with_exe false leaves no executable, which cuts off the icon fallback.
    Game epic_game(bool with_exe = true) const {
        return {.title = "AC/DC: Live",
                .launcher = "Epic Games",
                .install_dir = "C:/Epic/ACDC",
                .exe_path = with_exe ? path_to_utf8(exe_) : ""};
    }
    // Changing the key in the live settings takes effect on the next provider() call, because each
    // call reads the settings anew.
    void set_key(const std::string& key) { settings_.set(STEAMGRIDDB_API_KEY, key); }

    test::TempDir temp_;
    FakeHttpServer cdn1_, cdn2_, sgdb_;
    platform::Platform platform_;
    platform::FakeExeIcons* icons_ = nullptr;
    platform::FakeSecretProtector secrets_;
    // The folder is built from temp_ and secrets_, so both must be declared above it; members are
    // constructed in declaration order.
    DataFolder folder_{temp_ / "VopaGameHub", secrets_};
    SettingsDefaults defaults_;
    SettingsStore store_{folder_, defaults_, *platform_.crypto};
    // Artwork starts switched on with an empty key, so SteamGridDB stays out of every test until
    // set_key gives a key.
    LiveSettings settings_{store_, Json{{"artwork_enabled", true}, {"steamgriddb_api_key", ""}}};
    std::shared_ptr<QtWindowQueue> window_ = QtWindowQueue::create();
    fs::path art_folder_ = folder_.path(ART_DIR);
    fs::path exe_ = temp_ / "games" / "acdc.exe";
};

TEST_F(Artwork, SteamHeaderFromTheSecondCdnIsConvertedToPng) {
    // Only the second CDN answers, and its path carries a different prefix from the first CDN's.
    cdn2_.answer("/store_item_assets/steam/apps/620/header.jpg",
                 {.content_type = "image/jpeg", .body = JPEG});
    const Game game = steam_game();
    EXPECT_EQ(provider().fetch(game), provider().cache_path(game));

    // The first CDN was asked exactly once and failed, which is what sent the provider on to the
    // second.
    EXPECT_EQ(cdn1_.seen_targets(), std::vector<std::string>{"/steam/apps/620/header.jpg"});
    const std::string stored = cover_bytes(game);
    // The JPEG answer is stored re-encoded as PNG, keeping its full 460 × 215 size.
    ASSERT_TRUE(stored.starts_with(pictures::PNG_SIGNATURE));
    const QImage cover = QImage::fromData(QByteArray::fromStdString(stored), "PNG");
    EXPECT_EQ(cover.size(), QSize(460, 215));
    // Only the cover itself lands in the art folder: no original JPEG and no temporary file.
    EXPECT_EQ(files_in(art_folder_), std::vector<fs::path>{provider().cache_path(game).filename()});

    // A cover once stored is used as it is.
    EXPECT_EQ(provider().fetch(game), provider().cache_path(game));
    // Two requests in all, one per CDN from the first fetch, so the second fetch used the stored
    // file and asked nothing.
    EXPECT_EQ(cdn1_.seen().size() + cdn2_.seen().size(), 2U);
}

TEST_F(Artwork, PngIsStoredByteForByte) {
    cdn1_.answer("/steam/apps/620/header.jpg", {.content_type = "image/png", .body = PNG});
    const Game game = steam_game();
    EXPECT_FALSE(provider().fetch(game).empty());
    // A PNG answer is stored unchanged rather than decoded and encoded again.
    EXPECT_EQ(cover_bytes(game), PNG);
    EXPECT_EQ(files_in(art_folder_).size(), 1U);  // nothing beside the cover
    // Once the first CDN delivered, the second is never asked.
    EXPECT_TRUE(cdn2_.seen().empty());
}

TEST_F(Artwork, BadPictureAnswersLeaveTheGlyphAndNoFile) {
    // Both CDNs serve the same bad answer, so neither can rescue the fetch: an error status, HTML
    // sent as an image, a cut-off JPEG and PNG, 50 MB after a valid PNG signature, and an empty
    // body.
    const std::vector<std::pair<const char*, FakeAnswer>> cases = {
        {"not found", {.status = 404, .body = "missing"}},
        {"error page as a picture",
         {.content_type = "image/jpeg", .body = "<html><body>Error 503</body></html>"}},
        {"truncated JPEG", {.content_type = "image/jpeg", .body = JPEG.substr(0, JPEG.size() / 3)}},
        {"truncated PNG", {.content_type = "image/png", .body = PNG.substr(0, PNG.size() / 2)}},
        {"50 MB body",
         {.content_type = "image/png",
          .body = std::string(pictures::PNG_SIGNATURE) + std::string(50 * 1024 * 1024, '\0')}},
        {"empty body", {.content_type = "image/jpeg", .body = ""}},
    };
    for (const auto& [name, answer] : cases) {
        SCOPED_TRACE(name);
        // Every fetch asks the first CDN once, so the count grows by one per round and each case
        // gets its own app id (100, 101, …), never reusing another case's answer or cache file.
        const Game game = steam_game(std::to_string(cdn1_.seen().size() + 100));
        cdn1_.answer("/steam/apps/" + game.app_id + "/header.jpg", answer);
        cdn2_.answer("/store_item_assets/steam/apps/" + game.app_id + "/header.jpg", answer);
        EXPECT_TRUE(provider().fetch(game).empty());
        // A failed fetch leaves neither a partial nor a temporary file in the art folder.
        EXPECT_TRUE(files_in(art_folder_).empty());
    }
}

TEST_F(Artwork, SteamGridDbSearchesByTitleAndPrefersAPngOrJpegGrid) {
    // The blanks around the key are trimmed before use, as the Authorization header checked below
    // shows.
    set_key("  secret-key ");
    sgdb_.answer(
        "/api/v2/search/autocomplete/AC/DC%3A%20Live",
        {.content_type = "application/json", .body = R"({"success":true,"data":[{"id":42},{"id":7}]})"});
    sgdb_.answer("/api/v2/grids/game/42" + GRID_QUERY,
                 {.content_type = "application/json",
                  .body = R"({"data":[{"mime":"image/webp","url":")" + sgdb_.origin() +
                          R"(/g1.webp"},{"mime":"image/png","url":")" + sgdb_.origin() + R"(/g2.png"}]})"});
    sgdb_.answer("/g2.png", {.content_type = "image/png", .body = PNG});

    const Game game = epic_game();
    EXPECT_EQ(provider().fetch(game), provider().cache_path(game));
    EXPECT_EQ(cover_bytes(game), PNG);
    // SteamGridDB delivered, so the executable icon was never asked for.
    EXPECT_TRUE(icons_->asked().empty());
    EXPECT_TRUE(cdn1_.seen().empty());  // not a Steam game

    const auto seen = sgdb_.seen();
    // Three requests: the search, the grid list and the picture download, in that order.
    ASSERT_EQ(seen.size(), 3U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(seen[i].headers.find("Authorization")->second, "Bearer secret-key");
        EXPECT_EQ(seen[i].headers.find("User-Agent")->second, "VopaGameHub/1.0.0");
    }
    EXPECT_EQ(seen[2].target, "/g2.png");
    // The picture download carries the User-Agent but not the key, so the API key goes only to the
    // two API requests.
    EXPECT_EQ(seen[2].headers.count("Authorization"), 0U);  // the picture host never sees the key
    EXPECT_EQ(seen[2].headers.find("User-Agent")->second, "VopaGameHub/1.0.0");
}

TEST(ChooseGridPicture, FirstSupportedGridElseTheFirst) {
    // Each case pairs a grid list with the expected URL: a supported type wins over an earlier
    // unsupported one, mime case is ignored, an empty mime with a URL ending in .JPG and a query
    // still counts, else the first grid is taken; an empty url falls back to thumb; no URL, an
    // empty list or a non-list give nothing.
    const std::vector<std::pair<const char*, std::optional<std::string>>> cases = {
        {R"([{"mime":"image/webp","url":"a.webp"},{"mime":"image/png","url":"b"}])", "b"},
        {R"([{"mime":"image/webp","url":"a.webp"},{"mime":"","url":"https://x/B.JPG?v=2"}])",
         "https://x/B.JPG?v=2"},
        {R"([{"mime":"IMAGE/JPEG","url":"a"}])", "a"},
        {R"([{"mime":"image/webp","url":"a.webp"},{"mime":"image/gif","url":"b.gif"}])", "a.webp"},
        {R"([{"mime":"image/png","url":"","thumb":"t.png"}])", "t.png"},
        {R"([{"mime":"image/png"}])", std::nullopt},
        {R"([])", std::nullopt},
        {R"({"url":"a.png"})", std::nullopt},
    };
    for (const auto& [grids, expected] : cases)
        EXPECT_EQ(choose_grid_picture(Json::parse(grids)), expected) << grids;
}

TEST_F(Artwork, FallsBackToTheExecutableIconThenToNothing) {
    // The fake icon service answers for the stub executable with a small PNG.
    icons_->icons[exe_] = platform::to_bytes(ICON_PNG);

    // No key: straight to the icon.
    const Game game = epic_game();
    // With no key and no Steam app id, the fetch goes straight to the executable's icon, and the
    // icon bytes become the cover.
    EXPECT_EQ(provider().fetch(game), provider().cache_path(game));
    EXPECT_EQ(cover_bytes(game), ICON_PNG);
    EXPECT_TRUE(sgdb_.seen().empty());

    // A search without hits falls through to the icon too.
    set_key("k");
    sgdb_.answer("/api/v2/search/autocomplete/Other",
                 {.content_type = "application/json", .body = R"({"data":[]})"});
    Game other = epic_game();
    other.title = "Other";
    // No cover file exists for this title before its fetch.
    EXPECT_EQ(cover_bytes(other), "");
    // The search returns an empty hit list, so the SteamGridDB step ends and the icon is used
    // instead.
    EXPECT_FALSE(provider().fetch(other).empty());
    EXPECT_EQ(cover_bytes(other), ICON_PNG);

    // No executable: the glyph stays.
    set_key("");
    Game without_exe = epic_game(false);
    without_exe.title = "No Exe";
    // With no key and no executable every source is exhausted and the result is empty.
    EXPECT_TRUE(provider().fetch(without_exe).empty());
    // The icon service was asked twice, once per game that has an executable; the game without one
    // asks nothing.
    EXPECT_EQ(icons_->asked().size(), 2U);
}

TEST_F(Artwork, BadSteamGridDbAnswersEndTheStepQuietly) {
    // Every case fetches a game without an executable, so the icon fallback cannot hide a failed
    // SteamGridDB step.
    set_key("k");
    const std::string search = "/api/v2/search/autocomplete/AC/DC%3A%20Live";
    const std::string grids = "/api/v2/grids/game/42" + GRID_QUERY;
    const std::string hit = R"({"data":[{"id":42}]})";
    struct Case {
        const char* name;
        std::string search_body;
        std::string grids_body;
    };
    // Each case breaks one step: the search's shape, its hit id, its JSON, the grid list's shape,
    // an empty grid list, or a grid whose type no decoder supports.
    const std::vector<Case> cases = {
        {"search without data", R"({"success":false})", ""},
        {"search data not a list", R"({"data":{"id":42}})", ""},
        {"hit without id", R"({"data":[{"name":"x"}]})", ""},
        {"search not JSON", "<html>", ""},
        {"grids without data", hit, R"({"errors":["x"]})"},
        {"no grids", hit, R"({"data":[]})"},
        {"grid of unknown mime", hit,
         R"({"data":[{"mime":"image/x-unknown","url":")" + sgdb_.origin() + R"(/g.bin"}]})"},
    };
    // With no supported grid the first one is taken, so this garbage body gets downloaded and must
    // fail to decode, leaving nothing stored.
    sgdb_.answer("/g.bin", {.content_type = "image/x-unknown", .body = "\x01\x02garbage"});
    for (const Case& item : cases) {
        SCOPED_TRACE(item.name);
        // The same targets get new answers in each round, replacing the previous case's.
        sgdb_.answer(search, {.content_type = "application/json", .body = item.search_body});
        sgdb_.answer(grids, {.content_type = "application/json", .body = item.grids_body});
        EXPECT_TRUE(provider().fetch(epic_game(false)).empty());
        EXPECT_TRUE(files_in(art_folder_).empty());
    }
}

TEST_F(Artwork, SwitchedOffShowsNoCoverButKeepsTheFiles) {
    cdn1_.answer("/steam/apps/620/header.jpg", {.content_type = "image/png", .body = PNG});
    const Game game = steam_game();
    ASSERT_FALSE(provider().fetch(game).empty());

    // Switching artwork off does not delete the cover stored by the fetch above.
    settings_.set(ARTWORK_ENABLED, false);
    // With artwork off the fetch returns empty even though the cover file is on disk.
    EXPECT_TRUE(provider().fetch(game).empty());
    UiBusy busy;
    CoverArt art(nullptr, settings_, busy, window_, std::make_shared<const ArtworkProvider>(provider()));
    // The uid is the cache file's stem, the key under which CoverArt holds each cover.
    const std::string uid = provider().cache_path(game).stem().string();
    // While switched off, bind shows nothing and queues no request for the worker.
    EXPECT_EQ(art.bind(uid, game), nullptr);
    EXPECT_EQ(art.pending_count(), 0U);
    EXPECT_TRUE(fs::exists(provider().cache_path(game)));

    settings_.set(ARTWORK_ENABLED, true);
    // Switched on again, bind returns the stored cover at once, without waiting for the worker.
    const QPixmap* shown = art.bind(uid, game);
    ASSERT_NE(shown, nullptr);
    // Shrinking by a factor of 3 rounds up: 460 / 3 gives 154 and 215 / 3 gives 72.
    EXPECT_EQ(shown->size(), QSize(154, 72));  // 460 × 215 keeps every third pixel
}

TEST_F(Artwork, TheWorkerAsksOncePerGameAndAnswersAreAppliedTwoAtATime) {
    std::vector<Game> games;
    // Three Steam games, each with its own JPEG header on the first CDN.
    for (const char* id : {"10", "20", "30"}) {
        games.push_back(steam_game(id));
        cdn1_.answer(std::string("/steam/apps/") + id + "/header.jpg",
                     {.content_type = "image/jpeg", .body = JPEG});
    }
    UiBusy busy;
    CoverArt art(nullptr, settings_, busy, window_, std::make_shared<const ArtworkProvider>(provider()));
    std::vector<std::string> arrived;
    // The callback records every uid whose cover was applied, so the count can be checked against
    // the number of games.
    art.set_on_cover([&arrived](const std::string& uid) { arrived.push_back(uid); });
    const auto uid = [this](const Game& game) { return provider().cache_path(game).stem().string(); };

    // Asked again while pending (typing in the search field re-renders the list): still one request.
    for (int round = 0; round < 3; ++round) {
        for (const Game& game : games)
            EXPECT_EQ(art.bind(uid(game), game), nullptr);
    }
    // Nine binds over three rounds still leave three pending requests: binding a uid that is
    // already pending adds nothing.
    EXPECT_EQ(art.pending_count(), 3U);

    std::size_t taken = 0;
    ASSERT_TRUE(test::wait_until([&] {
        // Each call applies at most ANSWERS_PER_POLL answers; the loop sums them until all three
        // games are done.
        const std::size_t now = art.take_answers();
        EXPECT_LE(now, CoverArt::ANSWERS_PER_POLL);
        taken += now;
        return taken == games.size();
    }));
    // One request per game, so the repeated binds caused no further downloads.
    EXPECT_EQ(cdn1_.seen().size(), games.size());
    EXPECT_EQ(art.pending_count(), 0U);
    EXPECT_EQ(arrived.size(), games.size());
    for (const Game& game : games)
        EXPECT_NE(art.image(uid(game)), nullptr);
}

TEST_F(Artwork, PollingWaitsWhileTheWindowIsBusy) {
    cdn1_.answer("/steam/apps/620/header.jpg", {.content_type = "image/png", .body = PNG});
    UiBusy busy;
    CoverArt art(nullptr, settings_, busy, window_, std::make_shared<const ArtworkProvider>(provider()));
    const Game game = steam_game();
    const std::string uid = provider().cache_path(game).stem().string();
    // The window is marked busy before polling starts, so the first poll already meets a busy
    // window.
    busy.set(true);
    art.start_polling();
    art.bind(uid, game);
    // The worker still downloads and stores the file while the window is busy.
    ASSERT_TRUE(test::wait_until([&] { return fs::exists(provider().cache_path(game)); }));
    // For 700 ms the stored cover is not applied while the window stays busy; wait_until returns
    // false on timeout.
    EXPECT_FALSE(test::wait_until([&] { return art.image(uid) != nullptr; }, 700));
    busy.set(false);
    // Once the window is free, a following poll applies the cover within 2 s.
    EXPECT_TRUE(test::wait_until([&] { return art.image(uid) != nullptr; }, 2000));
}

TEST(PhotoForPath, ShrinksByWholeFactorsAndNeverEnlarges) {
    test::TempDir temp;
    // The smallest whole factor that fits the box is used: 460 × 215 needs 3, giving 154 × 72; 164
    // × 82 and 32 × 32 already fit and stay as they are; 165 × 10 needs 2, giving 83 × 5 (165 / 2
    // rounded up); 256 × 256 in the app icon box needs 4, giving 64 × 64.
    const std::vector<std::tuple<QSize, QSize, QSize>> cases = {
        {{460, 215}, pictures::COVER_BOX, {154, 72}},   {{164, 82}, pictures::COVER_BOX, {164, 82}},
        {{32, 32}, pictures::COVER_BOX, {32, 32}},      {{165, 10}, pictures::COVER_BOX, {83, 5}},
        {{256, 256}, pictures::APP_ICON_BOX, {64, 64}},
    };
    for (const auto& [size, box, expected] : cases) {
        const fs::path file = temp / "p.png";
        picture(size.width(), size.height(), Qt::blue).save(QString::fromStdString(file.string()), "PNG");
        EXPECT_EQ(pictures::photo_for_path(file, box).size(), expected)
            << size.width() << "x" << size.height();
    }
    // Every n-th pixel: the white top-left quarter ends where the subsampling says.
    const fs::path file = temp / "q.png";
    picture(460, 215, Qt::black).save(QString::fromStdString(file.string()), "PNG");
    // Without a box argument the 460 × 215 picture shrinks by a factor of 3, as the pixel mapping
    // below shows.
    const QImage shrunk = pictures::photo_for_path(file);
    // 76 × 3 = 228 and 35 × 3 = 105 lie within the white block (columns below 230, rows below
    // 107); 77 × 3 = 231 and 36 × 3 = 108 lie outside it.
    EXPECT_EQ(shrunk.pixel(76, 35), qRgb(255, 255, 255));  // source (228, 105)
    EXPECT_EQ(shrunk.pixel(77, 36), qRgb(0, 0, 0));        // source (231, 108)
    // A missing file gives a null image instead of an error.
    EXPECT_TRUE(pictures::photo_for_path(temp / "missing.png").isNull());
    // A file that starts like a PNG but holds no valid image also decodes to a null image.
    test::write_file(temp / "broken.png", "\x89PNG\r\n\x1a\nbroken");
    EXPECT_TRUE(pictures::photo_for_path(temp / "broken.png").isNull());
}

}  // namespace
}  // namespace vopa::games

namespace vopa::games {
namespace {

TEST(StoreAsPng, ConvertsEveryPictureFormatTheServicesUse) {
    test::TempDir temp;
    // These are the formats the services deliver; each must come out as a PNG of unchanged size.
    for (const char* format : {"JPEG", "WEBP", "BMP"}) {
        SCOPED_TRACE(format);
        const std::string bytes = encoded(picture(92, 43, Qt::magenta), format);
        // An empty encoding means Qt lacks the plugin for that format, which would make the
        // conversion check meaningless.
        ASSERT_FALSE(bytes.empty()) << "no Qt image plugin for " << format;
        const std::filesystem::path target = temp / (std::string(format) + ".png");
        ASSERT_TRUE(pictures::store_as_png(bytes, target));
        const std::string stored = test::read_file(target);
        EXPECT_TRUE(stored.starts_with(pictures::PNG_SIGNATURE));
        EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(stored), "PNG").size(), QSize(92, 43));
    }
    // Exactly the three target files remain, so no temporary file is left behind by the
    // conversion.
    EXPECT_EQ(files_in(temp.path()).size(), 3U);  // no temporary files left
}

}  // namespace
}  // namespace vopa::games
