// The discover and media pages in a real main window (offscreen) over a fake platform, recognising
// pages served on 127.0.0.1: pasted game links become cards with covers, the media form, the removes
// and their questions, the mini-game catalogue, bad links and files, and long libraries.
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "hub/games/ui/games_module.h"
#include "hub/i18n/translator.h"
#include "hub/minigames/ui/minigames_feature.h"
#include "hub/web/ui/save_prompt.h"
#include "hub/web/ui/web_feature.h"
#include "hub/web/ui/web_module.h"
#include "hub/web/ui/web_pages.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/fake_http_server.h"
#include "tests/support/games_hub_fixture.h"
#include "tests/support/language_check.h"
#include "tests/support/qt_helpers.h"

namespace vopa::web {
namespace {

using test::FakeAnswer;
using test::FakeHttpServer;
using test::wait_until;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Encodes a solid image of the given size as PNG through an in-memory buffer, so the fake server
// can serve covers of a chosen shape: wide, upright or square.
std::string png_bytes(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

// A minimal page around the given head and body; the tests put the title and meta tags that
// recognition reads into the head.
std::string html(const std::string& head, const std::string& body = "") {
    return "<html><head>" + head + "</head><body>" + body + "</body></html>";
}

// A hub over a fake platform plus a local HTTP server; nothing runs until start(), which each test
// calls after registering the server's answers.
struct WebPagesTest : ::testing::Test {
    test::GamesHubFixture f;
    FakeHttpServer server;
    std::shared_ptr<WebFeature> feature;
    // Initialised from f, which is declared above and so already constructed.
    test::FakeDialogs* dialogs = &f.fake_dialogs();
    // Set by start(); find, all and pages() can be used only after it.
    GameHub* hub = nullptr;

    // "localhost" rather than 127.0.0.1, which the guarded portal's rules would claim.
    std::string site() const { return "http://localhost:" + server.origin().substr(server.origin().rfind(':') + 1); }

    // The order matters: the catalogue and the fixture are installed before the web feature, and
    // settings and the library file are written before the hub is made, so its first load reads
    // them; an empty library string leaves no file at all.
    void start(const std::string& library = "", const std::string& language = "de") {
        minigames::add_minigame_catalogue(f.composition);
        f.install();
        feature = install_web_feature(f.composition, *f.watch);
        f.write_settings(Json{{"setup_complete", true}, {"scan_permission", false}, {"language", language}});
        if (!library.empty()) test::write_file(f.folder->path(WEB_FILE), library);
        hub = &f.make_hub();
        ASSERT_TRUE(hub->start());
        // The games page's first load tells its outcome on the status line; after that the line is ours.
        ASSERT_TRUE(wait_until([&] { return hub->status_var().get() != "Bereit"; }));
        // pages() dereferences this pointer, so it is checked before any test uses it.
        ASSERT_NE(feature->pages(), nullptr);
    }
    WebPages& pages() { return *feature->pages(); }
    template <typename T = QWidget>
    T* find(const char* name) {
        // Searches only under the page currently shown, so a widget of another page is not found;
        // returns null when absent.
        return hub->page()->findChild<T*>(name);
    }
    template <typename T = QWidget>
    std::vector<T*> all(const char* name) {
        // The tests index these results and read the first match as the first card on the page.
        const auto found = hub->page()->findChildren<T*>(name);
        return {found.begin(), found.end()};
    }
    std::vector<std::string> texts_of(const char* name) {
        std::vector<std::string> result;
        for (QLabel* label : all<QLabel>(name))
            result.push_back(label->text().toStdString());
        return result;
    }
    // Reads the library file afresh from disk; with exceptions off the parser gives a discarded
    // value for a missing or broken file instead of throwing.
    Json stored() {
        std::ifstream file(f.folder->path(WEB_FILE));
        return Json::parse(file, nullptr, false);
    }
    // Title suffix, site name, picture and canvas make the page recognisable as a game: the card
    // takes the whole title as its name and the site name as its source, and a relative cover path
    // is resolved against the page's address.
    void serve_game(const std::string& path, const std::string& title, const std::string& cover) {
        server.answer(path, {.content_type = "text/html",
                             .body = html("<title>" + title + " - Play Free Online Game</title>"
                                          "<meta property='og:site_name' content='Arcade Hall'>"
                                          "<meta property='og:image' content='" + cover + "'>",
                                          "<canvas></canvas>")});
    }
};

TEST_F(WebPagesTest, PastedGameLinkBecomesACardWithItsCoverAndAnHtmlCoverKeepsThePlaceholder) {
    // 800 by 300, far wider than a card's picture area, to check that the picture is made to fill
    // it.
    server.answer("/cover.png", {.content_type = "image/png", .body = png_bytes(800, 300)});
    // An address answering with HTML, used as a cover below: the card showing it must keep its
    // placeholder.
    server.answer("/not-a-picture", {.content_type = "text/html", .body = html("<title>Oops</title>")});
    serve_game("/games/tower-crash", "Tower Crash", "/cover.png");
    // One stored game whose cover address is that HTML page.
    start(Json::array({{{"kind", "online_game"}, {"id", "old-game"}, {"name", "Old Game"},
                        {"url", site() + "/old"}, {"cover_url", site() + "/not-a-picture"}, {"user_added", true}}})
              .dump());
    hub->show_page(web::DISCOVER_PAGE);
    ASSERT_THAT(texts_of("online_name"), ElementsAre("Old Game"));

    // The spaces and the newline around the link are trimmed on paste.
    QApplication::clipboard()->setText(QString::fromStdString("  " + site() + "/games/tower-crash \n"));
    find<QPushButton>("online_link_paste")->click();
    auto* field = find<QLineEdit>("online_link");
    EXPECT_EQ(field->text().toStdString(), site() + "/games/tower-crash");
    // Focus can only be checked while the offscreen window is active.
    EXPECT_TRUE(field->hasFocus() || !hub->isActiveWindow());
    // The button starts the recognition at once, without waiting for the pause.
    find<QPushButton>("online_link_detect")->click();
    auto* button = find<QPushButton>("online_link_detect");
    // While the run lasts the button is disabled and shows the working text, and the status line
    // names the link.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(button->text().toStdString(), "Erkenne …");
    EXPECT_EQ(hub->status_var().get(), "Online-Spiel wird erkannt: " + site() + "/games/tower-crash");

    ASSERT_TRUE(wait_until([&] { return texts_of("online_name").size() == 2; }));
    // The new card follows the stored one and carries the page's full title.
    EXPECT_THAT(texts_of("online_name"), ElementsAre("Old Game", "Tower Crash - Play Free Online Game"));
    EXPECT_EQ(hub->status_var().get(), "Online Game gespeichert: Tower Crash - Play Free Online Game • Arcade Hall");
    // A successful save clears the field and enables the button again.
    EXPECT_TRUE(find<QLineEdit>("online_link")->text().isEmpty());
    EXPECT_TRUE(find<QPushButton>("online_link_detect")->isEnabled());
    const Json library = stored();
    ASSERT_EQ(library.size(), 2u);
    EXPECT_EQ(library[1]["kind"], "online_game");
    // The relative og:image path has been resolved against the page's address.
    EXPECT_EQ(library[1]["cover_url"], site() + "/cover.png");

    // The covers are fetched one after the other: once the new one shows, the HTML answer was handled.
    QLabel* cover = nullptr;
    ASSERT_TRUE(wait_until([&] {
        const auto covers = all<QLabel>("online_cover");
        cover = covers.size() == 2 ? covers[1] : nullptr;
        return cover != nullptr && cover->property("has_cover").toBool();
    }));
    // The wide picture fills the whole picture area of the card, not a small part of it.
    EXPECT_EQ(cover->pixmap().size(), cover->contentsRect().size());
    EXPECT_GT(cover->width(), 390);
    // The cover is cached in the art folder under web_ plus the entry's id.
    EXPECT_TRUE(std::filesystem::exists(f.folder->path(ART_DIR) / ("web_" + library[1]["id"].get<std::string>() + ".png")));
    QLabel* old_cover = all<QLabel>("online_cover")[0];
    // The HTML answer leaves the placeholder glyph and writes no file.
    EXPECT_FALSE(old_cover->property("has_cover").toBool());
    EXPECT_EQ(old_cover->text().toStdString(), "🎮");
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(ART_DIR) / "web_old-game.png"));

    // A cached cover shows at once on the next build, without another request.
    const std::size_t requests = server.seen().size();
    // Leaving and returning rebuilds the page's cards.
    hub->show_page(games::GAMES_PAGE);
    hub->show_page(web::DISCOVER_PAGE);
    EXPECT_TRUE(all<QLabel>("online_cover")[1]->property("has_cover").toBool());
    // The cached cover needs no request; the HTML cover has no cached file and so is asked for
    // again, as the last request seen.
    ASSERT_TRUE(wait_until([&] { return server.seen().size() > requests; }));  // only the HTML cover again
    EXPECT_EQ(server.seen().back().target, "/not-a-picture");
}

TEST_F(WebPagesTest, BadLinksWarnAndPagesThatAreNoGameAreReported) {
    server.answer("/article", {.content_type = "text/html", .body = html("<title>Weather today</title>")});
    start();
    hub->show_page(web::DISCOVER_PAGE);
    auto* field = find<QLineEdit>("online_link");
    // The three non-http inputs and the blank one each raise the same warning.
    for (const char* bad : {"not a link", "file:///etc/passwd", "javascript:alert(1)", "   "}) {
        field->setText(bad);
        find<QPushButton>("online_link_detect")->click();
    }
    EXPECT_EQ(dialogs->warnings(),
              std::vector<std::string>(4, "Bitte einen gültigen http/https-Link einfügen."));
    // None of them starts a recognition.
    EXPECT_FALSE(pages().online_link_working());

    // An empty clipboard says so and leaves the field alone.
    field->setText("kept");
    QApplication::clipboard()->clear();
    find<QPushButton>("online_link_paste")->click();
    EXPECT_EQ(hub->status_var().get(), "Zwischenablage enthält keinen Link");
    EXPECT_EQ(field->text().toStdString(), "kept");
    // Pasted text that is no http(s) link goes into the field to be corrected, and the status line says why
    // nothing happens.
    QApplication::clipboard()->setText("ftp://files.example/game.zip");
    find<QPushButton>("online_link_paste")->click();
    EXPECT_EQ(hub->status_var().get(),
              "Das Eingefügte ist kein http/https-Link – nur solche Links können erkannt werden.");
    EXPECT_EQ(field->text().toStdString(), "ftp://files.example/game.zip");
    // Nothing starts for the pasted ftp link either.
    EXPECT_FALSE(pages().online_link_working());

    // A page that does not load says what failed instead of judging it.
    field->setText(QString::fromStdString(site() + "/missing"));
    find<QPushButton>("online_link_detect")->click();
    ASSERT_TRUE(wait_until([&] { return !pages().online_link_working(); }));
    // A path the fake server has no answer for comes back as HTTP 404, told on the status line and
    // in an info dialog.
    EXPECT_EQ(hub->status_var().get(), "Seite nicht geladen: HTTP 404");
    EXPECT_THAT(dialogs->infos(), ElementsAre("Seite nicht geladen: HTTP 404"));
    // Forgets the recorded dialogs, so the next check sees only the next info.
    dialogs->shown.clear();

    // A page with only a title and no game hints loads but is not judged a game.
    field->setText(QString::fromStdString(site() + "/article"));
    find<QPushButton>("online_link_detect")->click();
    ASSERT_TRUE(wait_until([&] { return !pages().online_link_working(); }));
    const std::string not_a_game =
        "Dieser Link wurde nicht eindeutig als Online-Spiel erkannt. Normale Webseiten werden nicht automatisch "
        "als Spiel gespeichert.";
    EXPECT_EQ(hub->status_var().get(), not_a_game);
    EXPECT_THAT(dialogs->infos(), ElementsAre(not_a_game));
    // The link stays in the field to be corrected.
    EXPECT_EQ(find<QLineEdit>("online_link")->text().toStdString(), site() + "/article");
    // Nothing was saved, so the library file was never created.
    EXPECT_FALSE(std::filesystem::exists(f.folder->path(WEB_FILE)));
}

TEST_F(WebPagesTest, ARecognitionInProgressKeepsThePageResponsiveAndRunsAlone) {
    // The 1500 ms delay keeps the run going while the rest of the test acts.
    server.answer("/slow", {.content_type = "text/html",
                            .body = html("<title>Slow Game - Free Online Game</title>", "<canvas></canvas>"),
                            .delay = std::chrono::milliseconds(1500)});
    start();
    hub->show_page(web::DISCOVER_PAGE);
    find<QLineEdit>("online_link")->setText(QString::fromStdString(site() + "/slow"));
    find<QPushButton>("online_link_detect")->click();
    // The click returns while the page is still loading.
    ASSERT_TRUE(pages().online_link_working());
    // The window keeps working: another page shows and comes back with the button still waiting.
    hub->show_page(web::MEDIA_PAGE);
    hub->show_page(web::DISCOVER_PAGE);
    // Rebuilding the page keeps the running state, so the button stays disabled.
    EXPECT_FALSE(find<QPushButton>("online_link_detect")->isEnabled());
    // Enter in the field and a direct request, both while the run goes on, must start no second
    // fetch.
    find<QLineEdit>("online_link")->returnPressed();
    pages().recognize_online_game_from_entry(false);
    // Ten seconds, well above the server's delay.
    ASSERT_TRUE(wait_until([&] { return !pages().online_link_working(); }, 10000));
    // Only one request reached the server.
    EXPECT_EQ(server.seen_targets(), std::vector<std::string>{"/slow"});
    EXPECT_THAT(texts_of("online_name"), ElementsAre("Slow Game - Free Online Game"));
}

TEST_F(WebPagesTest, RemovingAnOnlineGameAsksFirstAndKeptPagesHaveNoRemoveButton) {
    // Only the first game is user-added; the third entry is a kept page.
    start(Json::array({{{"kind", "online_game"}, {"id", "a"}, {"name", "Alpha"}, {"url", "https://a.example/play"},
                        {"user_added", true}},
                       {{"kind", "online_game"}, {"id", "b"}, {"name", "Beta"}, {"url", "https://b.example/play"}},
                       {{"kind", "web"}, {"name", "Kept page"}, {"url", "https://c.example/"}}})
              .dump());
    hub->show_page(web::DISCOVER_PAGE);
    EXPECT_THAT(texts_of("online_name"), ElementsAre("Alpha", "Beta"));
    ASSERT_EQ(all<QPushButton>("online_remove").size(), 1u);  // only the game the user added
    // The kept page gets one entry in the saved pages list, without a remove button.
    ASSERT_EQ(all<QWidget>("saved_entry").size(), 1u);
    EXPECT_EQ(find<QWidget>("saved_pages")->findChild<QLabel*>("entry_name")->text().toStdString(), "Kept page");
    EXPECT_EQ(find<QWidget>("saved_pages")->findChild<QPushButton*>("entry_remove"), nullptr);

    // A No answer asks the question and leaves all three entries on disk.
    dialogs->yes = false;
    find<QPushButton>("online_remove")->click();
    EXPECT_THAT(dialogs->questions(), ElementsAre("Alpha aus den Online Games entfernen?"));
    EXPECT_EQ(stored().size(), 3u);
    // Yes removes the entry from the page and from the file.
    dialogs->yes = true;
    find<QPushButton>("online_remove")->click();
    EXPECT_EQ(hub->status_var().get(), "Online Game entfernt: Alpha");
    EXPECT_THAT(texts_of("online_name"), ElementsAre("Beta"));
    EXPECT_EQ(stored().size(), 2u);

    // "Öffnen" of a kept page opens it without the save question.
    find<QWidget>("saved_pages")->findChild<QPushButton*>("entry_open")->click();
    // The shell received the kept page's address directly.
    EXPECT_THAT(f.shell->urls, ElementsAre("https://c.example/"));
}

TEST_F(WebPagesTest, CatalogueListsTheThirteenGamesInOrderAndOnlyGamesWithAWindowOpen) {
    start();
    int opened = 0;
    // Only the second game gets a window opener; the counter records each call.
    f.composition.set_minigame_window("Zahlenjagd", [&opened](GameHub&) { ++opened; });
    hub->show_page(web::DISCOVER_PAGE);
    std::vector<std::string> titles;
    for (QWidget* card : all<QWidget>("minigame_card"))
        titles.push_back(card->findChild<QLabel*>("card_title")->text().toStdString());
    // Thirteen cards in catalogue order.
    EXPECT_THAT(titles, ElementsAre("Vopa Clicker", "Zahlenjagd", "Reaktionstest", "Aim Training", "Tic Tac Toe",
                                    "Memory", "Vopa Snake", "Minenfeld", "2048", "Simon", "Farbblitz", "Mathe Blitz",
                                    "Vopa Fangen"));
    const auto cards = all<QWidget>("minigame_card");
    // Four to a row.
    std::vector<int> row_sizes;
    // The cards' parent holds a column of row layouts; each row's card widgets are counted, and
    // items that are no layout are passed over by the null check.
    QLayout* column = cards[0]->parentWidget()->layout();
    for (int i = 0; i < column->count(); ++i) {
        QLayout* row = column->itemAt(i)->layout();
        int in_row = 0;
        for (int j = 0; row != nullptr && j < row->count(); ++j)
            in_row += row->itemAt(j)->widget() != nullptr && row->itemAt(j)->widget()->objectName() == "minigame_card";
        if (in_row > 0) row_sizes.push_back(in_row);
    }
    // Thirteen cards in rows of four leave one on the last row.
    EXPECT_THAT(row_sizes, ElementsAre(4, 4, 4, 1));
    cards[0]->findChild<QPushButton*>("card_start")->click();  // no window yet: nothing happens
    cards[1]->findChild<QPushButton*>("card_start")->click();
    cards[1]->findChild<QPushButton*>("card_start")->click();
    // Each click on the second card called its opener; the first card had none to call.
    EXPECT_EQ(opened, 2);

    // The portal launcher stands above the link card, even without online games.
    QLayout* section = find("portal_launcher_card")->parentWidget()->layout();
    // Both cards sit in the same layout, so their indices give their order.
    EXPECT_LT(section->indexOf(find("portal_launcher_card")), section->indexOf(find("link_card")));
    // One card per portal in the portal table.
    EXPECT_EQ(all<QWidget>("portal_card").size(), 4u);
    // With no kept pages the empty-state widget is shown.
    EXPECT_NE(find("saved_pages_empty"), nullptr);
}

TEST_F(WebPagesTest, MediaFormStoresTheSiteInItsCategoryAndRemovingAsksFirst) {
    server.answer("/watch", {.content_type = "text/html",
                             .body = html("<title>Stream Hall</title><meta property='og:site_name' content='SH'>")});
    // A stored movie site without user_added: listed, but with no remove button.
    start(Json::array({{{"kind", "movie"}, {"name", "Kept film site"}, {"url", "https://f.example/"}}}).dump());
    hub->show_page(web::MEDIA_PAGE);
    std::vector<std::string> services;
    for (QLabel* name : all<QLabel>("service_name"))
        services.push_back(name->text().toStdString());
    // All ten services get a card, in table order.
    EXPECT_EQ(services.size(), 10u);
    EXPECT_EQ(services.front(), "Netflix");
    EXPECT_THAT(texts_of("entry_name"), ElementsAre("Kept film site"));
    EXPECT_EQ(find<QPushButton>("entry_remove"), nullptr);

    // Invalid links warn and change nothing.
    find<QLineEdit>("media_link")->setText("javascript:alert(1)");
    find<QPushButton>("media_add")->click();
    EXPECT_THAT(
        dialogs->warnings(),
        ElementsAre("Bitte einen gültigen http/https-Link zu einer Streaming- oder Medienseite einfügen."));

    find<QLineEdit>("media_link")->setText(QString::fromStdString(site() + "/watch"));
    // The spaces around the typed name are trimmed, and the typed name wins over the page's title.
    find<QLineEdit>("media_name")->setText("  Meine Serie ");
    // The chosen category decides the stored kind, as the stored entry below shows.
    find<QComboBox>("media_category")->setCurrentText("Anime");
    find<QPushButton>("media_add")->click();
    EXPECT_EQ(find<QPushButton>("media_add")->text().toStdString(), "Erkenne …");
    ASSERT_TRUE(wait_until([&] { return texts_of("entry_name").size() == 2; }));
    EXPECT_THAT(texts_of("entry_name"), ElementsAre("Kept film site", "Meine Serie"));
    // The detail line joins the kind's display name and the origin: the host for the stored site,
    // the og:site_name for the new one.
    EXPECT_THAT(texts_of("entry_detail"), ElementsAre("Filme & Serien  •  f.example", "Anime  •  SH"));
    EXPECT_EQ(hub->status_var().get(), "Streaming-Seite gespeichert: Meine Serie");
    // After saving, the form returns to empty fields and the automatic category.
    EXPECT_TRUE(find<QLineEdit>("media_link")->text().isEmpty());
    EXPECT_TRUE(find<QLineEdit>("media_name")->text().isEmpty());
    EXPECT_EQ(find<QComboBox>("media_category")->currentText().toStdString(), "Automatisch");
    EXPECT_EQ(stored()[1]["kind"], "anime");

    // A service card opens the service, offering to keep it.
    all<QPushButton>("service_open")[0]->click();
    // The first service card opens its own address.
    EXPECT_THAT(f.shell->urls, ElementsAre("https://www.netflix.com/"));

    dialogs->yes = false;
    // The only remove button belongs to the new site, since the stored one is not user-added.
    find<QPushButton>("entry_remove")->click();
    EXPECT_THAT(dialogs->questions(),
                ElementsAre("Meine Serie aus den gespeicherten Medienseiten entfernen?"));
    // No leaves both entries on disk.
    EXPECT_EQ(stored().size(), 2u);
    dialogs->yes = true;
    find<QPushButton>("entry_remove")->click();
    EXPECT_EQ(hub->status_var().get(), "Medienseite entfernt: Meine Serie");
    EXPECT_THAT(texts_of("entry_name"), ElementsAre("Kept film site"));
}

TEST_F(WebPagesTest, ASavedMediaSiteShowsItsPictureFillingItsBoxAndCoversFollowTheirAreasSize) {
    // An upright picture, checked below to fill its box all the same.
    server.answer("/poster.png", {.content_type = "image/png", .body = png_bytes(300, 600)});  // upright
    server.answer("/tv",
                  {.content_type = "text/html",
                   .body = html("<title>Night TV</title><meta property='og:image' content='/poster.png'>")});
    start(Json::array({{{"kind", "video"}, {"name", "Without picture"}, {"url", "https://v.example/"}}})
              .dump());
    hub->show_page(web::MEDIA_PAGE);
    find<QLineEdit>("media_link")->setText(QString::fromStdString(site() + "/tv"));
    find<QPushButton>("media_add")->click();
    // The new site's card exists once two cover labels are found.
    ASSERT_TRUE(wait_until([&] { return all<QLabel>("media_cover").size() == 2; }));
    EXPECT_EQ(stored()[1]["cover_url"], site() + "/poster.png");

    QLabel* cover = nullptr;
    ASSERT_TRUE(wait_until([&] {
        const auto covers = all<QLabel>("media_cover");
        cover = covers.size() == 2 ? covers[1] : nullptr;
        return cover != nullptr && cover->property("has_cover").toBool();
    }));
    EXPECT_EQ(cover->pixmap().size(), cover->contentsRect().size());
    // The stored site without a picture keeps its placeholder.
    EXPECT_FALSE(all<QLabel>("media_cover")[0]->property("has_cover").toBool());
    EXPECT_TRUE(std::filesystem::exists(f.folder->path(ART_DIR) /
                                        ("web_" + stored()[1]["id"].get<std::string>() + ".png")));

    // A game card's picture fills its area too, and follows when the area changes size.
    server.answer("/cover.png", {.content_type = "image/png", .body = png_bytes(200, 200)});
    serve_game("/games/square", "Square", "/cover.png");
    find<QLineEdit>("media_link")->clear();
    hub->show_page(web::DISCOVER_PAGE);
    find<QLineEdit>("online_link")->setText(QString::fromStdString(site() + "/games/square"));
    find<QPushButton>("online_link_detect")->click();
    ASSERT_TRUE(wait_until([&] {
        // Only one game card exists, so the first cover label is its.
        cover = find<QLabel>("online_cover");
        return cover != nullptr && cover->property("has_cover").toBool();
    }));
    EXPECT_EQ(cover->pixmap().size(), cover->contentsRect().size());
    // Resizing the label rescales its pixmap to the new content area.
    cover->resize(cover->width() + 120, cover->height() - 20);
    EXPECT_EQ(cover->pixmap().size(), cover->contentsRect().size());
}

TEST_F(WebPagesTest, AnUnreachableMediaSiteIsKeptUnderItsHost) {
    start();
    hub->show_page(web::MEDIA_PAGE);
    // Nothing listens on port 1: recognition still gives a record named after the host, so the site is kept.
    find<QLineEdit>("media_link")->setText("http://127.0.0.1:1/tv");
    find<QPushButton>("media_add")->click();
    // Waits for the media run to end, whatever its outcome.
    ASSERT_TRUE(wait_until([&] { return !pages().media_link_working(); }));
    // The failed fetch raises no error dialog.
    EXPECT_THAT(dialogs->errors(), IsEmpty());
    // The site is listed even though its page never loaded.
    EXPECT_EQ(texts_of("entry_name").size(), 1u);
}

TEST_F(WebPagesTest, ABrokenLibraryFileIsSetAsideAndTheNextSaveKeepsIt) {
    serve_game("/games/rescue", "Rescue Run", "");
    // Truncated JSON: the page opens with no games.
    start("[{\"kind\": \"online_game\", broken");
    hub->show_page(web::DISCOVER_PAGE);
    EXPECT_THAT(texts_of("online_name"), IsEmpty());
    find<QLineEdit>("online_link")->setText(QString::fromStdString(site() + "/games/rescue"));
    find<QPushButton>("online_link_detect")->click();
    // Saving into the broken library still succeeds.
    ASSERT_TRUE(wait_until([&] { return texts_of("online_name").size() == 1; }));
    bool set_aside = false;
    for (const auto& entry : std::filesystem::directory_iterator(f.folder->root()))
        set_aside |= entry.path().filename().string().starts_with("web_library.json.broken-");
    EXPECT_TRUE(set_aside);
    // The new file holds only the new game.
    EXPECT_EQ(stored().size(), 1u);
}

TEST_F(WebPagesTest, FiveHundredSavedGamesShowAtOnceAndTheRestFollow) {
    Json library = Json::array();
    // 500 games plus 500 kept pages, far more than the first batch.
    for (int i = 0; i < 500; ++i)
        library.push_back({{"kind", "online_game"}, {"id", "g" + std::to_string(i)}, {"name", "Game " + std::to_string(i)},
                           {"url", "https://games.example/" + std::to_string(i)}, {"user_added", true}});
    for (int i = 0; i < 500; ++i)
        library.push_back({{"kind", "web"}, {"name", "Page " + std::to_string(i)}, {"url", "https://pages.example/" + std::to_string(i)}});
    start(library.dump());
    hub->show_page(web::DISCOVER_PAGE);
    // Right after showing, only the first batch of cards exists and building goes on.
    EXPECT_EQ(all<QWidget>("online_game_card").size(), WebPages::FIRST_BATCH);
    EXPECT_TRUE(pages().building());
    // The long timeout lets the remaining cards arrive in later batches.
    ASSERT_TRUE(wait_until([&] { return !pages().building(); }, 30000));
    EXPECT_EQ(all<QWidget>("online_game_card").size(), 500u);
    EXPECT_EQ(all<QWidget>("saved_entry").size(), 500u);
    // The last stored game comes last.
    EXPECT_EQ(texts_of("online_name").back(), "Game 499");
    // Leaving the page while it builds stops the batches.
    hub->show_page(web::DISCOVER_PAGE);
    hub->show_page(games::GAMES_PAGE);
    ASSERT_TRUE(wait_until([&] { return !pages().building(); }, 30000));
}

// The pages, the save prompt for both kinds of page, the questions and warnings and the status lines show
// only texts of the interface language, in English and in German; so does the description recognition
// stored for a game whose page had none.
struct WebPagesLanguageTest : WebPagesTest, ::testing::WithParamInterface<const char*> {};

TEST_P(WebPagesLanguageTest, PagesPromptAndMessagesShowOnlyTheInterfaceLanguage) {
    const std::string language = GetParam();
    // Entries lacking a name, source or description, a kept page without a name, and a media entry
    // with a javascript: address, so the pages must fill in texts of their own.
    start(
        Json::array({{{"kind", "online_game"},
                      {"name", "G"},
                      {"url", "https://g.example/"},
                      {"user_added", true},
                      {"source", "Poki"},
                      {"description", "Online-Spiel von Poki, direkt im Vopa Fullscreen Player."}},
                     {{"kind", "online_game"}, {"url", "https://h.example/"}, {"user_added", true}},
                     {{"kind", "web"}, {"url", "https://p.example/"}},
                     {{"kind", "video"}, {"name", "V"}, {"url", "https://v.example/"}, {"user_added", true}},
                     {{"kind", "media"}, {"url", "javascript:void(0)"}}})
            .dump(),
        language);
    std::vector<std::string> shown;
    // Gathers every text shown, from pages, dialogs and status lines, into one list checked at the
    // end.
    const auto collect = [&shown](const std::vector<std::string>& texts) {
        shown.insert(shown.end(), texts.begin(), texts.end());
    };
    for (const PageKey page : {DISCOVER_PAGE, MEDIA_PAGE}) {
        hub->show_page(page);
        // Waits for the batches so every card's text is present.
        ASSERT_TRUE(wait_until([&] { return !pages().building(); }));
        collect(test::shown_texts(*hub->page()));
    }
    for (const char* kind : {"web", "video"}) {
        // Dialogs that existed before the prompt are skipped; only the new prompt's texts are
        // gathered before it is closed.
        const auto before = hub->findChildren<QDialog*>();
        show_save_prompt(*hub, PendingVisit{.name = "Arcade", .url = "https://a.example/", .kind = kind},
                         [](SaveAnswer) {});
        for (QDialog* dialog : hub->findChildren<QDialog*>()) {
            if (before.contains(dialog)) continue;
            collect(test::shown_texts(*dialog));
            dialog->close();
        }
    }

    hub->show_page(web::DISCOVER_PAGE);
    find<QPushButton>("online_link_detect")->click();  // an empty field: the warning
    QApplication::clipboard()->clear();
    find<QPushButton>("online_link_paste")->click();  // nothing to paste: the status line
    collect({hub->status_var().get()});
    // The first game's remove: its question and the status line that follows.
    find<QPushButton>("online_remove")->click();
    collect({hub->status_var().get()});
    hub->show_page(web::MEDIA_PAGE);
    find<QPushButton>("media_add")->click();  // no link: the warning
    // The only remove button on the media page, the user-added video site.
    find<QPushButton>("entry_remove")->click();
    collect({hub->status_var().get()});
    collect(dialogs->questions());
    collect(dialogs->warnings());
    // The active language is process-wide, so it is set back to German for the tests that follow.
    i18n::set_active_language("de");

    // One question per remove and one warning per empty link field.
    EXPECT_EQ(dialogs->questions().size(), 2u);
    EXPECT_EQ(dialogs->warnings().size(), 2u);
    // foreign_texts picks out texts that belong to the other language; none may have been shown.
    EXPECT_THAT(test::foreign_texts(shown, language), IsEmpty());
}

// Runs the language test once in English and once in German.
INSTANTIATE_TEST_SUITE_P(Languages, WebPagesLanguageTest, ::testing::Values("en", "de"));

// A name is the user's: it goes into the texts as it is, whatever catalogue words it holds.
TEST_F(WebPagesTest, NamesHoldingCatalogueWordsArriveUntouched) {
    // An English interface with a name made of German catalogue words, which must not be
    // translated.
    start(Json::array({{{"kind", "video"},
                        {"name", "Entfernen Öffnen Online Game entfernt: Web-Spiel"},
                        {"url", "https://v.example/"},
                        {"user_added", true}}})
              .dump(),
          "en");
    hub->show_page(web::MEDIA_PAGE);
    // The name is shown exactly as stored.
    EXPECT_THAT(texts_of("entry_name"), ElementsAre("Entfernen Öffnen Online Game entfernt: Web-Spiel"));
    EXPECT_EQ(find<QPushButton>("media_add")->text().toStdString(), "Detect && save");  // "&" shown literally
    find<QPushButton>("entry_remove")->click();
    // The status line puts the name unchanged into the English text.
    EXPECT_EQ(hub->status_var().get(),
              "Media site removed: Entfernen Öffnen Online Game entfernt: Web-Spiel");
    // Back to German, the process-wide language the other tests expect.
    i18n::set_active_language("de");
}

}  // namespace
}  // namespace vopa::web
